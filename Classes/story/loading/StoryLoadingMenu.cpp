/*
 * Waits for a conversation's download, measures how long that took with the app in front, and then
 * starts the conversation. start sets the clock and asks for the download; leaving the app and
 * coming back pause and resume the clock. downloadFinished passes the total to
 * ConversationController before the conversation is activated.
 */
#include "story/loading/StoryLoadingMenu.h"

#include "Base/app/BaseApp.h"
#include "Base/events/SystemEvents.h"
#include "engine/core/Clock.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "story/conversation/ConversationController.h"
#include "story/dating/RegularDateDownloadController.h"
#include "story/dating/StoryReadingController.h"

using namespace engine;

StoryLoadingMenu* StoryLoadingMenu::create(const NPCProfile& npc, int conversationId, int index) {
    return createObjectFunction<StoryLoadingMenu>(npc, conversationId, index);
}

bool StoryLoadingMenu::init(const NPCProfile& npc, int conversationId, int index) {
    if (!BaseLoadingMenu::init(npc)) return false;
    conversationId_ = conversationId;
    index_ = index;
    // Comes after the ids are stored, because a restored connection calls start, which uses them.
    setObservers();
    return true;
}

void StoryLoadingMenu::setObservers() {
    addObserver(kNotificationAppExit, &StoryLoadingMenu::pauseLoading);
    addObserver(kNotificationAppWillEnterForeground, &StoryLoadingMenu::continueLoading);
    observeDownload();
}

void StoryLoadingMenu::onEnter() {
    BaseLoadingMenu::onEnter();
    AnalyticsController::conversationLoadingViewed(*npc_);
}

void StoryLoadingMenu::start() {
    continueLoading();
    RegularDateDownloadController::get().startConversationDownloading(conversationId_, npc_->profileId, index_);
}

void StoryLoadingMenu::pauseLoading() {
    // Adds the span since the last continueLoading. Started at 10.0 s and left at 12.5 s it adds
    // 2500; back at 60.0 s and finished at 61.0 s it adds 1000, so the total is 3500.
    loadingMilliseconds_ += static_cast<int>((Clock::monotonic() - runningSince_) * 1000);
}

void StoryLoadingMenu::continueLoading() {
    runningSince_ = Clock::monotonic();
}

void StoryLoadingMenu::downloadFinished() {
    // Returning here leaves the total as pauseLoading set it when the app was left.
    if (BaseApp::get().isInBackground) return;
    pauseLoading();
    ConversationController::get().storyLoadingMilliseconds = loadingMilliseconds_;
    startConversationAndExitMenu();
}

void StoryLoadingMenu::startConversationAndExitMenu() {
    removeAllObservers();
    // The screen closes only if the conversation was activated.
    if (StoryReadingController::get().activateConversation(npc_->profileId, conversationId_)) exitMenu();
}
