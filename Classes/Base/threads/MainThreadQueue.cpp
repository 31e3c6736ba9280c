/*
 * Keeps numbered jobs in a list behind a mutex, from which a pass takes one match after another
 * until none is left.
 */
#include "Base/threads/MainThreadQueue.h"

#include <algorithm>
#include <utility>

void MainThreadQueue::add(Entry entry) {
    // An empty job must not get in, because run() takes an empty result from takeFirst() as the
    // end of its pass.
    if (!entry.job) return;
    const std::lock_guard lock(mutex_);
    entry.number = ++lastNumber_;
    entries_.push_back(std::move(entry));
}

void MainThreadQueue::cancel(const Filter& filter) {
    std::list<Entry> cancelled;  // Outlives the lock.
    const std::lock_guard lock(mutex_);
    for (auto next = entries_.begin(); next != entries_.end();) {
        const auto entry = next++;
        // Splicing moves the node without destroying its job, and next has already stepped past
        // it.
        if (filter(*entry)) cancelled.splice(cancelled.end(), entries_, entry);
    }
}

bool MainThreadQueue::has(const Filter& filter) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(entries_, std::cref(filter));
}

void MainThreadQueue::run(const Filter& filter) {
    std::unique_lock lock(mutex_);
    // Fixes the end of the pass: with last at 7, a job that adds number 8 leaves it for the next
    // run().
    const Filter inThisPass = [&filter, last = lastNumber_](const Entry& entry) {
        return entry.number <= last && filter(entry);
    };
    lock.unlock();

    // Each job stays in the queue until its turn, so that the ones before it can still cancel it.
    while (const Job job = takeFirst(inThisPass)) job();
}

Job MainThreadQueue::takeFirst(const Filter& filter) {
    const std::lock_guard lock(mutex_);
    const auto entry = std::ranges::find_if(entries_, std::cref(filter));
    if (entry == entries_.end()) return nullptr;

    Job job = std::move(entry->job);
    entries_.erase(entry);
    return job;
}
