/*
 * Entering a conversation makes its state the current one, builds a StoryEngine or brings the
 * existing one back on screen, then saves, restores the sound, reports the entry and finally
 * starts the engine. While the story runs, executed instructions and the camera's position are
 * written into that same state, and the next entry reads them back. The methods share
 * conversationState_: the queries and recorders fall back to a default or do nothing without it,
 * while zoomIn() and zoomOut() may be called only when a conversation is current.
 */
#include "story/conversation/ConversationController.h"

#include <utility>

#include "Base/hud/HudLayer.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "custom_dates/control/CustomDateController.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/notifications/NotificationController.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/model/Model.h"
#include "shell/state/SaveGameController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// The menu is detached first because a resumed one may still hang under an earlier parent, and it
// is shown explicitly in case it was hidden there.
void putOnScreen(ConversationMenu& menu) {
    menu.removeFromParent();
    HudLayer::get().getStoryNode().addChild(&menu);
    menu.setVisible(true);
}

}  // namespace

ConversationController::ConversationController() = default;
ConversationController::~ConversationController() = default;

void ConversationController::startOrResumeConversation(ConversationState& state, int readingId,
                                                       std::optional<int> npcId) {
    IosFunctions::setCustomCrashlyticsLog("ConversationController::startConversationWithNotes conversationId " +
                                          std::to_string(state.conversationId));
    EngagementCampaignsController::get().cancelShowingLevelUpMenu();
    // This comes before the calls below so that whatever they trigger already finds this
    // conversation through getEngine() and getConversationId().
    setConversationState(&state);

    auto& reader = StoryReadingController::get();
    // An engine without a menu does not count as resumable: it is replaced by a new one, and the
    // interstitial is shown as on a first entry.
    const bool resuming = state.getEngine() && state.getEngine()->getMenu();
    reader.prepareForConversationEnter(readingId, resuming, state);
    if (!resuming) reader.showConversationEnterInterstitial();
    StoryEngine* story = resuming ? resumeStoryEngine(state) : createNewStoryEngine(state);
    story->getMenu()->onStartConversation();
    SaveGameController::get().save();
    restoreSound(state);

    const double now = QRSTime::currentTimeServer();
    // The exchange hands over the loading time and zeroes it in one step, so it counts for one
    // entry only: 850 is reported now, and the next entry reports 0 unless a new time is set.
    reader.reportConversationEnteredAndUpdateNPC(now, state, readingId, std::exchange(storyLoadingMilliseconds, 0));
    // Skipped when no id was given or no NPC has it. The timestamp is the same `now` as in the
    // report, so the two agree.
    if (NPCState* npc = npcId ? NPCState::get(*npcId) : nullptr) NPCInteracted(*npc, now);
    // Started last, when the menu is on screen and the sound, the save and the entry report have
    // been dealt with.
    story->start();
}

// The state holds the new engine before its menu is touched. The menu is dereferenced at once, so
// a new engine must come with one.
StoryEngine* ConversationController::createNewStoryEngine(ConversationState& state) {
    state.setEngine(StoryEngine::create());
    putOnScreen(*state.getEngine()->getMenu());
    return state.getEngine();
}

// Relies on the caller having checked that both the engine and its menu exist. The camera is put
// back before the menu resumes, and is left alone when there is no game layer. A texting menu
// needs one more call, which an ordinary conversation menu does not have.
StoryEngine* ConversationController::resumeStoryEngine(ConversationState& state) {
    if (GameLayer* place = GameScene::get().getGameLayer()) restoreCamera(state, *place);
    StoryEngine* story = state.getEngine();
    ConversationMenu& menu = *story->getMenu();
    putOnScreen(menu);
    menu.resumeConversationMenu();
    story->setConversation();
    menu.setEngine(story);
    if (auto* thread = dynamic_cast<TextingMenu*>(&menu)) thread->onChatStarted();
    return story;
}

void ConversationController::restoreCamera(ConversationState& state, GameLayer& place) {
    // A scale of 0 means that no camera was ever recorded, so the place keeps its present scale
    // and position.
    if (state.layerScale > 0) {
        // A positive old scale means that the story was left while zoomed in. The place's present
        // scale then replaces the recorded one as the scale to zoom out to, as it may differ from
        // that of the last visit: recorded 1 and zoomed 2, with the place now at 1.2, gives a base
        // of 1.2 and a scale of 2.
        if (state.layerOldScale > 0) {
            place.baseScale = state.layerOldScale = place.getScale();
            place.setScale(state.layerScale);
        }
        // The horizontal offset is converted to the scale now in force: -300 recorded at scale 1
        // becomes -360 at 1.2. After a restored zoom the two scales are equal and x stays as it
        // was. The vertical offset is not converted.
        const Vec2 position{state.layerPosition.x * place.getScale() / state.layerScale, state.layerPosition.y};
        place.setPosition(place.adjustPositionForLayer(position, /*center=*/false, /*clamp=*/true));
    }
    if (Model* player = place.getPlayerModel()) {
        player->setPosition(state.playerPosition);
        player->setVisible(false);
    } else {
        IosFunctions::setCustomCrashlyticsLog("Player model on Game Layer is null. Place ID :  " +
                                              std::to_string(state.placeId));
    }
    place.preZoomPosition = state.layerOldPosition;
}

void ConversationController::restoreSound(const ConversationState& state) {
    // Without recorded states the switch is not set either.
    if (state.wwiseStates.empty()) return;
    // A story may set states and never a switch, as a date does when its look is chosen: there is none to set again,
    // and an empty one would name a sound bank ".bnk".
    if (!state.wwiseSwitchName.empty()) WwiseWrapper::get().setSwitch(state.wwiseSwitchGroup, state.wwiseSwitchName);
    for (const auto& [group, name] : state.wwiseStates) WwiseWrapper::get().setState(group, name);
}

StoryEngine* ConversationController::getEngine() const {
    return conversationState_ ? conversationState_->getEngine() : nullptr;
}

int ConversationController::getConversationId() const {
    return conversationState_ ? conversationState_->conversationId : -1;
}

void ConversationController::setConversationState(ConversationState* state) {
    conversationState_ = state;
}

void ConversationController::clearInstructions() {
    if (auto* profile = conversationState_ ? conversationState_->getProfile() : nullptr) profile->clearInstructions();
}

// The index is recorded even when `count` is unusable; a count below 1 only skips the percentage
// and its division. The notification goes out once per state object, on reaching the threshold:
// with a threshold of 75, index 44 of 60 is 73.3 and stays silent, while 45 is exactly 75 and
// posts.
void ConversationController::instructionExecuted(int index, int count) {
    if (!conversationState_) return;
    conversationState_->instructionsIndices.push_back(index);
    if (count < 1 || conversationState_->thresholdNotificationPosted) return;
    const int threshold =
        intForKey(NotificationController::getNewNotificationsParameters(), "storyNotificationThresholdPercentage");
    if (index * 100.0 / count < threshold) return;
    conversationState_->thresholdNotificationPosted = true;
    postNotification("storyNotificationThresholdReached");
}

// Without a place or a current conversation the last record stays untouched, and so does the
// player's position when the place has no player model.
void ConversationController::changeGameLayerData() {
    const GameLayer* place = GameScene::exists() ? GameScene::get().getGameLayer() : nullptr;
    if (!place || !conversationState_) return;
    conversationState_->placeId = place->getPlaceId();
    conversationState_->layerPosition = place->getPosition();
    conversationState_->layerScale = place->getScale();
    if (const Model* player = place->getPlayerModel()) conversationState_->playerPosition = player->getPosition();
}

void ConversationController::sceneChanged() {
    changeGameLayerData();
    if (conversationState_) ++conversationState_->scenesChange;
}

// The positive scale stored here is what tells restoreCamera() that a zoom is in force; zoomOut()
// sets it back to 0.
void ConversationController::zoomIn(float scaleBefore, Vec2 positionBefore) {
    conversationState_->layerOldScale = scaleBefore;
    conversationState_->layerOldPosition = positionBefore;
}

void ConversationController::zoomOut() {
    conversationState_->layerOldScale = 0;
}

void ConversationController::refreshState() {
    const StoryEngine* story = getEngine();
    if (!story || !story->getMenu()) return;
    changeGameLayerData();
    story->getMenu()->saveMenu();
}

// The time is stamped before the auto-unmatch controller is told, so the NPC's state is already up
// to date when it reacts.
void ConversationController::NPCInteracted(NPCState& npc, double time) {
    npc.lastInteractTimestamp = time;
    AutoUnmatchController::get().onNPCInteractedOrUnmatched(npc.getNPCId());
}

void ConversationController::onLovePointsCollected(int points) {
    CustomDateController::get().onLovePointsCollected(points);
    FanGiftsController::get().onLovePointsCollected(points);
}
