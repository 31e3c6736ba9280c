#include "Base/threads/Thread.h"

#include <utility>

Thread::Thread() : thread_(&Thread::loop, this) {}

Thread::~Thread() {
    stop();
    thread_.join();
}

void Thread::addJob(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

std::size_t Thread::getJobCount() const {
    const std::lock_guard lock(mutex_);
    return jobs_.size();
}

void Thread::clear() {
    const std::lock_guard lock(mutex_);
    if (!jobs_.empty()) clearRequested_ = true;
}

void Thread::stop() {
    const std::lock_guard lock(mutex_);
    running_ = false;
    changed_.notify_all();
}

void Thread::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() || ended_; });
}

// Jobs are destroyed, as they are run, without the lock and while the worker still counts as busy: the destructor of
// something that a job holds may add another, and whoever waits for the worker is also waiting for that.
void Thread::loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !jobs_.empty() || !running_; });
        if (!running_) break;

        Job job = std::move(jobs_.front());
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();

        while (std::exchange(clearRequested_, false)) {
            std::deque<Job> dropped = std::exchange(jobs_, std::deque<Job>(1));
            lock.unlock();
            dropped.clear();
            lock.lock();
        }
        jobs_.pop_front();
        changed_.notify_all();
    }
    ended_ = true;
    changed_.notify_all();
}
