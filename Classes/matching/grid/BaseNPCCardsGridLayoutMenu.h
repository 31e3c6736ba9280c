#pragma once

#include <string>
#include <vector>

#include "Base/layout/QELLayer.h"
#include "matching/cards/MatchCardLocation.h"

class MatchNPCCard;
class NPCProfile;
class ScrollList;

/// A page of half-size cards in two scrolling columns. Swiping a card to the right likes its NPC, and a tap opens it
/// large. A touch drags the card under it or scrolls the page, whichever way it first moves.
///
/// The layout has "scrollableArea", "scrollableContent" and, inside that, "cellsNode", from whose origin the rows hang.
class BaseNPCCardsGridLayoutMenu : public QELLayer {
public:
    bool init(bool animateOnEnter, MatchCardLocation location);

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Null while the grid is empty.
    MatchNPCCard* firstCard = nullptr;

protected:
    virtual std::string getPlistFileName() const = 0;
    /// From left to right, then from top to bottom.
    virtual std::vector<const NPCProfile*> getDisplayedNPCProfiles() const = 0;
    virtual void setAppearance();
    /// Builds all cards anew.
    virtual void updateNPCNodes();
    virtual void addObservers();

private:
    MatchNPCCard* createCard(const NPCProfile& npc);
    /// Forgets the touch, and returns the card that it was on.
    MatchNPCCard* endTouch();

    ScrollList* list_ = nullptr;
    MatchNPCCard* touchedCard_ = nullptr;
    bool isHorizontalTouch_ = false;
    bool isTouchMoveDecided_ = false;
    bool animateOnEnter_ = false;
    MatchCardLocation location_ = MatchCardLocation::Trending;
};
