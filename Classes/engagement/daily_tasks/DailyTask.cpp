/*
 * Ties a saved task id to its content record: the amount needed and the gems paid are looked up by
 * id each time, and only the id, the count and two flags are saved.
 */
#include "engagement/daily_tasks/DailyTask.h"

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "store/rewards/GameResource.h"

namespace {

const FactoryRegister<DailyTask> kRegistration("DailyTask");

}  // namespace

DailyTask* DailyTask::create(int taskId) {
    auto* task = engine::makeAutoreleased<DailyTask>();
    task->taskId = taskId;
    return task;
}

void DailyTask::listFields(FieldList& field) {
    field("taskId", taskId);
    field("currentCount", currentCount);
    field("taskCompletedHandled", taskCompletedHandled);
    field("taskFinished", taskFinished);
}

void DailyTask::eventProcessedSuccesfully() {
    // The flag is set once and stays: with an amount of 5, the event that brings the count to 5 or
    // past it sets it, and later ones change nothing.
    if (!taskCompletedHandled && currentCount >= getNeeded()) taskCompletedHandled = true;
}

int DailyTask::getNeeded() const {
    const DailyTaskProfile* profile = getProfile();
    // Without a record the need is 0, so a task at count 0 reads as complete and pays 0 gems.
    return profile ? profile->amount : 0;
}

const DailyTaskProfile* DailyTask::getProfile() const {
    return GameProfile::get().getProfile(taskId, tables::kDailyTasks);
}

std::shared_ptr<GameResource> DailyTask::getRewardData() const {
    const DailyTaskProfile* profile = getProfile();
    return GameResource::determineAndCreateResource({{"type", "gems"}, {"amount", profile ? profile->rewardGems : 0}});
}

void DailyTask::onCollect() {
    removeObservers();
    taskFinished = true;
}
