#pragma once

#include "Base/layout/QELLayer.h"

class DatingShowTask;

/// One task's row in the task menu: its description, its reward and progress, its collect button once it is reached,
/// and its collected look afterwards.
class DatingShowTaskCell : public QELLayer {
public:
    static DatingShowTaskCell* create(DatingShowTask& task);
    bool init(DatingShowTask& task);

    /// Draws the row again from the task.
    void setAppearance(const DatingShowTask& task);

    Handler getHandleForSelector(std::string_view name) override;
    /// What the collect button does.
    Callback onCollect;

private:
    void collectClicked();
};
