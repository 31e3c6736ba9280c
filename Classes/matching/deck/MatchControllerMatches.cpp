/*
 * Turns swipes into matches and matches into open chats. A like yields a LikeOutcome, which is
 * reported to QRSMatch before swipe() updates the batch. Matches pass through matchWithNPC to
 * setNPCToJustMatchedOrActivated, which either leaves the NPC just matched or activates its story.
 * An activated id waits in justActivatedNPCs until npcActivated or npcDeclined takes it out.
 * Restoring, losing a chat and resetting an NPC reuse the same steps.
 */
#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/server/QRSTime.h"
#include "Base/touch/Haptics.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "matching/cards/MatchCardLocation.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchEvents.h"
#include "matching/popups/ItsAMatchMenu.h"
#include "npcs/premium/BuyPremiumNPCMenu.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/content/ContentController.h"
#include "shell/content/SwitchCounterpartsPopup.h"
#include "shell/state/UIGameState.h"
#include "story/dating/RegularDatingController.h"
#include "texting/chats/ChatController.h"
#include "texting/chats/RestoreChatMenu.h"

namespace {

// Null marks a regular NPC, and callers branch on that.
const AICharactersProfile* asAICharacter(const NPCProfile& npc) {
    return dynamic_cast<const AICharactersProfile*>(&npc);
}

// Reads the batch number at the time of the call, so a card has to be described before swipe(),
// which can start a new batch and raise that number.
SwipedCard describeCard(const NPCProfile& npc, bool cardFront, std::string_view mediaId) {
    return {npc.profileId, cardFront, std::string(mediaId), UIGameState::get().batchNumber,
            asAICharacter(npc) != nullptr};
}

// Answers from the current state, so it has to be asked before the new match is recorded.
bool isFirstMatchWith(const NPCProfile& npc) {
    return !ActiveNPCsState::get().wasNPCMatched(npc.profileId);
}

}  // namespace

// Swipes

void MatchController::swipeLeft(const NPCProfile& npc, bool cardFront, std::string_view mediaId) {
    const double now = QRSTime::currentTimeServer();
    // Reported before swipe(), so that the card still carries the number of the batch it was
    // swiped in.
    QRSMatch::get().swipeLeft(now, describeCard(npc, cardFront, mediaId));
    swipe(SwipeDirection::Left, now, MatchCardLocation::Swiping, npc.profileId);
    AnalyticsController::npcSwiped(npc.profileId, "dislike");
}

// Returns whether a switch was shown, not whether a match was made; a successful match without a
// switch gives false.
bool MatchController::swipeRight(const NPCProfile& npc, bool cardFront, std::string_view mediaId,
                                 MatchCardLocation location) {
    const AICharactersProfile* character = asAICharacter(npc);
    const bool fromDeck = location == MatchCardLocation::Swiping;
    // A regular NPC that is already matched and is liked outside the deck counts as no swipe:
    // nothing is reported and the batch stays as it is.
    if (!fromDeck && !character && ActiveNPCsState::get().isNPCMatched(npc.profileId)) {
        restoreOrActivateNPC(npc, /*showRestorePopup=*/false);
        return false;
    }

    const double now = QRSTime::currentTimeServer();
    LikeOutcome outcome;
    if (character) {
        AICharactersController::get().tryToMatchCharacter(*character, outcome.switchShown, outcome.matchSuccessful);
    } else {
        outcome = tryToMatchRegularNPC(npc, now);
    }
    // A card swiped in the deck is removed by swipe() below, so a replacement is asked for only
    // when the like came from elsewhere.
    if (!fromDeck && outcome.matchSuccessful) outcome.newNPCId = replaceNPCInBatch(npc.profileId);

    QRSMatch::get().swipeRight(now, describeCard(npc, cardFront, mediaId), outcome, location);
    swipe(SwipeDirection::Right, now, location, npc.profileId);
    AnalyticsController::npcSwiped(npc.profileId, "like");
    if (outcome.matchSuccessful) MatchState::get().addCounterpartNpcIdsToSwipedBatch(npc.profileId);
    return outcome.switchShown;
}

void MatchController::swipe(SwipeDirection direction, double now, MatchCardLocation location, int npcId) {
    MatchState& state = MatchState::get();
    const bool liked = direction == SwipeDirection::Right;
    // Only a deck swipe takes the front card away. Elsewhere a like merely adds the NPC to the
    // swiped ones, and a dislike changes neither list.
    if (location == MatchCardLocation::Swiping) {
        state.removeFirstNPCFromBatch();
        if (state.isBatchEmpty()) {
            ++state.emptyBatchCount;
            // An empty batch that is not yet fully generated stays open, because reloadNPCs can
            // still add NPCs to it as cooldowns pass. The first batch does not wait for that.
            if (state.firstBatch || isFullBatchGenerated()) reset(now);
        }
    } else if (liked) {
        state.addNpcToSwipedBatchNpcs(npcId);
    }
    UIGameState::get().removeHighlightedNPCsInBatch(npcId);
    sendEventNotification("swipe", 1, liked ? "right" : "left");
}

// A default LikeOutcome means that neither a match nor a switch came of the like. The counterpart
// check comes first, so an NPC whose counterpart was ever matched does not reach the premium menu
// or a match of its own.
LikeOutcome MatchController::tryToMatchRegularNPC(const NPCProfile& npc, double now) {
    if (const std::optional<int> counterpartId = getMatchedOrUnmatchedCounterpart(npc.profileId)) {
        const NPCProfile* counterpart = GameProfile::get().getNPCWithId(*counterpartId);
        if (!counterpart || !ContentController::get().isSwitchCounterpartsEnabled()) return {};
        // The key is the NPC already matched and the value the one just liked. If 7 was matched
        // and 9 is liked, entry 7 becomes 9, so the switch button on 7 offers 9 even if this popup
        // is dismissed.
        ActiveNPCsState::get().lastSeenCounterpart[*counterpartId] = npc.profileId;
        HudLayer::get().showPopup(SwitchCounterpartsPopup::create(*counterpart, npc, "Matching"), Show::Queued,
                                  Duplicate::Allow);
        return {.switchShown = true};
    }
    if (!npc.canBeMatched()) return {};
    if (npc.isLockedPremium()) {
        // The purchase unlocks whoever was swiped last, wherever the card was.
        MatchState::get().lastSwipedNPCId = npc.profileId;
        HudLayer::get().showMenu(BuyPremiumNPCMenu::create(npc), Show::Queued);
        return {};
    }
    // The match counts as successful either way; sentToJustMatched tells whether the NPC was left
    // just matched (true) or had its story activated (false).
    return {.matchSuccessful = true, .sentToJustMatched = matchAndDisplayNPC(npc, now, /*outsideBatch=*/false)};
}

// Matches

bool MatchController::matchWithNPC(int npcId, double time, MatchOptions options) {
    // reset() reads this count to see whether the first batch ended without a match.
    if (options.countInBatch) ++MatchState::get().matchedNPCsInCurrentBatch;
    if (options.sendEvent) {
        const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
        // An id without a profile is sent with an empty string, the same as an NPC that is not
        // premium.
        sendEventNotification("npcMatched", 1, npc && npc->isNPCPremium() ? "premiumNPC" : "");
    }
    if (!options.directActivation) CrushController::get().updateCrushAppearTimestamp(time);

    // Cuts the time to whole seconds, so 1700.9 is passed on as 1700.
    const bool justMatched =
        setNPCToJustMatchedOrActivated(npcId, std::trunc(time), options.directActivation, options.forceActivation);
    // Posted after the state has changed, so that observers refresh from the new one.
    postNotification(kNPCMatchedRefreshUI);
    return justMatched;
}

bool MatchController::matchAndDisplayNPC(const NPCProfile& npc, double time, bool outsideBatch, bool directActivation,
                                         bool forceActivation, bool silent) {
    // Direct and silent matches are neither counted nor announced. A match outside the batch loses
    // only the count and can still send the event when it is the first with this NPC.
    const bool counts = !directActivation && !silent;
    const bool justMatched = matchWithNPC(npc.profileId, time,
                                          {.directActivation = directActivation,
                                           .forceActivation = forceActivation,
                                           .countInBatch = counts && !outsideBatch,
                                           .sendEvent = counts && isFirstMatchWith(npc)});
    showMatchedScreen(npc);
    return justMatched;
}

void MatchController::showMatchedScreen(const NPCProfile& npc) {
    triggerHapticFeedbackForEvent("onMatched");
    if (HudLayer::exists()) HudLayer::get().showMenu(ItsAMatchMenu::create(npc), Show::Queued);
}

// Returns true when the NPC is left just matched and false when its story is activated. Direct
// activation skips both the counter and the just-matched stage; forced activation skips only the
// stage.
bool MatchController::setNPCToJustMatchedOrActivated(int npcId, double wholeSeconds, bool directActivation,
                                                     bool forceActivation) {
    // Observed from each match on; npcDeclined removes the observer again once the popup has
    // closed.
    addObserver(kMatchMenuPopupClosed, &MatchController::npcDeclined);
    if (!directActivation) {
        MatchState::get().increaseMatchedButNotActivatedCounter();
        if (!forceActivation && MatchState::get().shouldJustMatchNPC(npcId)) {
            ChatController::get().npcJustMatched(npcId, wholeSeconds);
            return true;
        }
    }
    RegularDatingController::get().activateStory(wholeSeconds, npcId);
    justActivatedNPCs.push_back(npcId);
    return false;
}

// Erasing an id that is not in the list changes nothing, so this also works for an NPC that was
// only just matched.
void MatchController::npcDeclined(int npcId) {
    removeObserver(kMatchMenuPopupClosed);
    std::erase(justActivatedNPCs, npcId);
}

// Starting the chat

void MatchController::openConversation(int npcId) {
    RegularDatingController& dating = RegularDatingController::get();
    const NPCState* state = NPCState::get(npcId);
    // A bonus scene is found by its conversation id, other conversations by how many were read:
    // after 3 the index is 3, and without a state it is 0.
    if (state && state->readingBonusScene) {
        dating.setupStoryReadingByConversationId(npcId, state->getConversationId());
    } else {
        dating.setupStoryReadingByConversationIndex(npcId, state ? state->conversationsRead() : 0);
    }
}

// With report false only the conversation opens; the counter, the chat-now list and QRSMatch are
// left alone.
void MatchController::activateNPC(int npcId, bool report, bool chatNow) {
    if (report) npcActivated(npcId, chatNow);
    openConversation(npcId);
}

void MatchController::npcActivated(int npcId, bool chatNow) {
    std::erase(justActivatedNPCs, npcId);
    MatchState::get().decreaseMatchedButNotActivatedCounter();
    if (chatNow) UIGameState::get().addToChatNowNPCs(npcId);
    QRSMatch::get().NPCFirstActivation(npcId, chatNow);
}

// Opens the conversation without npcActivated, so starting the game does not count as a first
// activation.
void MatchController::activateNPCOnGameStart(int npcId) {
    AutoUnmatchController::get().gameStartedInChapter(npcId);
    openConversation(npcId);
}

// An NPC never matched before goes straight to its conversation. For an earlier match the flag
// chooses between the restore popup and the matched screen.
void MatchController::restoreOrActivateNPC(const NPCProfile& npc, bool showRestorePopup) {
    if (isFirstMatchWith(npc)) {
        openConversation(npc.profileId);
    } else if (showRestorePopup) {
        HudLayer::get().showPopup(RestoreChatMenu::create(npc.profileId), Show::Queued, Duplicate::Allow);
    } else {
        showMatchedScreen(npc);
    }
}

// Starting over

void MatchController::loseChat(int npcId) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    // Leaves before anything is removed, since the new state below cannot be created without the
    // profile.
    if (!npc) return;
    const double now = QRSTime::currentTimeServer();
    AnalyticsController::buttonClicked("Lose chat", {}, {}, npc);

    // The old state goes before the new one is created, and both steps come before activateNPC,
    // whose openConversation picks the conversation from the state it finds.
    ActiveNPCsState::get().removeNPCState(npcId);
    ActiveNPCsState::get().createNPCState(*npc, now);
    QRSMatch::get().NPCRematched(now, npcId, /*keepChatHistory=*/false, 0, 0);
    activateNPC(npcId, /*report=*/true, /*chatNow=*/true);
    sendEventNotification("rematchLoseProgress");
}

void MatchController::resetNPC(const NPCProfile& npc) {
    const double now = QRSTime::currentTimeServer();
    ActiveNPCsState::get().resetNPCState(npc.profileId);
    QRSMatch::get().NPCReset(now, npc.profileId);
    MainMenuFooter::get().openTab(MainFooterTab::Match, /*sendAnalytics=*/false, MenuOpenCause::Direct,
                                  /*animated=*/true);
    // Direct activation leads straight to activateStory, with no batch count, no matched event and
    // no just-matched stage.
    matchAndDisplayNPC(npc, now, /*outsideBatch=*/true, /*directActivation=*/true);
}
