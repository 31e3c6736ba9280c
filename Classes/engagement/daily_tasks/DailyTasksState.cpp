/*
 * Keeps the saved batch by task id, with its number and time. The controller clears it first and
 * then adds the new tasks one by one.
 */
#include "engagement/daily_tasks/DailyTasksState.h"

#include "Base/saving/FieldList.h"
#include "engagement/daily_tasks/DailyTask.h"

namespace {

const FactoryRegister<DailyTasksState> kRegistration("DailyTasksState");

}  // namespace

DailyTasksState::DailyTasksState() = default;

DailyTasksState::~DailyTasksState() = default;

void DailyTasksState::addActiveTask(int taskId) {
    // The new task is made even when the id is already there; it is then left to the autorelease,
    // without ever observing.
    const auto [task, added] = activeTasks.try_emplace(taskId, DailyTask::create(taskId));
    if (added) task->second->addObservers();
}

void DailyTasksState::clearActiveTasks() {
    activeTasks.clear();
    ++currentBatchNumber;
}

void DailyTasksState::listFields(FieldList& field) {
    field("activeTasks", activeTasks);
    field("currentBatchNumber", currentBatchNumber);
    field("lastBatchGeneratedTimestamp", lastBatchGeneratedTimestamp);
}
