#pragma once

#include <string_view>

#include "Base/threads/Job.h"
#include "Base/threads/PendingNames.h"

/// Gives an object named jobs that run on the main thread at a server time, however long the app was away. The names
/// are the object's own, and its jobs are cancelled with it.
class ThreadJobScheduler {
public:
    ThreadJobScheduler() = default;
    ThreadJobScheduler(const ThreadJobScheduler&) = delete;
    ThreadJobScheduler& operator=(const ThreadJobScheduler&) = delete;
    virtual ~ThreadJobScheduler();

    /// A name that is pending gets a second job beside the first: unschedule it to have one.
    void scheduleThreadJob(std::string_view name, Job job, double serverTime);
    void unscheduleThreadJob(std::string_view name);
    void unscheduleAllThreadJobs();

    /// False from the moment that the first job of the name starts.
    bool isThreadJobScheduled(std::string_view name) const { return pendingJobs_.contains(name); }

private:
    PendingNames pendingJobs_;
};
