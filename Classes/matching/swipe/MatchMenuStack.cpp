/*
 * Keeps the swipe stack filled and decides which card comes next. addVisibleCards asks addCard for
 * one card at a time until the stack is full or nothing is left, then sets scale, order and
 * visibility. addCard weighs special cards, promoted NPCs and the saved batch, judging by the top
 * card already in visibleCards_, so a card must be pushed before the next is chosen. NPC cards are
 * kept in npcCards_ and refilled, while special cards are created anew.
 */
#include <algorithm>

#include "Base/content/GameProfile.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/entry/DatingShowMatchCard.h"
#include "matching/cards/MatchFanGiftsCard.h"
#include "matching/cards/MatchNPCCard.h"
#include "matching/deck/MatchController.h"
#include "matching/swipe/MatchMenu.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

template <class Card>
bool isA(const MatchBaseCard* card) {
    // A cast of a null pointer gives null, so the answer is false when there is no top card.
    return dynamic_cast<const Card*>(card) != nullptr;
}

/// The content may have lost an NPC since the deck was saved.
void dropUnknownNPCs() {
    std::erase_if(MatchState::get().unswipedBatchNpcIds,
                  [](int npcId) { return !GameProfile::get().getRegularOrAINPCWithId(npcId); });
}

}  // namespace

void MatchMenu::addVisibleCards(Highlight highlight) {
    // Has to run before the loop: canAddNPCCard counts the ids left, and one without a profile
    // would be counted and then yield no card.
    dropUnknownNPCs();
    while (visibleCards_.size() < kStackSize) {
        MatchBaseCard* card = addCard(highlight);
        if (!card) break;
        visibleCards_.push_back(card);
    }
    if (visibleCards_.empty() && MatchState::get().firstBatch && !isRetryingFirstBatch_) return retryFirstBatch();

    setVisibleCardsScaleAndZOrder();
    setNoMoreProfilesNode(0);
    node("selectedNode").setVisible(!visibleCards_.empty());
    // A card filled in while another menu covers this one is not reported as seen here.
    if (MatchBaseCard* card = getTopCard(); card && isMatchMenuOnTop()) card->onCardSeen();
}

void MatchMenu::retryFirstBatch() {
    // While this is set, addVisibleCards cannot ask for another retry, so a first batch that stays
    // empty does not reload without end.
    isRetryingFirstBatch_ = true;
    reload(Highlight::NotAllowed);
    isRetryingFirstBatch_ = false;
}

void MatchMenu::setVisibleCardsScaleAndZOrder() {
    if (MatchBaseCard* top = getTopCard()) {
        top->setScale(top->initialScale);
        top->setLocalZOrder(1);
        top->setVisible(true);
    }
    if (MatchBaseCard* bottom = getBottomCard()) {
        // The same scale from which onTouchMoved starts to grow this card during a drag.
        bottom->setScale(kBottomCardScale * bottom->initialScale);
        bottom->setLocalZOrder(0);
        bottom->setVisible(!isFadingIn_);  // It would show through the top card.
    }
}

// Which card comes next

MatchBaseCard* MatchMenu::addCard(Highlight highlight) {
    // The order of the tests is the priority: last seen special card, promoted NPC, dating show,
    // then the batch, with fan gifts once no NPC of the batch is left to add.
    if (MatchBaseCard* card = addLastSeenSpecialCard()) return card;

    MatchController& controller = MatchController::get();
    if (const auto promoted = highlight == Highlight::Allowed ? controller.getBatchHighlightedNPC() : std::nullopt) {
        controller.addHighlightedNPCToBatch(promoted->type, promoted->profile->profileId);
        return addNPCCard(*promoted->profile);
    }
    // When the next NPC in the batch is highlighted, its card goes ahead of the dating show.
    if (!shouldShowCurrentNPCAsHighlighted()) {
        if (shouldShowDatingShowCard()) return createAndAddDatingShowCard();
        if (!canAddNPCCard()) return shouldShowFanGiftsCardInBatch() ? createAndAddFanGiftsCard() : nullptr;
    }
    const NPCProfile* npc = getNPCProfileForCurrentCard();
    return npc ? addNPCCard(*npc) : nullptr;
}

MatchBaseCard* MatchMenu::addLastSeenSpecialCard() {
    // Special cards store their name when seen, and the name popped here brings that card back
    // first. Fan gifts then need just an unlocked feature, not the batch conditions, while the
    // dating show must still pass its usual test.
    const std::string name = UIGameState::get().popTopSpecialCardName();
    if (name == UIGameState::FAN_GIFTS_CARD_NAME && !isA<MatchFanGiftsCard>(getTopCard()) &&
        FanGiftsController::get().isFeatureUnlocked()) {
        return createAndAddFanGiftsCard();
    }
    if (name == UIGameState::DATING_SHOW_CARD_NAME && shouldShowDatingShowCard()) return createAndAddDatingShowCard();
    return nullptr;
}

std::optional<int> MatchMenu::getNextNPCId() const {
    // An NPC card on top already stands for index 0, while a special card takes up no index. For
    // batch ids 7 and 9, an NPC card on top gives 9; a special card or an empty stack gives 7.
    return MatchController::get().getNPCInBatchForIndex(isA<MatchNPCCard>(getTopCard()) ? 1 : 0);
}

const NPCProfile* MatchMenu::getNPCProfileForCurrentCard() const {
    const std::optional<int> npcId = getNextNPCId();
    return npcId ? GameProfile::get().getRegularOrAINPCWithId(*npcId) : nullptr;
}

bool MatchMenu::canAddNPCCard() const {
    // With two ids in the batch and one NPC card in the stack, 2 > 1 allows another; with a single
    // id, 1 > 1 does not. ssize keeps the comparison signed, like the count.
    return std::ssize(MatchState::get().unswipedBatchNpcIds) > std::ranges::count_if(visibleCards_, isA<MatchNPCCard>);
}

bool MatchMenu::shouldShowCurrentNPCAsHighlighted() const {
    const std::optional<int> npcId = getNextNPCId();
    return npcId && UIGameState::get().highlightedNPCsInBatch.contains(*npcId);
}

bool MatchMenu::shouldShowFanGiftsCardInBatch() const {
    // Without the first test, the loop could put a second fan gifts card behind the first.
    return !isA<MatchFanGiftsCard>(getTopCard()) && FanGiftsController::get().isFGCardInCurrentBatch() &&
           MatchController::get().isFullBatchGenerated();
}

bool MatchMenu::shouldShowDatingShowCard() const {
    return !isA<DatingShowMatchCard>(getTopCard()) && DatingShowController::get().shouldShowAnnouncementCard();
}

// Making cards

MatchNPCCard* MatchMenu::addNPCCard(const NPCProfile& npc) {
    // The number of cards in the stack is the index of the one being added, because
    // addVisibleCards pushes it only after this returns.
    const std::size_t slot = visibleCards_.size();
    if (!npcCards_[slot]) createAndAddNPCCard(slot);
    MatchNPCCard* card = npcCards_[slot];
    if (!card) return nullptr;

    card->setCardAppearance(npc);
    // Set on each refill, since createAndAddNPCCard leaves it empty. The lambda holds the card
    // rather than npc, so it reports the profile the card has when it is seen.
    card->cardSeenCallback = [card] {
        AnalyticsController::NPCShown(*card->profile, card->pictureFileName,
                                      getMatchCardAnalyticsPlacement(MatchCardLocation::Swiping),
                                      /*withBatchNumber=*/true);
    };
    return card;
}

void MatchMenu::createAndAddNPCCard(std::size_t slot) {
    MatchNPCCard* card = MatchNPCCard::create(MatchCardLocation::Swiping, MatchNPCCard::Hint::ReadMore);
    // The slot stays null, addNPCCard returns null in turn, and addVisibleCards stops filling.
    if (!card) return;
    initMatchCard(
        *card, [this, card] { passNPC(*card); }, [this, card] { likeNPC(*card); }, {});
    card->tapCallback = [this, card] {
        card->animateFlipCard();
        // Whether the hint may be timed depends on the card showing its front, which
        // scheduleTutorial checks.
        scheduleTutorial();
    };
    npcCards_[slot] = card;
}

MatchBaseCard* MatchMenu::createAndAddFanGiftsCard() {
    MatchBaseCard* card = MatchFanGiftsCard::create();
    if (!card) return nullptr;
    const auto onSeen = [] {
        // Remembered so that addLastSeenSpecialCard can bring this card back.
        UIGameState::get().topSpecialCardName = UIGameState::FAN_GIFTS_CARD_NAME;
        AnalyticsController::fanGiftsCardShown(UIGameState::get().batchNumber - 1);
    };
    initMatchCard(
        *card, [this] { swipeFanGiftsCard(SwipeDirection::Left); },
        [this] { swipeFanGiftsCard(SwipeDirection::Right); }, onSeen);
    return card;
}

MatchBaseCard* MatchMenu::createAndAddDatingShowCard() {
    MatchBaseCard* card = DatingShowMatchCard::create();
    if (!card) return nullptr;
    const auto onSeen = [] {
        UIGameState::get().topSpecialCardName = UIGameState::DATING_SHOW_CARD_NAME;
        AnalyticsController::datingShowCardShown(UIGameState::get().batchNumber);
    };
    initMatchCard(
        *card, [this] { swipeDatingShowCard(SwipeDirection::Left); },
        [this] { swipeDatingShowCard(SwipeDirection::Right); }, onSeen);
    return card;
}

void MatchMenu::initMatchCard(MatchBaseCard& card, Callback onLeft, Callback onRight, Callback onSeen) {
    card.placeInMiddleOf(node("cardHolder"));
    card.swipeLeftCallback = std::move(onLeft);
    card.swipeRightCallback = std::move(onRight);
    card.cardSeenCallback = std::move(onSeen);
}
