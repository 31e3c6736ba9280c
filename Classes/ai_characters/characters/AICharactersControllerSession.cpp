// The one chat with an AI character that can be open at a time: opening it behind the loading menu, the exchanges
// and their budget, the triggers, and closing it.

#include <fmt/core.h>

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Encryption.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AICharactersLoadingMenu.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "ai_characters/relay/QRSAICharacters.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/SmallGenericPopup.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

/// The character service's workspace that holds the deployed characters.
constexpr std::string_view kCharacterWorkspace = "lumiq-characters-1";

}  // namespace

AICharactersController::AICharactersController() = default;
AICharactersController::~AICharactersController() = default;

bool AICharactersController::isConnectedToInWorld() const {
    return connectionManager_ && connectionManager_->isConnected();
}

std::vector<std::string> AICharactersController::getPlayerChoicesForActiveCharacter() const {
    return activeNPCState ? activeNPCState->offeredChoices : std::vector<std::string>();
}

// Opening

void AICharactersController::startConversation(int characterId) {
    // An open chat blocks a second one, even with another character; it has to be closed through
    // closeSocketAndClearSession first.
    if (activeNPCState) return;
    AICharactersNPCState* state = AICharactersState::get().getMatchedNPCState(characterId);
    const AICharactersProfile* profile = GameProfile::get().getProfile(characterId, tables::kAICharacters);
    // Both lookups are checked before anything changes, so a character that is unmatched or has no
    // profile leaves no half-open chat.
    if (!state || !profile) return;
    EngagementCampaignsController::get().cancelShowingLevelUpMenu();
    const double now = QRSTime::currentTimeServer();
    activeNPCState = state;
    activeProfile = profile;
    state->lastInteractionTimestamp = now;
    // The connection to the relay is not started here. It waits for the server's answer, which
    // arrives in onStartConversationServerResponse while the loading menu is up.
    QRSAICharacters::get().conversationStarted(now, characterId);
    startLoadingMenu();
    conversationStartedAnalyticsEvent();
}

// Builds the texting menu together with the loading menu, so that messages and status changes
// arriving during loading already have a menu to go to. Needs activeProfile to be set.
void AICharactersController::startLoadingMenu() {
    HudLayer& hud = HudLayer::get();
    hud.clearAllPopups();
    MainLayer::get().setupForReadingDisplay();
    GameScene::get().onLoadingStoryEntered();
    // Until finishLoadingMenu clears it, this flag decides how connection events are taken: a drop
    // is not shown in the chat, a connection starts the catching up, and giving up leads back to
    // the main menu.
    loading_ = true;
    textingMenu = AITextingMenu::create(activeProfile);
    if (textingMenu) hud.clearStoryNodeAndAddChild(textingMenu);
    loadingMenu = AICharactersLoadingMenu::create(activeProfile);
    if (loadingMenu) hud.showMenu(loadingMenu, Show::AtOnce);
}

void AICharactersController::onStartConversationServerResponse(bool succeeded) {
    // The answer may come after the player has closed the chat, and is then dropped.
    if (!activeNPCState) return;
    // Without the server's leave the relay would refuse the chat; the loading menu leaves as if it were out of reach.
    if (!succeeded) return connectionStoppedReconnecting();
    startClientWithActiveData();
}

void AICharactersController::startClientWithActiveData() {
    if (!activeNPCState || !connectionManager_) return;
    ValueMap profileFields;
    for (const auto& [key, value] : AICharactersState::get().playerProfileFields) profileFields[key] = value;
    // Set before the connection starts, so the session is described by the time it opens. An
    // inworldCharacterId of "anna" gives the scene
    // "workspaces/lumiq-characters-1/characters/anna". The first message goes out in base64, so
    // its reader must decode it.
    connectionManager_->setSessionData({
        {"playerName", PlayerState::get().playerName},
        {"characterId", activeNPCState->aiCharacterId},
        {"inworldCharacterId", activeProfile->inworldCharacterId},
        {"characterName", activeProfile->name},
        {"scene", fmt::format("workspaces/{}/characters/{}", kCharacterWorkspace, activeProfile->inworldCharacterId)},
        {"firstMessage", orvautils::encryption::base64Encode(activeProfile->firstMessage)},
        {"playerProfileFields", std::move(profileFields)},
    });
    connectionManager_->startConnection();
}

// Runs for the first connection and for every reconnection. While loading, it picks the request
// whose answer will end the loading menu; later it only repairs an exchange that the drop
// interrupted.
void AICharactersController::connectionStatusChanged(bool connected) {
    if (!activeNPCState) return;
    if (!connected) {
        if (!loading_ && textingMenu) textingMenu->connectionStatusChanged(false);
        return;
    }
    sendTriggerIfNeeded();
    if (loading_) {
        // An exchange left open by the previous closing is asked for first;
        // onSavedInteractionsReceived then replays it or clears the mark.
        if (activeNPCState->hasUnsyncedInteraction) return loadLastMissingInteraction();
        return loadLatestInteractions();
    }
    // The answer decides what happens to the open exchange: if the relay has stored it, it is
    // replayed, and if not, the player's message is sent again.
    if (interactionInProgress_) loadLastMissingInteraction();
    if (textingMenu) textingMenu->connectionStatusChanged(true);
}

// While loading there is no usable chat to stay in, so the player is taken to the main menu with
// an apology. Once the chat is showing, its own menu handles the loss.
void AICharactersController::connectionStoppedReconnecting() {
    if (!activeNPCState) return;
    if (!loading_) {
        if (textingMenu) textingMenu->handleConnectionStoppedReconnecting();
        return;
    }
    GameScene::get().enterMainMenu(/*showPopups=*/false, std::nullopt, /*sendAnalytics=*/false, MenuOpenCause::Direct);
    HudLayer::get().showPopup(SmallGenericPopup::create(LocalizedText::createAndTranslate("Sorry"),
                                                        LocalizedText::createAndTranslate(
                                                            "Couldn't connect to Ravadev Uved. Please try again!"),
                                                        LocalizedText::createAndTranslate("OK")),
                              Show::Queued);
}

void AICharactersController::finishLoadingMenu() {
    // Comes before the loading menu leaves, so the budget bubbles and the connection status are in
    // place when the chat is uncovered.
    prepareTextingMenuForNextInteraction();
    if (loading_) {
        const auto& type = AICharactersState::get().textingResponseType;
        if (textingMenu && type) textingMenu->setInputMode(*type);
        if (textingMenu) textingMenu->onFinishLoadingMenu();
        if (loadingMenu) loadingMenu->exitMenu();
        loadingMenu.reset();
        loading_ = false;
    }
    GameScene::get().onReadingStoryEntered();
    setMusic("low");
}

void AICharactersController::setMusic(std::string_view intensity) const {
    WwiseWrapper& sound = WwiseWrapper::get();
    sound.setSwitch("chatmusicversion", "w1101_chat01");
    sound.setState("intensity", intensity);
    sound.setState("mood", "default1");
    sound.setState("zone", "chat");
}

// The exchanges

void AICharactersController::beginInteraction(std::string playerMessage) {
    // Also drops texts gathered so far, which is why loadMissingInteraction takes their number
    // before it calls this.
    currentInteraction_ = {};
    currentInteraction_.playerMessage = std::move(playerMessage);
    interactionInProgress_ = true;
}

void AICharactersController::sendPlayerTextMessage(const std::string& text) {
    if (!activeNPCState) return;
    const AICharactersState& state = AICharactersState::get();
    const auto& type = state.textingResponseType;
    // The counts are those of the exchange about to begin, hence the added 1: with 4 finished,
    // this message is reported as belonging to the 5th.
    AnalyticsController::messageSent(QRSTime::currentTimeServer(), *activeProfile,
                                     activeNPCState->finishedInteractionsCount + 1, state.totalInteractionsCount + 1,
                                     activeNPCState->storyResetCount,
                                     type ? getTextingResponseTypeAnalyticsName(*type) : std::string());
    beginInteraction(text);
    // A message that finds the socket closed is lost here, and sent again once the relay proves not to have it.
    if (connectionManager_) connectionManager_->sendPlayerText(text);
}

// Texts gather in the current exchange until onInteractionEnded hands it over. Their number also
// tells a replay how many the player has already seen.
void AICharactersController::onAITextMessageReceived(const std::string& text) {
    // The character may speak without being spoken to, as when it opens the chat.
    currentInteraction_.aiMessages.push_back(text);
    postNotification(kNotificationAITextingMessageReceived, currentInteraction_.aiMessages.back());
}

void AICharactersController::onAIEmotionReceived(int behaviour, int strength) {
    currentInteraction_.emotionBehavior = behaviour;
    currentInteraction_.emotionStrength = strength;
}

// The single place where an exchange is charged and counted. Replayed exchanges pass through here
// too, and so do those that the character began.
void AICharactersController::onInteractionEnded(double timestamp) {
    if (!activeNPCState) return;
    AICharactersState& state = AICharactersState::get();
    --state.remainingInteractionsCount;
    ++state.totalInteractionsCount;
    ++sessionInteractionsCount;
    // The exchange is moved out and a blank one left behind, so a text that arrives without a
    // player message starts clean.
    activeNPCState->interactionFinished(timestamp, std::exchange(currentInteraction_, {}));
    interactionInProgress_ = false;
    postNotification(kNotificationAITextingInteractionFinished);
    // Follows interactionFinished, so that a threshold reached by this very exchange can set off
    // its trigger at once.
    sendTriggerIfNeeded();
}

void AICharactersController::prepareTextingMenuForNextInteraction() {
    if (!activeNPCState || !textingMenu) return;
    const int remaining = AICharactersState::get().remainingInteractionsCount;
    if (remaining <= 0) {
        textingMenu->addInteractionsOfferBubble(activeProfile);
        AnalyticsController::popupShown("AIInteractionLimitReached");
    } else if (remaining == lowInteractionsHintThreshold) {
        textingMenu->addHintLowInteractions();
        AnalyticsController::popupShown("AIInteractionLimitNear");
    }
    textingMenu->connectionStatusChanged(isConnectedToInWorld());
}

// The budget can fall below zero, because onInteractionEnded does not stop at it. Purchases are
// added to that: -1 plus 10 leaves 9.
void AICharactersController::onInteractionsOfferBought(int count) {
    AICharactersState::get().remainingInteractionsCount += count;
}

void AICharactersController::sendTriggerIfNeeded() {
    if (!activeNPCState || !connectionManager_) return;
    // The walk sends at most one trigger and stops at the one sent last, so entries ahead of that
    // one can still go out and those behind it cannot. This calls for the highest threshold first.
    // With 20, 10 and 0, a count of 12 passes over 20 and sends 10; the next call stops at 10,
    // until a count of 20 sends the first.
    for (const AICharactersTrigger& trigger : getTriggers(*activeProfile)) {
        // A trigger is sent once, and none that comes before it in the list ever after.
        if (trigger.triggerName == activeNPCState->lastSentTriggerName) return;
        if (trigger.interactionThreshold > activeNPCState->finishedInteractionsCount) continue;
        // A failed send leaves lastSentTriggerName as it was, so the trigger is tried again at the
        // next connection or finished exchange.
        if (!connectionManager_->sendTrigger(trigger.triggerName)) return;
        // Keeps the player from writing until the character has dealt with the trigger;
        // onTriggerHandled enables the input again under the same reason.
        if (textingMenu) textingMenu->disableTextingInput(AITextingInputDisableReason::TriggerPending);
        activeNPCState->lastSentTriggerName = trigger.triggerName;
        return;
    }
}

void AICharactersController::onTriggerHandled() {
    if (textingMenu) textingMenu->enableTextingInput(AITextingInputDisableReason::TriggerPending);
}

void AICharactersController::requestPlayerChoices() {
    if (connectionManager_) connectionManager_->requestPlayerChoices();
}

void AICharactersController::onPlayerChoicesReceived(std::vector<std::string> choices) {
    if (!activeNPCState) return;
    // Stored before the menu is told, so that getPlayerChoicesForActiveCharacter already returns
    // the new choices.
    activeNPCState->offeredChoices = std::move(choices);
    if (textingMenu) textingMenu->playerChoicesReceived();
}

// Closing

void AICharactersController::stopConversation() {
    // Makes a second call harmless, as closing clears activeNPCState.
    if (!activeNPCState) return;
    // The analytics, the server call and the menus all need the active pointers, so they come
    // before closeSocketAndClearSession resets them.
    conversationDroppedAnalyticsEvent();
    const double now = QRSTime::currentTimeServer();
    QRSAICharacters::get().conversationStopped(now, activeNPCState->aiCharacterId);
    activeNPCState->lastInteractionTimestamp = now;
    if (loadingMenu) loadingMenu->exitMenu();
    if (textingMenu) textingMenu->exitMenu();
    closeSocketAndClearSession();
}

void AICharactersController::closeSocketAndClearSession() {
    // The relay may have stored the exchange that this run never saw end: the next opening asks for it.
    if (activeNPCState && interactionInProgress_) activeNPCState->hasUnsyncedInteraction = true;
    currentInteraction_ = {};
    interactionInProgress_ = false;
    loading_ = false;
    loadingMenu.reset();
    textingMenu.reset();
    // Cleared before the connection ends, so a status change reported during the shutdown finds no
    // active chat and is ignored.
    activeNPCState = nullptr;
    activeProfile = nullptr;
    if (!connectionManager_) return;
    connectionManager_->endConnection();
    connectionManager_->setSessionData({});
}

// Ends only the connection. The active character, the menus, the session data and an exchange in
// progress stay, so resuming needs no new server request, and the reconnection picks up the open
// exchange.
void AICharactersController::pauseConversation() {
    if (!activeNPCState) return;
    conversationDroppedAnalyticsEvent();
    if (connectionManager_) connectionManager_->endConnection();
}

void AICharactersController::resumeConversation() {
    if (!activeNPCState) return;
    if (connectionManager_) connectionManager_->startConnection();
    conversationStartedAnalyticsEvent();
}

// Starts a new count for each stretch of the chat, including after a pause: 3 exchanges, a pause
// and 2 more are reported as drops with 3 and 2.
void AICharactersController::conversationStartedAnalyticsEvent() {
    sessionInteractionsCount = 0;
    AnalyticsController::AIConversationStarted(*activeProfile);
}

void AICharactersController::conversationDroppedAnalyticsEvent() const {
    AnalyticsController::AIConversationDropped(*activeProfile, sessionInteractionsCount);
}
