#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"
#include "store/rewards/RewardData.h"

/// Explains a reward collected in the card game, when its box is tapped: one reward in the middle, or the three kinds
/// of media tickets side by side.
class RewardInfoPopup : public QELLayer {
public:
    static RewardInfoPopup* create(const RewardData& reward);
    /// Video, audio and image tickets, in that order.
    static RewardInfoPopup* createMediaPopup(const std::vector<RewardData>& rewards);
    bool init(std::vector<RewardData> rewards, bool media);

    void onEnter() override;
    Handler getHandleForSelector(std::string_view name) override;
    float animatePopupDisappear() override;
    MenuType getType() const override { return MenuType::RewardInfoPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

private:
    void setIcons();
    void setTexts();

    std::vector<RewardData> rewards;
    bool isMediaPopup = false;
    bool iconsSet = false;
    engine::Node* root = nullptr;
};
