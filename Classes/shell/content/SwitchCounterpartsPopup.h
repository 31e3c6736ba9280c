#pragma once

#include <string>
#include <string_view>

#include "Base/layout/QELLayer.h"

class NPCProfile;

inline constexpr std::string_view kNotificationSwitchAccepted = "switchAccepted";
inline constexpr std::string_view kNotificationSwitchPopUpClosed = "switchPopUpClosed";

/// Offers to switch from one NPC to a counterpart, who carries the same story on. It serves AI characters as well.
///
/// It posts "switchAccepted" or, once it has closed without a switch, "switchPopUpClosed".
class SwitchCounterpartsPopup : public QELLayer {
public:
    /// `placement` tells analytics and the server where the offer was made.
    static SwitchCounterpartsPopup* create(const NPCProfile& current, const NPCProfile& counterpart,
                                           std::string_view placement);
    bool init(const NPCProfile& current, const NPCProfile& counterpart, std::string_view placement);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::SwitchCounterpartsPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

    void onEnter() override;
    float animatePopupDisappear() override;

private:
    void setAppearance();
    void showPicture(int index, const NPCProfile& npc);
    void animateCard();
    void animatePictures();
    void animateArrowAndTitle();
    void switchClicked();

    const NPCProfile* current_ = nullptr;
    const NPCProfile* counterpart_ = nullptr;
    std::string placement_;
    float arrowScale_ = 1;
    float titleScale_ = 1;
    bool switchWasAccepted_ = false;
};
