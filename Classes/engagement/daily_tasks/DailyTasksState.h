#pragma once

#include <map>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"

class DailyTask;

/// Today's batch of tasks and how far they have come. The tasks of a saved game count only once
/// `DailyTasksController::updateActiveTasks` has them observe again.
class DailyTasksState : public Saved<> {
public:
    static DailyTasksState& get();

    DailyTasksState();
    ~DailyTasksState() override;

    /// Starts the task counting. A task that is there already stays as it is.
    void addActiveTask(int taskId);
    /// Drops the batch, and counts a new one.
    void clearActiveTasks();

    void listFields(FieldList& field) override;

    /// By task id.
    std::map<int, engine::AutoManagedPtr<DailyTask>> activeTasks;
    /// How many batches have been made.
    int currentBatchNumber = 0;
    /// Server time.
    double lastBatchGeneratedTimestamp = 0;
};
