/*
 * Packs the caller's time and task ids into server requests: one lists the whole batch, the other
 * names a single collected task. Neither handles a reply here.
 */
#include "engagement/daily_tasks/QRSDailyTasks.h"

#include "Base/server/QRSManager.h"

void QRSDailyTasks::updateActiveTasks(double now, const std::vector<int>& taskIds) {
    QRSManager::get().sendRequest(
        RequestType::DailyTasksUpdated,
        {{"timestamp", now}, {"taskIds", engine::ValueVector(taskIds.begin(), taskIds.end())}});
}

void QRSDailyTasks::collectReward(double now, int taskId) {
    QRSManager::get().sendRequest(RequestType::DailyTaskRewardCollected, {{"timestamp", now}, {"taskId", taskId}});
}
