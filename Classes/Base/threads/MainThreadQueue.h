#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>

#include "Base/threads/Job.h"

/// The jobs that wait for the main thread. No job runs or is destroyed under the lock, so a job, and the destructor of
/// anything that it holds, may add and cancel others.
class MainThreadQueue {
public:
    struct Entry {
        bool isDue(double now) const { return serverTime == 0 || serverTime < now; }

        Job job;
        double serverTime;  ///< 0 for at once.
        std::string tag;
        const void* owner;
        std::uint64_t number = 0;  ///< Rises with each job that is added.
    };
    using Filter = std::function<bool(const Entry&)>;

    void add(Entry entry);
    void cancel(const Filter& filter);
    bool has(const Filter& filter) const;

    /// Runs, in order, the jobs that pass the filter and were there when it was called.
    void run(const Filter& filter);

private:
    Job takeFirst(const Filter& filter);

    mutable std::mutex mutex_;
    std::list<Entry> entries_;
    std::uint64_t lastNumber_ = 0;
};
