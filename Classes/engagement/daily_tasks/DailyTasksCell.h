#pragma once

#include "Base/layout/QELLayer.h"

class DailyTask;

/// One task of the day: its text, its progress, and its gems, to collect once it is complete.
class DailyTasksCell : public QELLayer {
public:
    /// The task lives in the daily tasks' state, longer than the cell.
    static DailyTasksCell* create(DailyTask& task);
    bool init(DailyTask& task);

    Handler getHandleForSelector(std::string_view name) override;

private:
    void setAppearance();
    void setProgress();
    void collectClicked();
    /// Marks the cell done, once the gift popup has gone.
    void checkmarkAnimation();

    DailyTask* task_ = nullptr;
};
