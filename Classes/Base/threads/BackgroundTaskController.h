#pragma once

#include <set>

#include "engine/core/Service.h"

/// Counts the work that must finish after the app has gone to the background, such as saying goodbye to the server.
/// The Java side keeps ticking the game for as long as there is any.
class BackgroundTaskController : public engine::Service<BackgroundTaskController> {
public:
    /// Returns the task's id, which is never given out again.
    int startBackgroundTask() { return *runningTasks_.insert(++lastTaskId_).first; }
    void endBackgroundTask(int id) { runningTasks_.erase(id); }
    void endAllTasks() { runningTasks_.clear(); }
    int getNumOfBgTasks() const { return static_cast<int>(runningTasks_.size()); }

private:
    std::set<int> runningTasks_;
    int lastTaskId_ = 0;
};
