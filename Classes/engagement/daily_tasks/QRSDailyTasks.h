#pragma once

#include <vector>

#include "engine/core/Ref.h"

/// Tells the server about daily tasks.
class QRSDailyTasks : public engine::Ref {
public:
    static QRSDailyTasks& get();

    /// The ids of the batch, at every game start and whenever the feature starts.
    void updateActiveTasks(double now, const std::vector<int>& taskIds);
    void collectReward(double now, int taskId);
};
