// Entering, pausing and ending a chapter.

#include "story/dating/RegularDatingController.h"

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELLayer.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "matching/deck/MatchController.h"
#include "minigames/memory/MemoryGameController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/requests/QRSRegularStory.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/ads/AdController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/marketing/MarketingState.h"
#include "platform/notifications/InGameNotificationController.h"
#include "settings/rating/AppRatingController.h"
#include "shell/app/GameApp.h"
#include "shell/content/ContentController.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/UIGameState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDateDownloadController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryAlerts.h"
#include "story/engine/StoryEngine.h"
#include "story/loading/StoryLoadingMenu.h"
#include "story/popups/ConversationEndMenu.h"
#include "story/scene/ConversationItem.h"
#include "texting/chats/ChatController.h"
#include "texting/history/ChatStorageController.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// Server time, not the device clock, so that the moments stored in states and sent with requests
// share one time base.
double now() {
    return QRSTime::currentTimeServer();
}

// Accepts null, since a conversation's profile may not be found; the scene then gets the fallback
// place.
int placeOf(const ConversationProfile* conversation) {
    return conversation ? conversation->placeId : GameScene::kFallbackPlaceId;
}

// An ad that is disabled or not ready is skipped without waiting, so callers can go on as if the
// call had done nothing.
void showInterstitialIfPossible(InterstitialPlacement placement) {
    AdController& ads = AdController::get();
    if (ads.isInterstitialEnabledForPlacement(placement) && ads.isInterstitialAvailable(placement))
        ads.showInterstitial(placement);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares NPCState,
// the type that activeNPCState_ holds.
RegularDatingController::RegularDatingController() = default;
RegularDatingController::~RegularDatingController() = default;

// What is being read

NPCState* RegularDatingController::getActiveNPCState() const {
    // activeNPCState_ can still be set while something other than a regular conversation is being
    // read. The getters that report what is being read go through this check; several entering and
    // ending steps use the field directly.
    return StoryReadingController::get().isInRegularConversation() ? activeNPCState_.get() : nullptr;
}

void RegularDatingController::setActiveNPCState(NPCState* npc) {
    activeNPCState_ = npc;
}

std::optional<int> RegularDatingController::getReadingNPCId() const {
    const NPCState* npc = getActiveNPCState();
    return npc ? std::optional(npc->getNPCId()) : std::nullopt;
}

int RegularDatingController::getReadingStoryId() const {
    // The NPC's id doubles as the id of its story, with -1 when no regular story is being read.
    return getReadingNPCId().value_or(-1);
}

int RegularDatingController::getReadingConversationId() const {
    const NPCState* npc = getActiveNPCState();
    return npc ? npc->getConversationId() : -1;
}

int RegularDatingController::getReadingConversationIndex() const {
    const NPCState* npc = getActiveNPCState();
    return npc ? npc->getConversationIndex() : -1;
}

ConversationState* RegularDatingController::getStateForConversationId(int conversationId) const {
    return ActiveConversationsState::get().getConversationState(conversationId);
}

ConversationState* RegularDatingController::getActiveConversationState() const {
    return getStateForConversationId(getReadingConversationId());
}

ConversationState* RegularDatingController::getConversationOf(const NPCState& npc) {
    return ActiveConversationsState::get().getConversationState(npc.getConversationId());
}

int RegularDatingController::getCharacterId(int writtenId) const {
    // Story files name the main NPC, but another NPC may play that part. If mainNPCId is 7 and the
    // active NPC is 12, a written 7 becomes 12 while a written 9 stays 9.
    if (activeNPCState_) return writtenId == activeNPCState_->mainNPCId ? activeNPCState_->getNPCId() : writtenId;
    // With no active state yet, the NPC being downloaded decides the part, so ids can already be
    // resolved during loading. That id is gone once the download finishes, and written ids then
    // come back unchanged.
    const auto loading = RegularDateDownloadController::get().getNPCId();
    return loading && ContentController::get().getMainNPCIdForNPC(*loading) == writtenId ? *loading : writtenId;
}

bool RegularDatingController::shouldSkipMessageAnimation() const {
    if (!activeNPCState_) return false;
    // With an active NPC, messages are animated just in the first chapter (index 0) and only while
    // the NPC is marked as chat-now.
    return !UIGameState::get().isChatNowNPC(activeNPCState_->getNPCId()) || activeNPCState_->getConversationIndex() > 0;
}

// Entering

void RegularDatingController::setupStoryReading(int npcId, int conversationId, int index) {
    // May set null: an NPC whose story was never activated has no state yet, and the else branch
    // below handles that case.
    setActiveNPCState(NPCState::get(npcId));
    const NPCProfile* profile = GameProfile::get().getNPCWithId(npcId);
    if (const NPCState* npc = activeNPCState_) {
        // The index is settled before the id because the id may be derived from it. With both at
        // -1 and three conversations read, index becomes 3 and the id is looked up for index 3.
        if (index == -1) index = npc->conversationsRead();
        if (conversationId == -1) conversationId = npc->getConversationIdForIndex(index);
        // An offline NPC can't go on with a chapter, so its chat opens instead of the loading
        // screen. A bonus scene may be read regardless of online status.
        if (!npc->readingBonusScene && !npc->isNPCOnline()) return enterNPCWhileOffline();
    } else {
        // Without a state the story can only begin at its start, so the index is 0 whatever was
        // passed in. An id given by the caller is kept; otherwise the first conversation is taken,
        // provided the NPC can be matched.
        if (conversationId == -1 && profile && profile->canBeMatched()) conversationId = profile->conversations.front();
        index = 0;
    }
    // Also catches an id that is still -1. startReading dereferences the NPC's profile unchecked,
    // so this test has to come before it.
    if (!profile || !GameProfile::get().getProfile(conversationId, tables::kConversations)) {
        return showConversationNotAvailableAlert();
    }
    startReading(npcId, conversationId, index);
}

void RegularDatingController::startReading(int npcId, int conversationId, int index) {
    // The NPC's profile must exist here. The loading menu is put into the story node before
    // start() is called on it.
    auto* loading = StoryLoadingMenu::create(*GameProfile::get().getNPCWithId(npcId), conversationId, index);
    GameScene::get().onLoadingStoryEntered();
    UIGameState::get().removeScheduledNotifyMe(npcId);
    HudLayer::get().clearAllPopups();
    MainLayer::get().setupForReadingDisplay();
    HudHeader::get().closeInAppMenu();
    HudLayer::get().clearStoryNodeAndAddChild(loading);
    loading->start();
}

void RegularDatingController::continueDating() {
    // Takes id and index straight from the state and skips the online check of setupStoryReading.
    // Does nothing without an active NPC.
    if (const NPCState* npc = activeNPCState_)
        startReading(npc->getNPCId(), npc->getConversationId(), npc->getConversationIndex());
}

void RegularDatingController::activateStory(double time, int npcId) {
    // An unknown NPC gets no state, which is why onReadingStoryEntered looks the state up again
    // and checks it.
    if (const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId))
        ActiveNPCsState::get().createNPCState(*npc, time);
}

void RegularDatingController::onReadingStoryEntered(int npcId, int conversationId) {
    // Read once and kept, because activateStory below creates the very state that makes later
    // entrances not the first.
    const bool firstEntrance = ActiveNPCsState::get().isFirstEntranceToStory(npcId);
    if (firstEntrance) activateStory(now(), npcId);
    setActiveNPCState(NPCState::get(npcId));
    if (!activeNPCState_) return;

    if (firstEntrance) {
        UIGameState::get().removeFromActivatedButNotRead(npcId);
        GameScene::get().loadPlace(placeOf(activeNPCState_->getConversationProfile()), /*animated=*/false);
    }
    // This lookup must precede resumeStory, which creates a missing conversation state. Done
    // afterwards, a newly started conversation would be reported as merely opened on a return to
    // the story.
    if (getStateForConversationId(conversationId)) {
        AnalyticsController::conversationOpened(*activeNPCState_);
    } else {
        AnalyticsController::conversationStarted(*activeNPCState_->npcProfile, conversationId);
    }
    if (!firstEntrance) resumeStory(npcId, conversationId);
    // Needs a place on screen: a first entrance loaded it above, later ones in resumeStory.
    // Without a game layer the conversation is not started.
    if (GameScene::get().getGameLayer()) startOrResumeConversation(npcId, conversationId);
}

void RegularDatingController::startOrResumeConversation(int npcId, int conversationId) {
    ConversationController::get().startOrResumeConversation(setAndGetConversationState(npcId, conversationId), npcId,
                                                            npcId);
}

void RegularDatingController::resumeStory(int npcId, int conversationId) {
    GameScene& scene = GameScene::get();
    if (GameLayer* place = scene.getGameLayer()) place->setVisible(false);
    // Neither the NPC's own id nor 0 is taken as a conversation here; both mean the one the NPC's
    // state currently points to.
    if (conversationId == npcId || conversationId == 0) conversationId = activeNPCState_->getConversationId();
    ConversationState& state = setAndGetConversationState(npcId, conversationId);
    // The controller gets the state before the place loads, so that sceneChanged below works on
    // this conversation and not on the previous one.
    ConversationController::get().setConversationState(&state);

    // A negative placeId means that no place has been recorded for this conversation. It then
    // opens in the profile's place, or the fallback, and the controller is told of the change;
    // otherwise the saved place is restored.
    const bool neverEntered = state.placeId < 0;
    scene.loadPlace(neverEntered ? placeOf(state.getProfile()) : state.placeId, /*animated=*/true);
    if (neverEntered) ConversationController::get().sceneChanged();
    // The layer is fetched again because loadPlace may have replaced the one hidden above.
    if (const GameLayer* place = scene.getGameLayer()) {
        for (ConversationItem* item : place->getConversationItems()) item->setVisible(false);
    }
}

ConversationState& RegularDatingController::setAndGetConversationState(int npcId, int conversationId) {
    // An existing state is returned untouched, which keeps progress. Thus resumeStory and the
    // startOrResumeConversation that follows it share one state for the same id: the first call
    // creates and registers it, the second finds it.
    if (auto* begun = ActiveConversationsState::get().getConversationState(conversationId)) return *begun;
    ConversationState& state = *ConversationState::create(conversationId);
    // The new state gets its own copy of the NPC's look, so changes made during the conversation
    // leave the profile's look alone. An unknown NPC simply gets no look.
    if (const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId))
        state.setCharacterLook(npcId, npc->getLookCopy());
    ActiveConversationsState::get().addConversationState(state);
    return state;
}

void RegularDatingController::prepareForConversationEnter(int npcId, bool resuming, ConversationState&) {
    // A first start is neither a resumed conversation nor a bonus scene. activeNPCState_ must be
    // set by now, as onReadingStoryEntered does.
    const bool firstStart = !activeNPCState_->readingBonusScene && !resuming;
    ChatStorageController::get().onChapterEnter(npcId, activeNPCState_->getConversationIndex(), firstStart);
}

void RegularDatingController::showConversationEnterInterstitial() {
    // Bonus scenes open without an ad, just as onExitConversationEnd leaves them without one.
    if (!activeNPCState_->readingBonusScene) showInterstitialIfPossible(InterstitialPlacement::ConversationEnter);
}

void RegularDatingController::reportConversationEntered(double time, ConversationState& state, int npcId,
                                                        int loadingMilliseconds) {
    updateNPCOnConversationEnter(npcId);
    sendStoryEntered(time, state, npcId, loadingMilliseconds);
}

void RegularDatingController::updateNPCOnConversationEnter(int npcId) {
    // Once the player is in the story, the chat-now mark and any notification calling them to it
    // are out of date.
    UIGameState::get().removeChatNowNPC(npcId);
    InGameNotificationController::get().removeStoryNotificationForNPC(npcId);
}

void RegularDatingController::sendStoryEntered(double time, const ConversationState& state, int npcId,
                                               int loadingMilliseconds) {
    const NPCState* npc = NPCState::get(npcId);
    // The request carries the engine's index map, so nothing can be sent before the conversation
    // has an engine.
    if (!npc || !state.getEngine()) return;
    QRSRegularStory::get().storyEntered(time, npcId, state.conversationId, state.getEngine()->idToIndex, state.placeId,
                                        state.layerPosition, state.layerScale, npc->lastInteractTimestamp,
                                        loadingMilliseconds);
}

// Pausing

void RegularDatingController::resumeStory() {
    const ConversationState* state = ConversationController::get().getCurrentConversationState();
    // Coming back is reported as another entrance, with a loading time of 0 because nothing was
    // loaded.
    if (state && getActiveNPCState()) sendStoryEntered(now(), *state, getReadingStoryId(), 0);
}

void RegularDatingController::pauseStory(bool exit, bool toOtherTab) {
    const AutoManagedPtr<ConversationState> state = ConversationController::get().getCurrentConversationState();
    const AutoManagedPtr<NPCState> npc = getActiveNPCState();
    if (!state || !state->getEngine() || !npc) return;
    StoryEngine& story = *state->getEngine();
    ConversationMenu& menu = *story.getMenu();
    // Null when the chapter is shown in some other menu; then neither a typing NPC nor a last
    // message is recorded.
    const auto* thread = dynamic_cast<TextingMenu*>(&menu);
    // Text and typing status are read now, because the exit branch below closes the menu they come
    // from.
    const std::string lastMessage = menu.getLastBubbleText();
    const bool npcTyping = GameApp::get().gameStarted && thread && thread->isBubblePending();

    if (exit) {
        SaveGameController::get().save();
        // The engine's pending wait is stopped before the menu goes, so the story doesn't move on
        // behind a closed menu.
        story.stopWaitingBeforeNext();
        menu.setVisible(false);
        menu.pause();
        menu.exitMenu();
    }
    // Reset before onPauseStoryWhileNPCTyping, so a count above 0 afterwards can only come from
    // this pause. It then decides whether the stories tab is notified, and that happens only on
    // exit.
    if (GameApp::get().gameStarted) npc->numberOfNextMessages = 0;
    if (npcTyping) {
        story.onPauseStoryWhileNPCTyping(*npc);
        if (exit && npc->numberOfNextMessages > 0) postNotification(kNotificationShowStoriesTabNotificator, toOtherTab);
    } else if (thread) {
        // Stored only when no bubble is pending; a typing NPC is dealt with by the engine in the
        // branch above.
        npc->lastMessage = lastMessage;
    }
    // The story counts as finished when the NPC has no conversation left to read.
    if (exit) ChatStorageController::get().onChapterExit(/*storyFinished=*/!npc->anyConversationLeft());

    // The interaction is recorded before the same NPC state is handed to the pause request.
    ConversationController::get().NPCInteracted(*npc, now());
    QRSRegularStory::get().pauseStory(now(), *npc, *state);
}

void RegularDatingController::refreshState() {
    ActiveConversationsState::get().saveChatMessages();
}

void RegularDatingController::exitToMainMenu() {
    GameScene::get().enterMainMenu(/*showPopups=*/true, std::nullopt, /*sendAnalytics=*/true, MenuOpenCause::Direct);
}

void RegularDatingController::sendConversationResetRequest(int conversationId) {
    QRSRegularStory::get().resetRegularConversation(conversationId);
}

void RegularDatingController::resetActiveConversationState() {
    // With the state gone, the next entrance makes a fresh one in setAndGetConversationState, so
    // the conversation starts over.
    ActiveConversationsState::get().removeConversationState(ConversationController::get().getConversationId());
}

void RegularDatingController::onSwitchCounterPart(int oldId, int newId) {
    // Unmatched NPCs are included so that their conversation follows the switch too. Only the
    // conversation the old NPC currently points to is changed.
    const NPCState* npc = NPCState::get(oldId, /*includeUnmatched=*/true);
    if (ConversationState* state = npc ? getConversationOf(*npc) : nullptr) state->onSwitchCounterPart(oldId, newId);
}

// Ending

bool RegularDatingController::onEndTextingMenu(std::string lastMessage) const {
    NPCState* npc = getActiveNPCState();
    if (!npc) return false;
    // The message is kept for bonus scenes as well, although the result is true for ordinary
    // chapters alone.
    npc->lastMessage = std::move(lastMessage);
    return !npc->readingBonusScene;
}

void RegularDatingController::endConversation() {
    // Requires an active NPC. The id is copied first because both endings below move the NPC on to
    // another conversation; messages are saved and the server told while the conversation state
    // still exists, and only then is it removed.
    if (ConversationMenu* menu = ConversationMenu::get()) menu->finish();
    NPCState& npc = *activeNPCState_;
    const int conversationId = npc.getConversationId();
    refreshState();
    QRSRegularStory::get().finishConversation(now(), npc, conversationId);
    removeConversation(conversationId);
    npc.removePlayerLook();
    npc.readingBonusScene ? finishBonusScene(npc, conversationId) : finishChapter(npc, conversationId);
}

void RegularDatingController::removeConversation(int conversationId) {
    // The controller's pointer is cleared along with the state, since it may refer to the one just
    // removed. Saving comes last so that the save no longer holds the conversation.
    ActiveConversationsState::get().removeConversationState(conversationId);
    if (auto* profile = GameProfile::get().getProfile(conversationId, tables::kConversations))
        profile->clearInstructions();
    ConversationController::get().setConversationState(nullptr);
    SaveGameController::get().save();
}

void RegularDatingController::finishBonusScene(NPCState& npc, int conversationId) {
    // A bonus scene stands outside the chapter order: its id is noted as finished, the NPC is set
    // back to its current conversation, and no chapter is counted. The player returns to the bonus
    // scenes tab, not to the chat.
    npc.readingBonusScene = false;
    npc.finishedBonusSceneIds.insert(conversationId);
    npc.setCurrentConversationId();
    GameScene::get().clearGameLayer();
    BonusScenesController::get().openBonusScenesTab(*npc.npcProfile);
}

void RegularDatingController::finishChapter(NPCState& npc, int conversationId) {
    // conversationId is passed in because the NPC's own id may change with this call.
    npc.finishConversation(now());
    auto& conversations = ActiveConversationsState::get();
    // Counted before the analytics call below, so the total sent includes this chapter: after four
    // earlier ones it reports 5.
    conversations.addChaptersRead(1, /*recheckOffers=*/true);
    AppRatingController::get().checkIfAppRatingPopupShouldBeDisplayed();
    MarketingState::get().onConversationCompleted();
    AnalyticsController::conversationCompleted(*npc.npcProfile, conversationId, conversations.chaptersRead);
    MemoryGameController::get().onConversationFinished();
    DailyTasksController::get().onConversationFinished();
    sendEventNotification("endConversation");
    // Read by onExitConversationEnd, which shows the exit ad only after a completed chapter.
    GameScene::get().conversationCompleted = true;
    GameScene::get().clearGameLayer();
    // The chat opens even if the NPC is already online again; tryToScheduleConversationEndMenu
    // handles that case at the end of the popup chain.
    enterNPCWhileOffline();
}

void RegularDatingController::enterNPCWhileOffline() {
    // Needs activeNPCState_ but not a chapter just read: setupStoryReading also comes here for an
    // offline NPC, so the popup chain started at the end runs in both cases. The old story node is
    // cleared before the new chat is added to it.
    GameScene::get().onConversationEnd();
    HudLayer::get().clearStoryNodeAndPopups();
    MainLayer::get().setupForReadingDisplay();

    TextingMenu* thread = TextingMenu::create();
    HudLayer::get().getStoryNode().addChild(thread, 0, TextingMenu::kOfflineTag);
    thread->onChatStarted();
    thread->updateOfflineOrNotifyStatus(*activeNPCState_->npcProfile, activeNPCState_->anyConversationLeft());
    tryToShowEngagementCampaignProgress();
}

void RegularDatingController::tryToShowEngagementCampaignProgress() {
    // The next step is either handed to the menu, to run when that is done, or run at once if no
    // menu was shown. Each link of the chain must do exactly one of the two, or the next step
    // would be lost or run twice.
    const auto goOn = [this] { tryToShowBonusScenePopup(); };
    if (!EngagementCampaignsController::get().tryToShowLevelUpMenu(goOn)) goOn();
}

void RegularDatingController::tryToShowBonusScenePopup() {
    const auto goOn = [this] { tryToScheduleConversationEndMenu(); };
    if (!BonusScenesController::get().tryToShowBonusScenePopup(goOn)) goOn();
}

void RegularDatingController::tryToScheduleConversationEndMenu() {
    const NPCState* npc = getActiveNPCState();
    TextingMenu* thread = TextingMenu::get(/*includeEnded=*/true);
    // Popups earlier in the chain may have stayed open for a while, so both the NPC and the chat
    // are checked again. An ended chat still counts.
    if (!npc || !thread) return;
    if (npc->isNPCOnline()) return tryToActivateNPC(npc->getNPCId());

    // From here two things can happen: the NPC comes online and is activated, or the delay runs
    // out and the end menu is offered. The timer belongs to the chat, while the observer lasts
    // until it is removed.
    addObserver(kNotificationNPCOnlineStatusUpdated, &RegularDatingController::npcComeOnlineWhileInTexting);
    const float wait = floatForKey(Parameters::get().getSection("conversationEnd"), "menuAppearDelaySeconds");
    thread->scheduleOnce("scheduleConversationEnd", wait, [this] { showConversationEndMenu(); });
}

void RegularDatingController::showConversationEndMenu() {
    const NPCState* npc = getActiveNPCState();
    // Conditions are checked afresh after the delay. If an ad is showing or another menu is in the
    // way, the end menu is dropped and not scheduled again here.
    if (!npc || AdController::isInterstitialShowing()) return;
    HudLayer& hud = HudLayer::get();
    // An open quick purchase menu doesn't hold the end menu back, as long as no NPC menu profile
    // is current in the chat.
    const bool overQuickPurchase =
        hud.getTopMenuType() == MenuType::QuickPurchaseMenu && !ChatController::get().getCurrentNPCMenuProfile();
    if (!hud.getTopActiveObject() || overQuickPurchase) {
        hud.showPopup(ConversationEndMenu::create(*npc->npcProfile), Show::AtOnce, Duplicate::Allow);
    }
}

void RegularDatingController::npcComeOnlineWhileInTexting(NPCState* npc) {
    // The notification can concern any NPC. Others are ignored and the observer stays; if nothing
    // is being read, the empty optional equals no id, so that returns here too.
    if (getReadingNPCId() != npc->getNPCId()) return;
    removeObserver(kNotificationNPCOnlineStatusUpdated);
    tryToActivateNPC(npc->getNPCId());
}

void RegularDatingController::tryToActivateNPC(int npcId) {
    const HudLayer& hud = HudLayer::get();
    // Activation waits while something else is open and is tried again on the next refresh. The
    // end menu is the exception, because an NPC coming online makes it pointless.
    if (hud.getTopActiveObject() && hud.getTopMenuType() != MenuType::ConversationEndMenu) {
        return addObserver(kNotificationExecutionControllerRefreshed, [this, npcId] { tryToActivateNPC(npcId); });
    }
    // Ends the retries before activating, so that a later refresh doesn't activate the NPC a
    // second time.
    removeObserver(kNotificationExecutionControllerRefreshed);
    MatchController::get().activateNPC(npcId, /*report=*/false, /*chatNow=*/false);
}

void RegularDatingController::onExitConversationEnd() {
    // Drops the waits for the NPC to come online and for popups to close, which would otherwise
    // activate the NPC after the player has left.
    removeAllObservers();
    if (activeNPCState_ && activeNPCState_->readingBonusScene) return;
    // A due rating popup takes precedence over the ad, so the player doesn't get both on the way
    // out.
    if (GameScene::get().conversationCompleted && !AppRatingController::get().shouldShowAppRatePopup()) {
        showInterstitialIfPossible(InterstitialPlacement::ConversationExit);
    }
}
