#pragma once

#include "Base/layout/QELLayer.h"
#include "matching/cards/MatchCardLocation.h"

class MatchNPCCard;
class NPCProfile;

/// One card of a grid at full size, with a like button. A tap turns the card over, and a touch beside it closes the
/// screen.
class FocusedNPCProfileMenu : public QELLayer {
public:
    static FocusedNPCProfileMenu* create(const NPCProfile& npc, MatchCardLocation location);
    bool init(const NPCProfile& npc, MatchCardLocation location);

    /// Closes the screen, and then likes the NPC.
    void swipeRightClicked();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FocusedNPCProfileMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool addCard(const NPCProfile& npc);
    /// On a short phone the card and its button are taller than the room between the header and the footer.
    void fitBetweenHeaderAndFooter();

    MatchNPCCard* card_ = nullptr;
    MatchCardLocation location_ = MatchCardLocation::Trending;
};
