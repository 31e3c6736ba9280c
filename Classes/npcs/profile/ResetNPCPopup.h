/*
 * Declares a popup that takes over touches while it is open and closes in two ways, with the usual
 * animation on a cancel and without it on a reset.
 */
#pragma once

#include "Base/layout/QELLayer.h"

class NPCProfile;

/// Asks whether an NPC's story is really to start over.
class ResetNPCPopup : public QELLayer {
public:
    static ResetNPCPopup* create(const NPCProfile& npc);
    bool init(const NPCProfile& npc);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::ResetNPCPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    float animatePopupDisappear() override { return animateDisappear_ ? QELLayer::animatePopupDisappear() : 0; }
    // Claiming the touch is what makes onTouchEnded() follow, where a touch outside is told apart.
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;

private:
    void resetClicked();
    void cancelClicked();
    void logAnswer(std::string_view answer) const;

    std::string title_;
    std::string description_;
    const NPCProfile* npc_ = nullptr;
    // Stays true until a reset is confirmed.
    bool animateDisappear_ = true;
};
