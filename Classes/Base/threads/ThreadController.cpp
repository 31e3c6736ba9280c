/*
 * Routes work between a queue that glThreadLoop() empties of due jobs and a pool of workers.
 * Queued jobs carry a server time, a tag and an owner, and the methods that cancel, query or run
 * them differ mainly in the filter they pass. The free functions at the end forward to the
 * service's instance while there is one.
 */
#include "Base/threads/ThreadController.h"

#include <algorithm>

#include "Base/server/QRSTime.h"
#include "Base/threads/MainThreadQueue.h"
#include "Base/threads/ThreadPool.h"

using Entry = MainThreadQueue::Entry;

// With 8 hardware threads the pool has 10 workers: 0 and 1 are reserved, and 2 to 9 share the
// background jobs.
ThreadController::ThreadController()
    : mainThread_(std::make_unique<MainThreadQueue>()),
      workers_(std::make_unique<ThreadPool>(std::vector{kDownloadWorker, kLoadingWorker},
                                            std::thread::hardware_concurrency())) {}

// Stopping first means that wait() lasts no longer than the jobs now running. Results that these
// still post are dropped by clear().
ThreadController::~ThreadController() {
    stop();
    wait();
    clear();
}

void ThreadController::runOnGLThread(Job job, std::string_view tag) {
    runAtTimestamp(std::move(job), 0, tag);
}

void ThreadController::runAtTimestamp(Job job, double serverTime, std::string_view tag, const void* owner) {
    mainThread_->add({std::move(job), serverTime, std::string(tag), owner});
}

void ThreadController::runOnThread(std::size_t worker, Job job) {
    workers_->addJob(std::move(job), worker);
}

void ThreadController::runInBackground(Job job) {
    workers_->addJob(std::move(job));
}

void ThreadController::cancelJobsWithTag(std::string_view tag) {
    mainThread_->cancel([&](const Entry& entry) { return entry.tag == tag; });
}

void ThreadController::cancelJobsOf(const void* owner, std::string_view tag) {
    // Owners may use the same tag for different jobs, so both have to match.
    mainThread_->cancel([&](const Entry& entry) { return entry.owner == owner && entry.tag == tag; });
}

void ThreadController::cancelJobsOf(const void* owner) {
    mainThread_->cancel([&](const Entry& entry) { return entry.owner == owner; });
}

void ThreadController::clear() {
    mainThread_->cancel([](const Entry&) { return true; });
    workers_->clear();
}

void ThreadController::stop() {
    workers_->stop();
}

void ThreadController::wait() {
    workers_->wait();
}

// A job must not wait for its own worker: it counts as unfinished itself, so the wait would not
// end.
void ThreadController::waitForThread(std::size_t worker) {
    workers_->waitFor(worker);
}

bool ThreadController::areWorkersIdle() const {
    return workers_->isIdle();
}

bool ThreadController::hasDueJobs() const {
    return mainThread_->has([now = QRSTime::currentTimeServer()](const Entry& entry) { return entry.isDue(now); });
}

void ThreadController::glThreadLoop(float /*frameTime*/, const std::vector<std::string_view>& tags) {
    // The time is read once for the whole pass. With now at 100, a job for 100 still waits, since
    // isDue() wants an earlier time.
    mainThread_->run([&tags, now = QRSTime::currentTimeServer()](const Entry& entry) {
        return entry.isDue(now) && (tags.empty() || std::ranges::count(tags, entry.tag) > 0);
    });
}

void runOnGLThread(Job job, std::string_view tag) {
    // Without a controller the job is destroyed unrun when this returns.
    if (ThreadController::exists()) ThreadController::get().runOnGLThread(std::move(job), tag);
}

void runAtTimestamp(Job job, double serverTime, std::string_view tag) {
    if (ThreadController::exists()) ThreadController::get().runAtTimestamp(std::move(job), serverTime, tag);
}

void runOnThread(std::size_t worker, Job job) {
    if (ThreadController::exists()) ThreadController::get().runOnThread(worker, std::move(job));
}

void runInBackground(Job job) {
    if (ThreadController::exists()) ThreadController::get().runInBackground(std::move(job));
}

void waitForThread(std::size_t worker) {
    if (ThreadController::exists()) ThreadController::get().waitForThread(worker);
}

void cancelJobsWithTag(std::string_view tag) {
    if (ThreadController::exists()) ThreadController::get().cancelJobsWithTag(tag);
}
