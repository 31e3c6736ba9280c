#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "Base/threads/Job.h"
#include "engine/core/Service.h"

class MainThreadQueue;
class ThreadPool;

/// The reserved workers, which run only the jobs that are addressed to them.
inline constexpr std::size_t kDownloadWorker = 0;
inline constexpr std::size_t kLoadingWorker = 1;

/// The tag of socket callbacks, the only main-thread jobs that run while the app is in the background.
inline constexpr std::string_view kWebSocketTag = "websocket";

/// All game logic runs on the main (GL) thread. Slow work goes to a worker, and its result comes back as a
/// main-thread job. Every operation but `glThreadLoop` may be called from any thread.
class ThreadController : public engine::Service<ThreadController> {
public:
    ThreadController();
    ~ThreadController();

    /// Runs the job on the next frame.
    void runOnGLThread(Job job, std::string_view tag = {});
    /// Runs the job on the first frame after that server time.
    void runAtTimestamp(Job job, double serverTime, std::string_view tag = {}, const void* owner = nullptr);
    void runOnThread(std::size_t worker, Job job);
    /// Runs the job on the least busy worker that is not reserved.
    void runInBackground(Job job);

    // A cancelled main-thread job never runs, even if it was due in the frame that cancels it.
    void cancelJobsWithTag(std::string_view tag);
    void cancelJobsOf(const void* owner, std::string_view tag);
    void cancelJobsOf(const void* owner);

    /// Drops the main-thread jobs, and the workers' jobs behind the ones that they are running.
    void clear();
    void stop();
    void wait();
    void waitForThread(std::size_t worker);

    /// True when no worker has a job, running or waiting.
    bool areWorkersIdle() const;
    /// True when the next frame has a main-thread job to run.
    bool hasDueJobs() const;

    /// Runs the main-thread jobs that are due; when tags are given, only theirs. Jobs that these add wait a frame.
    void glThreadLoop(float frameTime, const std::vector<std::string_view>& tags = {});

private:
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<ThreadPool> workers_;  // Last: running jobs still post results while the workers are joined.
};

// The same on the application's controller. They do nothing while there is none.
void runOnGLThread(Job job, std::string_view tag = {});
void runAtTimestamp(Job job, double serverTime, std::string_view tag = {});
void runOnThread(std::size_t worker, Job job);
void runInBackground(Job job);
void waitForThread(std::size_t worker);
void cancelJobsWithTag(std::string_view tag);
