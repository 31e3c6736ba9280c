#pragma once

#include "Base/layout/QELLayer.h"

/// The day's tasks, one cell each, as they stand when it opens. It opens by itself once a server day, or from the
/// player's profile; either way the opening counts as that day's.
class DailyTasksMenu : public QELLayer {
public:
    /// `onClose` runs once the menu has gone; it may be empty.
    static DailyTasksMenu* create(Callback onClose);
    bool init(Callback onClose);

    MenuType getType() const override { return MenuType::DailyTasksMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;
    void exitMenu() override;

private:
    void setAppearance();
    void closeUpUnusedHolders(int used);

    Callback onClose_;
};
