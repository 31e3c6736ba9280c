#pragma once

#include <memory>

class QELLayer;

/// Names a screen without keeping it alive, and reads null once the screen is destroyed.
class WeakScreen {
public:
    WeakScreen() = default;
    WeakScreen(QELLayer* screen);

    QELLayer* get() const { return link_ ? *link_ : nullptr; }
    QELLayer* operator->() const { return get(); }
    operator QELLayer*() const { return get(); }

private:
    std::shared_ptr<QELLayer*> link_;
};
