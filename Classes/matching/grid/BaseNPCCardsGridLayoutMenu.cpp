/*
 * Lays out one card for each NPC that the subclass supplies and shares every touch between the
 * cards and the scrolling page. The cards are built at init and again whenever a match popup
 * closes. When a touch begins, both the page and the card under it receive it; the first clear
 * movement then decides which of them keeps it. A swipe to the right goes on to MatchController,
 * and a tap opens FocusedNPCProfileMenu.
 */
#include "matching/grid/BaseNPCCardsGridLayoutMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "matching/cards/MatchNPCCard.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchEvents.h"
#include "matching/grid/FocusedNPCProfileMenu.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr float kCardScale = 0.5f;
constexpr float kColumnGap = 20;
constexpr float kRowGap = 38;
constexpr float kBottomMargin = 43;
constexpr float kFadeInDuration = 0.4f;

}  // namespace

bool BaseNPCCardsGridLayoutMenu::init(bool animateOnEnter, MatchCardLocation location) {
    if (!initScreen(getPlistFileName(), {.size = MainLayer::popupWithFooterSize(), .withFooter = true})) return false;
    animateOnEnter_ = animateOnEnter;
    // Must be set before setAppearance, which builds the cards with this location.
    location_ = location;
    setAppearance();
    return true;
}

void BaseNPCCardsGridLayoutMenu::setAppearance() {
    list_ = &ScrollList::install(node("scrollableArea"), node("scrollableContent"));
    // The list must not take touches by itself, because this menu forwards them and withdraws them
    // while a card is dragged.
    list_->setTouchEnabled(false);
    updateNPCNodes();
}

void BaseNPCCardsGridLayoutMenu::updateNPCNodes() {
    Node& cells = node("cellsNode");
    // Both pointers are non-owning, so they are cleared before the cards they point to are
    // removed.
    firstCard = nullptr;
    touchedCard_ = nullptr;
    cells.removeAllChildren();

    float rowsHeight = 0;
    for (const NPCProfile* npc : getDisplayedNPCProfiles()) {
        MatchNPCCard* card = createCard(*npc);
        if (!card) continue;
        const Size cell = card->getBoundingBox().size + scaled(Size{kColumnGap, kRowGap});
        // Counts the cards added so far, so an NPC whose card could not be created leaves no gap.
        // The row height is added at its left card; five cards make three rows.
        const bool startsRow = cells.getChildrenCount() % 2 == 0;
        if (startsRow) rowsHeight += cell.height;

        card->setAnchorPoint(anchor::kCenter);
        // With 600 of width and cells of 220 by 300, the centres are at x = 190 and 410, and the
        // first two rows at y = -150 and -450.
        card->setPosition((cells.getContentSize().width + (startsRow ? -cell.width : cell.width)) / 2,
                          cell.height / 2 - rowsHeight);
        card->setInitialParameters();
        cells.addChild(card);
        if (!firstCard) firstCard = card;
    }

    // The space above the first row: with an area 900 high and cellsNode at 800, it is 100.
    const float headingHeight = node("scrollableArea").getContentSize().height - cells.getPositionY();
    list_->setLength(headingHeight + rowsHeight + scaled(kBottomMargin));
}

MatchNPCCard* BaseNPCCardsGridLayoutMenu::createCard(const NPCProfile& npc) {
    MatchNPCCard* card = MatchNPCCard::create(location_, MatchNPCCard::Hint::TapToView);
    if (!card) return nullptr;
    card->setCardAppearance(npc);
    card->resizeCardWithMultiplier(kCardScale);

    // The callbacks refer to the profile without copying it, so it must outlive the card. Side and
    // picture are read when the callback runs, since the player may have changed them by then.
    card->swipeRightCallback = [card, &npc, location = location_] {
        card->animateCardReturn();
        MatchController::get().swipeRight(npc, card->isCardFront, card->pictureFileName, location);
    };
    card->tapCallback = [card, &npc, location = location_] {
        HudLayer::get().showMenu(FocusedNPCProfileMenu::create(npc, location), Show::Queued);
        AnalyticsController::NPCShown(npc, card->pictureFileName, getMatchCardAnalyticsPlacement(location),
                                      /*withBatchNumber=*/false);
    };
    return card;
}

void BaseNPCCardsGridLayoutMenu::onEnter() {
    QELLayer::onEnter();
    addObservers();
    if (animateOnEnter_) AnimationController::animateFadeTo(rootNode(), kFadeInDuration, 0, kOpaque);
}

void BaseNPCCardsGridLayoutMenu::addObservers() {
    // The method is virtual, so an override in a subclass is what runs on the event.
    addObserver(kMatchMenuPopupClosed, &BaseNPCCardsGridLayoutMenu::updateNPCNodes);
}

bool BaseNPCCardsGridLayoutMenu::onTouchBegan(const Touch& touch) {
    list_->getScrollLayer().onTouchBegan(touch);
    if (!isTouchWithinNode(touch, node("scrollableArea"))) return true;  // A card that is scrolled out of sight.

    for (const auto& cell : node("cellsNode").getChildren()) {
        auto* card = dynamic_cast<MatchNPCCard*>(cell.get());
        if (card && card->onTouchBegan(touch)) touchedCard_ = card;
    }
    return true;
}

void BaseNPCCardsGridLayoutMenu::onTouchMoved(const Touch& touch) {
    // The direction is reassessed on each move until the touch has moved far enough, and then
    // stays fixed until endTouch.
    if (!isTouchMoveDecided_) {
        isHorizontalTouch_ = calculateIfTouchMovedHorizontaly(touch);
        isTouchMoveDecided_ = calculateIfTouchMoved(touch);
    }
    if (isHorizontalTouch_ && touchedCard_) {
        touchedCard_->onTouchMoved(touch);
        list_->getScrollLayer().onTouchCancelled(touch);
        return;
    }
    list_->getScrollLayer().onTouchMoved(touch);
    // Once the touch counts as scrolling, the card is told to let go and is forgotten, so the end
    // of the touch can't become a tap on it.
    if (isTouchMoveDecided_ && touchedCard_) std::exchange(touchedCard_, nullptr)->onTouchCancelled(touch);
}

void BaseNPCCardsGridLayoutMenu::onTouchEnded(const Touch& touch) {
    list_->getScrollLayer().onTouchEnded(touch);
    // endTouch clears the state first, so a callback started by the card finds no touch in
    // progress.
    if (MatchNPCCard* card = endTouch()) card->onTouchEnded(touch);
}

void BaseNPCCardsGridLayoutMenu::onTouchCancelled(const Touch& touch) {
    list_->getScrollLayer().onTouchCancelled(touch);
    if (MatchNPCCard* card = endTouch()) card->onTouchCancelled(touch);
}

MatchNPCCard* BaseNPCCardsGridLayoutMenu::endTouch() {
    isHorizontalTouch_ = false;
    isTouchMoveDecided_ = false;
    return std::exchange(touchedCard_, nullptr);
}
