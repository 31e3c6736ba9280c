#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

/// Turns touches on its children, the menu items, into presses.
///
/// An item that was selected before the touch reached it, such as the current tab, stays selected afterwards.
class Menu : public Layer {
public:
    /// Told when an item is pressed or let go; `activating` is true when the touch ends on it.
    using SelectionCallback = std::function<void(MenuItem* item, bool activating)>;

    static Menu* create();

    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setMenuSelectionChangedCallback(SelectionCallback callback) { selectionChanged_ = std::move(callback); }

    /// The first visible, enabled item under the point.
    MenuItem* getItemAt(Vec2 worldPoint) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

private:
    void press(MenuItem* item);
    void letGo(bool activating);
    void abandonTouch();
    void report(MenuItem& item, bool activating);

    SelectionCallback selectionChanged_;
    MenuItem* pressedItem_ = nullptr;
    bool wasAlreadySelected_ = false;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
