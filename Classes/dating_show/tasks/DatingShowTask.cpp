/*
 * Keeps one task's count and its two flags, and looks the amount and the gem reward up in the
 * profile by taskId. The flags mark separate moments: the count reaching the amount, and the
 * reward being collected.
 */
#include "dating_show/tasks/DatingShowTask.h"

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/tasks/DatingShowTaskProfile.h"
#include "store/rewards/RewardData.h"

namespace {

const FactoryRegister<DatingShowTask> registration("DatingShowTask");

}  // namespace

DatingShowTask* DatingShowTask::create(int taskId) {
    auto* task = new DatingShowTask();
    task->taskId = taskId;
    // A caller that keeps the task must retain it.
    task->autorelease();
    return task;
}

const DatingShowTaskProfile* DatingShowTask::getProfile() const {
    return GameProfile::get().getProfile(taskId, tables::kDatingShowTasks);
}

int DatingShowTask::getNeeded() const {
    const DatingShowTaskProfile* profile = getProfile();
    return profile ? profile->amount : 0;
}

void DatingShowTask::eventProcessedSuccesfully() {
    // Further events after completion stop here, and the flag is saved, so a reloaded task does
    // not notify again.
    if (taskCompletedHandled || currentCount < getNeeded()) return;
    taskCompletedHandled = true;
    DatingShowController::get().handleTaskCompletedInGameNotification();
}

void DatingShowTask::onCollect() {
    removeObservers();
    taskFinished = true;
}

RewardData DatingShowTask::getRewardData() const {
    const DatingShowTaskProfile* profile = getProfile();
    return {RewardType::Gems, profile ? profile->rewardGems : 0};
}

void DatingShowTask::listFields(FieldList& field) {
    // Only the id and the progress are saved; amount and reward come from the profile.
    field("taskId", taskId);
    field("currentCount", currentCount);
    field("taskCompletedHandled", taskCompletedHandled);
    field("taskFinished", taskFinished);
}
