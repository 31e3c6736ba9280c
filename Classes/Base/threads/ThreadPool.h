#pragma once

#include <cstddef>
#include <vector>

#include "Base/threads/Thread.h"

/// A fixed row of workers. A reserved one is never picked for a job: it runs only what is addressed to its index.
class ThreadPool {
public:
    static constexpr std::size_t kAnyWorker = -1;

    /// Starts the reserved workers and `count` more.
    ThreadPool(std::vector<std::size_t> reserved, std::size_t count);

    /// An index past the last worker stands for the next available one. Returns the index that got the job.
    std::size_t addJob(Job job, std::size_t index = kAnyWorker);
    /// The first of the least busy workers that are not reserved; 0 when all are reserved.
    std::size_t getNextAvailableWorkerIndex() const;
    bool isIdle() const;

    void clear();
    void stop();
    void wait();
    void waitFor(std::size_t index);

private:
    std::vector<std::size_t> reserved_;
    std::vector<Thread> workers_;
};
