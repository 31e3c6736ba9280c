#pragma once

#include <semaphore>

#include "Base/threads/Job.h"

/// Holds a worker inside a job until it is opened.
class Gate {
public:
    Job job() {
        return [this] {
            reached_.release();
            open_.acquire();
        };
    }
    /// Blocks until a worker has come to the gate.
    void awaitWorker() { reached_.acquire(); }
    /// Whether a worker has come to the gate since the last time that this said so.
    bool isReached() { return reached_.try_acquire(); }
    /// Lets one worker through.
    void open() { open_.release(); }

private:
    std::counting_semaphore<> reached_{0}, open_{0};
};
