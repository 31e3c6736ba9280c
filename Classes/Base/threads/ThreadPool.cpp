/*
 * Spreads jobs over threads that each have their own queue, and passes clear, stop and wait on to
 * them one by one.
 */
#include "Base/threads/ThreadPool.h"

#include <algorithm>
#include <limits>

// A Thread can be neither copied nor moved, so the vector gets its final size here and must not
// grow.
ThreadPool::ThreadPool(std::vector<std::size_t> reserved, std::size_t count)
    : reserved_(std::move(reserved)), workers_(reserved_.size() + count) {}

std::size_t ThreadPool::addJob(Job job, std::size_t index) {
    // kAnyWorker, -1 turned into the largest std::size_t, ends up here as well.
    if (index >= workers_.size()) index = getNextAvailableWorkerIndex();
    workers_.at(index).addJob(std::move(job));
    return index;
}

std::size_t ThreadPool::getNextAvailableWorkerIndex() const {
    std::size_t best = 0;
    std::size_t fewestJobs = std::numeric_limits<std::size_t>::max();
    for (std::size_t index = 0; index < workers_.size(); ++index) {
        if (std::ranges::count(reserved_, index) > 0) continue;
        // The strict comparison keeps the first of equals: with 2, 1 and 1 jobs on workers 2, 3
        // and 4, worker 3 wins.
        if (const std::size_t jobs = workers_[index].getJobCount(); jobs < fewestJobs) {
            best = index;
            fewestJobs = jobs;
        }
    }
    return best;
}

bool ThreadPool::isIdle() const {
    return std::ranges::all_of(workers_, [](const Thread& worker) { return worker.getJobCount() == 0; });
}

void ThreadPool::clear() {
    for (Thread& worker : workers_) worker.clear();
}

void ThreadPool::stop() {
    for (Thread& worker : workers_) worker.stop();
}

void ThreadPool::wait() {
    for (Thread& worker : workers_) worker.wait();
}

void ThreadPool::waitFor(std::size_t index) {
    if (index < workers_.size()) workers_[index].wait();
}
