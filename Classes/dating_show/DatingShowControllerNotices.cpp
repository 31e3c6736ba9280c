// What the show tells the player outside its screens: the popup at its end, the notices of an opened chapter and a
// completed task, the mini-games tab's badge; and the show's tasks.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/QRSDatingShow.h"
#include "dating_show/entry/DatingShowEventEndedPopup.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "dating_show/tasks/DatingShowTask.h"
#include "dating_show/tasks/DatingShowTaskProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/notifications/InGameNotificationController.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"

namespace {

bool isInStory() {
    return GameScene::get().getStoryState() != StoryState::MainMenu;
}

}  // namespace

// inStory changes only the place written to analytics, not the popup. If no popup can be created,
// onClose is not called, so callers must not count on it running.
void DatingShowController::showEventEndedPopup(std::function<void()> onClose, bool inStory) {
    auto* popup = DatingShowEventEndedPopup::create();
    if (!popup) return;
    popup->setCloseCallback(std::move(onClose));
    AnalyticsController::datingShowPopupShown("DatingShowEnd", inStory ? "Conversation in Progress" : "In Feature");
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
}

void DatingShowController::showNotificationIfNeeded() {
    // A bought offer opens every chapter, so single unlocks are no news. In a story the notice is
    // held back without touching the noticed index, so a later call from the main menu can still
    // show it.
    if (!featureRunning || isOfferBoughtForCurrentEvent() || isInStory()) return;
    const DatingShowStoryState* story = storyState();
    if (!story) return;
    // Held by reference, so the assignment below updates the stored UI state. With 1 noticed and 3
    // unlocked, the player gets one notice, for chapter 3, and the next call shows none.
    int& noticed = DatingShowUIState::get().lastNoticedUnlockedConversationIndex;
    if (story->lastUnlockedConversationIndex <= noticed) return;
    noticed = story->lastUnlockedConversationIndex;
    InGameNotificationController::get().datingShowConversationUnlocked(noticed);
}

void DatingShowController::handleTaskCompletedInGameNotification() {
    // If the notice cannot be shown now, the flag stays set so that it can be tried again later.
    taskCompletedNotificationPending = !showTaskNotificationIfNeeded(true);
}

// The result says whether the notice was shown. The pending flag is cleared only in that case; a
// refusal leaves it as it was.
bool DatingShowController::showTaskNotificationIfNeeded(bool pending) {
    if (!pending || !featureRunning || isInStory()) return false;
    taskCompletedNotificationPending = false;
    InGameNotificationController::get().datingShowTaskCompleted();
    return true;
}

// A chapter in progress always earns the badge while the show runs. Otherwise the active chapter
// must be open and newer than the last one the badge was seen for: active 2, unlocked 2 and seen 1
// show it, and seeing it raises 1 to 2 and hides it.
bool DatingShowController::shouldShowNotificator() const {
    const DatingShowStoryState* story = storyState();
    if (!featureRunning || !story) return false;
    if (story->activeConversationState) return true;
    const int active = story->activeConversationIndex;
    return active <= story->lastUnlockedConversationIndex &&
           DatingShowUIState::get().lastNotificatorConversationIndex < active;
}

void DatingShowController::onMiniGameTabNotificatorSeen() {
    int& seen = DatingShowUIState::get().lastNotificatorConversationIndex;
    // Taking the maximum keeps the seen index from falling when a replay moves the active chapter
    // back, so old chapters do not bring the badge back.
    seen = std::max(seen, activeIndex());
}

// Tasks

void DatingShowController::loadTasks(int showId, const std::vector<int>& taskIds) {
    DatingShowState& state = DatingShowState::get();
    for (const int id : taskIds) {
        // Ids without a profile in the task table are skipped, so no task is created for them.
        if (!GameProfile::get().getProfile(id, tables::kDatingShowTasks)) continue;
        // A task already in the state is reused, which keeps its progress; a new one is made only
        // the first time. Finished tasks get no observers, as they have nothing left to count.
        DatingShowTask* task = state.getDatingShowTaskWithIdForShow(showId, id);
        if (!task) {
            task = DatingShowTask::create(id);
            state.addDatingShowTask(showId, task);
        }
        if (!task->isFinished()) task->addObservers();
    }
}

// Counterpart of loadTasks. It goes through every stored task of the show, finished ones included,
// and leaves the tasks themselves in the state.
void DatingShowController::unloadTasks(int showId) {
    if (DatingShowState::Tasks* tasks = DatingShowState::get().getAllDatingShowTasksForShow(showId)) {
        for (auto& [id, task] : *tasks) task->removeObservers();
    }
}

bool DatingShowController::collectReward(int showId, DatingShowTask* task) {
    // Refuses a missing task, a finished one and one short of its goal: 4 of 5 returns false, 5 of
    // 5 goes on.
    if (!task || task->isFinished() || task->currentCount < task->getNeeded()) return false;
    const PendingReward pending = PendingRewardController::get().addPendingReward(task->getRewardData());
    // A reward amount below 1 gets no collect popup, yet the task is still collected and reported.
    if (pending.reward.amount >= 1)
        HudLayer::get().showCollectPopup(AnimatedGift::create(pending, false), Show::AtOnce);
    task->onCollect();
    QRSDatingShow::get().taskRewardCollected(QRSTime::currentTimeServer(), showId, task->taskId);
    return true;
}
