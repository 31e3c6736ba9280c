// Matching, rematching, unmatching and switching AI characters: each changes the saved state, tells the game server
// and posts the event that the screens rebuild on.

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/touch/Haptics.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/matching/AICharactersItsAMatchMenu.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "ai_characters/relay/QRSAICharacters.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "matching/deck/MatchEvents.h"
#include "matching/deck/MatchState.h"
#include "shell/content/ContentController.h"
#include "shell/content/SwitchCounterpartsPopup.h"
#include "shell/state/UIGameState.h"

// Both flags are only raised here, so the caller must pass them in as false. With no matched
// counterpart the match menu opens; otherwise the player is asked whether to switch, and the
// present match stands until that is confirmed. Both flags stay as they were when the feature is
// off, switching is disabled or the counterpart has no profile.
void AICharactersController::tryToMatchCharacter(const AICharactersProfile& character, bool& switchShown,
                                                 bool& matchSuccessful) {
    if (!enabled) return;
    std::optional<int> counterpartId = getMatchedCounterpartId(character.profileId);
    if (!counterpartId) {
        showItsAMatchMenu(character);
        matchSuccessful = true;
        return;
    }
    if (!ContentController::get().isSwitchCounterpartsEnabled()) return;
    const AICharactersProfile* counterpart = GameProfile::get().getProfile(*counterpartId, tables::kAICharacters);
    if (!counterpart) return;
    // The popup takes the character being left first and the one being taken up second, the same
    // order as in switchCounterpartConfirmed.
    HudLayer::get().showPopup(SwitchCounterpartsPopup::create(*counterpart, character, "Matching"), Show::Queued);
    switchShown = true;
}

// Only presents the match and saves nothing itself, so tryToMatchCharacter reports success before
// any NPC state has been created.
void AICharactersController::showItsAMatchMenu(const AICharactersProfile& character) {
    triggerHapticFeedbackForEvent("onMatched", 1);
    HudLayer::get().showMenu(AICharactersItsAMatchMenu::create(character), Show::AtOnce);
}

void AICharactersController::matchAndStartConversation(int characterId) {
    // One reading of the server clock serves both the request and the saved state, so the two
    // carry the same time.
    const double now = QRSTime::currentTimeServer();
    AICharactersState& state = AICharactersState::get();
    QRSAICharacters::get().matchCharacter(now, characterId, UIGameState::get().batchNumber);
    // Has to run before createNPCState, while the lists still tell whether this is the first
    // match. An unmatched character counts too, so unmatching everyone and matching again brings
    // no second grant. The amount is added, not assigned: with 2 left and a grant of 10 the player
    // has 12.
    if (state.matchedNPCStates.empty() && state.unmatchedNPCStates.empty()) {
        state.remainingInteractionsCount += freeInitialInteractions;
    }
    state.createNPCState(characterId, now);
    postNotification(kNPCMatchedRefreshUI);
    // The NPC state must exist by now, because startConversation returns without opening anything
    // when it finds no matched state.
    startConversation(characterId);
}

void AICharactersController::matchAndResetProgress(int characterId) {
    const double now = QRSTime::currentTimeServer();
    QRSAICharacters::get().rematchCharacterAndResetProgess(now, characterId);
    // Opening a chat can ask the relay for its stored exchanges, so the old conversation is
    // deleted before the state is reset and the chat started.
    forgetConversation(characterId);
    AICharactersState::get().rematchCharacterAndResetProgress(characterId, now);
    postNotification(kNPCMatchedRefreshUI);
    startConversation(characterId);
}

// Leaves the relay's conversation alone, unlike matchAndResetProgress, so the earlier exchanges
// can still be loaded. The gem cost is only passed along with the request.
void AICharactersController::matchAndKeepProgress(int characterId, int gemCost) {
    const double now = QRSTime::currentTimeServer();
    QRSAICharacters::get().rematchCharacterAndKeepProgess(now, characterId, gemCost);
    AICharactersState::get().rematchCharacterAndKeepProgress(characterId, now);
    postNotification(kNPCMatchedRefreshUI);
    sendEventNotification("rematchRestoreProgress", 1);
    startConversation(characterId);
}

// Works on a character that is still matched, so it ends at the match menu and does not open the
// chat itself.
void AICharactersController::resetCharacterProgress(const AICharactersProfile& character) {
    const double now = QRSTime::currentTimeServer();
    openAIMatchTab();
    QRSAICharacters::get().resetCharacterProgress(now, character.profileId);
    forgetConversation(character.profileId);
    AICharactersState::get().resetMatchedCharacterProgress(character.profileId, now);
    showItsAMatchMenu(character);
}

void AICharactersController::unmatchCharacter(int characterId) {
    const double now = QRSTime::currentTimeServer();
    openAIMatchTab();
    QRSAICharacters::get().unmatchCharacter(now, characterId);
    AICharactersState::get().unmatchCharacter(characterId, now);
    postNotification(kNotificationAINPCUnmatched);
}

// Offers a switch back to the counterpart the player dealt with last. Only counterparts with an
// unmatched state qualify; if there are none, no popup opens.
void AICharactersController::switchCounterpartsButtonClicked(const AICharactersProfile& character) {
    const AICharactersState& state = AICharactersState::get();
    const AICharactersNPCState* latest = nullptr;
    for (int counterpartId : ContentController::get().getCounterparts(character.profileId)) {
        const AICharactersNPCState* unmatched = state.getUnmatchedNPCState(counterpartId);
        // The comparison is strict, so on equal times the counterpart listed first wins: with
        // times 50, 80 and 80 the second is chosen.
        if (unmatched && (!latest || unmatched->lastInteractionTimestamp > latest->lastInteractionTimestamp)) {
            latest = unmatched;
        }
    }
    if (!latest) return;
    const AICharactersProfile* counterpart =
        GameProfile::get().getProfile(latest->aiCharacterId, tables::kAICharacters);
    if (!counterpart) return;
    HudLayer::get().showPopup(SwitchCounterpartsPopup::create(character, *counterpart, "NPCProfileMenu"), Show::Queued);
}

void AICharactersController::switchCounterpartConfirmed(const AICharactersProfile& current,
                                                        const AICharactersProfile* counterpart,
                                                        std::string_view placement) {
    if (!counterpart) return;
    const double now = QRSTime::currentTimeServer();
    // The footer's tab is read only when the main menu is showing; in any other story state the
    // match tab is opened without asking.
    const bool onMatchTab = GameScene::get().getStoryState() == StoryState::MainMenu &&
                            MainMenuFooter::get().getCurrentTab() == MainFooterTab::Match;
    if (!onMatchTab) openAIMatchTab();
    QRSAICharacters::get().switchCharacter(now, current.profileId, counterpart->profileId, placement);
    AICharactersState::get().switchCharacter(current.profileId, counterpart->profileId, now);
    MatchState::get().addCounterpartNpcIdsToSwipedBatch(counterpart->profileId);
    postNotification(kNotificationAINPCSwitched);
    showItsAMatchMenu(*counterpart);
}

// Used by the two paths that reset progress, and not by unmatching, so that a later rematch can
// still keep the progress.
void AICharactersController::forgetConversation(int characterId) {
    if (connectionManager_) connectionManager_->deleteConversation(characterId);
}
