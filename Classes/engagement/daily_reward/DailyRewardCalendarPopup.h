#pragma once

#include <functional>
#include <string>

#include "Base/layout/QELLayer.h"

/// The daily reward's calendar: the streak, the seven days of the current week, the rewards of the monthly cycle along
/// a bar, and a hint. The player collects every unlocked reward by tapping it, and the popup closes itself when
/// nothing waits any more. It only shows the controller's state, which it redraws at every refresh (as at UTC
/// midnight); collecting goes through the controller.
class DailyRewardCalendarPopup : public QELLayer {
public:
    /// `onClose` runs when the popup exits, and may be empty.
    static DailyRewardCalendarPopup* create(std::function<void()> onClose);
    bool init(std::function<void()> onClose);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::DailyRewardCalendarPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void exitMenu() override;

    void setAppearance();
    void setWeeklyCellAppearance(int index);
    void setMonthlyCellAppearance(int index);
    /// How far the monthly bar is filled for a streak, from 0 to 100.
    float getVisiblePercentage(int streak);
    void updateHintText();

private:
    enum class CellState { Locked, Collectable, Collected };

    /// All but the week's last day, whose cell is wide.
    static bool isSmallCell(int index, int cycleLength);
    static std::string getWeeklyRewardBackgroundFileName(int index, int cycleLength, bool collectable, bool collected);

    CellState weeklyState(int index) const;
    CellState monthlyState(int index) const;
    void collectWeeklyReward(engine::MenuItem& button);
    void collectMonthlyReward(engine::MenuItem& button);
    /// Runs when the gift of the reward at `index` has closed.
    std::function<void()> whenClosed(int index, bool isMonthly);

    std::function<void()> onClose_;
};
