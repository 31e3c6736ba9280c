// The chat list's touches. One finger serves three purposes: it scrolls the list, scrolls the row of new matches, or
// opens what it taps.

#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "ai_characters/characters/AICharactersController.h"
#include "matching/deck/MatchController.h"
#include "npcs/gallery/GalleryTab.h"
#include "texting/chats/ActiveChatCell.h"
#include "texting/chats/ChatMenu.h"

using namespace engine;

namespace {

// Gives null when the finger is between cells or beside them; such a touch can still scroll.
const Node* findTouchedCell(const Node& holder, const Touch& touch) {
    for (const Node* cell : holder.getChildren()) {
        if (TouchableLayer::isTouchWithinNode(touch, *cell)) return cell;
    }
    return nullptr;
}

// Only a layer that still holds the touch is told of its end, so callers may use this on both
// layers, and repeatedly during a drag.
void endDrag(ScrollableLayer& layer, const Touch& touch) {
    if (layer.isTouching()) layer.onTouchEnded(touch);
}

}  // namespace

// The new matches are direct children of their scroll layer, while the chats sit in holders from
// the layout.
Node* ChatMenu::getCellHolder(Section section) const {
    switch (section) {
        case Section::JustMatched: return justMatchedScroll_;
        case Section::Chats: return &node("activeChats");
        case Section::AIChats: return &node("activeAIChats");
        case Section::None: break;
    }
    return nullptr;
}

bool ChatMenu::onTouchBegan(const Touch& touch) {
    if (!isTouchWithinNode(touch, node("scrollableArea")) || !hasAnyTypeOfMatch()) return false;

    forgetTouch();
    for (const Section section : {Section::JustMatched, Section::Chats, Section::AIChats}) {
        const Node& holder = *getCellHolder(section);
        // Touches are tested by place, so a hidden section has to be ruled out separately.
        if (!holder.isVisibleInTree() || !isTouchWithinNode(touch, holder)) continue;
        touchedSection_ = section;
        if (const Node* cell = findTouchedCell(holder, touch)) selectedId_ = cell->getTag();
        break;
    }

    // The direction is not known yet, so a touch on the row starts both layers. onTouchMoved later
    // ends the one that loses.
    if (touchedSection_ == Section::JustMatched) justMatchedScroll_->onTouchBegan(touch);
    verticalScroll_->onTouchBegan(touch);
    return true;
}

void ChatMenu::onTouchMoved(const Touch& touch) {
    // Decided once per touch, by the first movement that counts as a drag, and from then on the
    // touch is no longer a tap. A step of (6, -2) is horizontal, (2, -6) vertical, and an even (3,
    // 3) horizontal.
    if (scrollDirection_ == Drag::Undecided && calculateIfTouchMoved(touch)) {
        selectedId_.reset();
        const Vec2 step = touch.getDelta();
        scrollDirection_ = std::abs(step.x) < std::abs(step.y) ? Drag::Vertical : Drag::Horizontal;
    }

    // A row that fits its area has nowhere to go, so even a sideways drag on it is passed to the
    // vertical list.
    const bool rowOverflows = justMatchedScroll_->getRightmostPositionX() < 0;
    if (touchedSection_ == Section::JustMatched && scrollDirection_ == Drag::Horizontal && rowOverflows) {
        justMatchedScroll_->onTouchMoved(touch);
        endDrag(*verticalScroll_, touch);
    } else {
        verticalScroll_->onTouchMoved(touch);
        if (scrollDirection_ != Drag::Undecided) endDrag(*justMatchedScroll_, touch);
    }
}

void ChatMenu::onTouchEnded(const Touch& touch) {
    const Section section = touchedSection_;
    // An id is only ever set together with a section, so the holder is not null here. The cell is
    // looked up by its tag because a notification may have rebuilt the cells while the finger was
    // down, which would leave a stored pointer dangling.
    const Node* cell = selectedId_ ? getCellHolder(section)->getChildByTag(*selectedId_) : nullptr;
    // Clears the section and the id, which is why both were read above.
    forgetTouch();
    endDrag(*verticalScroll_, touch);
    endDrag(*justMatchedScroll_, touch);
    // Lifting the finger outside the cell opens nothing.
    if (cell && isTouchWithinNode(touch, *cell)) openCell(section, *cell, touch);
}

void ChatMenu::onTouchCancelled(const Touch& touch) {
    forgetTouch();
    for (ScrollableLayer* layer : {verticalScroll_, justMatchedScroll_}) {
        if (layer->isTouching()) layer->onTouchCancelled(touch);
    }
}

void ChatMenu::forgetTouch() {
    touchedSection_ = Section::None;
    scrollDirection_ = Drag::Undecided;
    selectedId_.reset();
}

void ChatMenu::openCell(Section section, const Node& cell, const Touch& touch) {
    const int npcId = cell.getTag();
    const NPCProfile* npc = GameProfile::get().getRegularOrAINPCWithId(npcId);
    if (!npc) return;

    if (section == Section::JustMatched) {
        MatchController::get().restoreOrActivateNPC(*npc, /*showRestorePopup=*/true);
    } else if (static_cast<const ActiveChatCell&>(cell).isAvatarTouched(touch)) {
        openNpcProfile(*npc, GalleryTab::Photos, MenuOpenCause::Direct);
    } else if (section == Section::AIChats) {
        AICharactersController::get().startConversation(npcId);
    } else {
        MatchController::get().activateNPC(npcId, /*report=*/false, /*chatNow=*/false);
    }
}
