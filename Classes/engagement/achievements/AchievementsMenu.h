#pragma once

#include <array>
#include <vector>

#include "Base/layout/QELLayer.h"

class Achievement;
class ScrollList;

/// The player's achievements, a page of the profile: their progress, and the rewards to collect. Regular ones come
/// first, the closest to their next level on top, then the finished ones, then the hidden ones under their own title.
///
/// The list is built again on every entry; the cells stay, by achievement id, so that one flipped or animated while
/// the menu was covered is set right from the achievement's state.
class AchievementsMenu : public QELLayer {
public:
    static AchievementsMenu* create(bool withFooter);
    bool init(bool withFooter);

    /// Scrolls the list to the achievement, if it is listed.
    void scrollToAchievement(int achievementId);

    MenuType getType() const override { return MenuType::AchievementsMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    void onEnter() override;

    /// The listed achievements, top to bottom.
    const std::vector<int>& getSortedList() const { return sorted_; }

private:
    // AchievementsMenu.cpp: the list
    void loadAndSort();
    void setAppearance();
    QELLayer& cellFor(const Achievement& achievement);
    void setTitleAndInfo(int type);

    // AchievementsMenuCells.cpp: a cell's look
    void setCellAppearance(QELLayer& cell, const Achievement& achievement);
    void achievementClicked(engine::MenuItem& area);

    // AchievementsMenuAnimation.cpp: collecting
    void collectClicked(engine::MenuItem& button);
    float animateStarShowing(QELLayer& cell, int star);
    void animateCellFlipping(int achievementId);
    QELLayer* findCell(int achievementId) const;

    std::vector<int> sorted_;
    /// Of the regular and the hidden ones.
    std::array<int, 2> totals_{};
    std::array<int, 2> finished_{};
    ScrollList* scroll_ = nullptr;
    float cellStep_ = 0;
    float cellScale_ = 1;
    bool withFooter_ = false;
};
