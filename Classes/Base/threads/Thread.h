#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Base/threads/Job.h"

/// One worker: runs its jobs one after another, in the order in which they came.
class Thread {
public:
    Thread();
    /// Waits for the running job; those behind it never run.
    ~Thread();

    void addJob(Job job);
    /// Counts the job that is running.
    std::size_t getJobCount() const;

    /// Lets the first job finish, and then drops all others, also those added in the meantime.
    void clear();
    /// Ends the worker once its running job has finished.
    void stop();
    /// Blocks until there are no jobs left or the worker has ended.
    void wait();

private:
    void loop();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;  ///< The running job keeps its place at the front.
    bool running_ = true;
    bool ended_ = false;
    bool clearRequested_ = false;
    std::thread thread_;
};
