#pragma once

#include "Base/layout/QELLayer.h"

class NPCProfile;

/// Offers a match with an NPC who has a crush on the player.
class CrushPopup : public QELLayer {
public:
    /// Null for an unknown NPC.
    static CrushPopup* create(int npcId);
    bool init(int npcId);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::CrushPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    void onEnter() override;

private:
    void setAppearance();
    void setText();
    void createClippingNode();
    void setProfilePicture();
    void animateParticles();

    void matchNowClicked();
    void keepSwipingClicked();
    void reportAnswer(std::string_view answer) const;

    const NPCProfile* npc_ = nullptr;
    /// Holds the picture and the hearts, and clips them.
    engine::Node* frame_ = nullptr;
};
