#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"

class Achievement;

/// The custom-date event's challenges as cards, the lowest id on top, each with its progress and a button to collect
/// its reward once the goal is reached. When every challenge is done the footer offers one more gift, the event's
/// "challengesReward" in gems, once per event.
class CustomDateChallengesMenu : public QELLayer {
public:
    static CustomDateChallengesMenu* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::CustomDateChallengesMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::CustomDate, HeaderRightState::HideResources); }

private:
    void loadAndSortChallenges();
    void setAppearance();
    QELLayer* createChallengeCell() const;
    void setCellAppearance(QELLayer& cell, const Achievement& achievement, bool finished) const;
    void setProgressNode(QELLayer& cell, const Achievement& achievement, bool ready) const;
    void setFooterAppearance();
    void collectClicked(engine::MenuItem& button);
    void animateCellFlipping(int achievementId);
    void collectGift();
    void giftCollected();

    int challengeCount_ = 0;
    int completedCount_ = 0;
    std::vector<int> challengeIds_;
    std::vector<QELLayer*> cells_;
};
