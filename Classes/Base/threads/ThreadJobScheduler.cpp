/*
 * Queues main-thread jobs with the name as tag and this object as owner, and keeps the names that
 * still wait in pendingJobs_.
 */
#include "Base/threads/ThreadJobScheduler.h"

#include "Base/threads/ThreadController.h"

// Queued wrappers hold a bare this, so they must leave the queue before the object goes.
ThreadJobScheduler::~ThreadJobScheduler() {
    unscheduleAllThreadJobs();
}

void ThreadJobScheduler::scheduleThreadJob(std::string_view name, Job job, double serverTime) {
    pendingJobs_.insert(name);
    if (!ThreadController::exists()) return;

    // Nothing here is touched after the job, which may therefore schedule its name again.
    auto forgetAndRun = [this, name = std::string(name), job = std::move(job)] {
        pendingJobs_.erase(name);
        job();
    };
    ThreadController::get().runAtTimestamp(std::move(forgetAndRun), serverTime, name, this);
}

// Cancelling comes last in these two: a job may be what keeps this object alive.

void ThreadJobScheduler::unscheduleThreadJob(std::string_view name) {
    pendingJobs_.erase(name);
    if (ThreadController::exists()) ThreadController::get().cancelJobsOf(this, name);
}

void ThreadJobScheduler::unscheduleAllThreadJobs() {
    pendingJobs_.clear();
    if (ThreadController::exists()) ThreadController::get().cancelJobsOf(this);
}
