/*
 * Moves each task from the ordered queue to a list of transfers, where a download thread fetches
 * it with the lock released, and then settles it under the lock. Settling records the hash, tells
 * the groups and serves the aliases. One mutex guards the queue, both hash maps, the transfers and
 * the groups, which must agree with each other.
 */
#include "Base/downloads/DownloadQueue.h"

#include <algorithm>

#include "Base/downloads/DownloadedFiles.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/FileHelpers.h"
#include "platform/bridge/FileDownloader.h"
#include "platform/bridge/IosFunctions.h"

namespace {

std::string pathOf(const DownloadTask& task) {
    return task.directory + task.fileName;
}

void logFailure(const DownloadTask& task) {
    IosFunctions::setCustomCrashlyticsLog("download failed " + task.fileName);
}

}  // namespace

DownloadQueue::DownloadQueue(DownloadedFiles& files) : files_(files) {
    for (int i = 0; i < kThreadCount; ++i) workers_.emplace_back([this] { loop(); });
}

DownloadQueue::~DownloadQueue() {
    {
        // The flags change under the lock, so a thread about to sleep cannot miss them. Clearing
        // the threads joins them; the pool's worker is waited for last, because its jobs hold
        // `this` and no thread can post more by then.
        const std::scoped_lock lock(mutex_);
        running_ = false;
        quitting_ = true;
    }
    wakeUp_.notify_all();
    workers_.clear();
    waitForThread(kDownloadWorker);
}

int DownloadQueue::request(const std::function<std::vector<DownloadTask>()>& findTasks,
                           const std::optional<DownloadNotificationData>& group) {
    const std::scoped_lock lock(mutex_);
    // A reload drops the pool's jobs, among them perhaps the one that was to do this.
    settleFinishedTransfers();

    const std::vector<DownloadTask> tasks = findTasks();
    if (group) {
        groups_.open(*group);
        // Every file joins before the announcement, which needs the final count. Unsafe names are
        // settled after it, as that may finish the group at once.
        for (const DownloadTask& task : tasks) groups_.addFile(group->id, task.fileName);
        groups_.announce(group->id);
    }
    for (const DownloadTask& task : tasks) {
        if (FileDownloader::isSafeFileName(task.fileName)) {
            addTaskToQueue(task);
        } else {
            logFailure(task);
            settle(task, false);
        }
    }
    wakeUp_.notify_all();
    return static_cast<int>(tasks.size());
}

// Stopping lets a current attempt end but allows no further one; a fetch that has not succeeded by
// then counts as failed.
void DownloadQueue::setRunning(bool running) {
    const std::scoped_lock lock(mutex_);
    running_ = running;
    wakeUp_.notify_all();
}

// The transfers stay, because download threads hold references into that list.
void DownloadQueue::clear() {
    const std::scoped_lock lock(mutex_);
    queue_.clear();
    tasksByHash_.clear();
    aliasesByHash_.clear();
    groups_.clear();
}

// A stopped queue is idle even with tasks left in it, once no thread is fetching.
bool DownloadQueue::isIdle() const {
    const std::scoped_lock lock(mutex_);
    return !hasWork() && std::ranges::all_of(transfers_, [](const Transfer& t) { return t.succeeded.has_value(); });
}

void DownloadQueue::addTaskToQueue(DownloadTask task) {
    // The file is on its way already, and the group has joined it by name, so its settling will
    // reach the group.
    if (std::ranges::any_of(transfers_, [&](const Transfer& t) { return t.task.fileName == task.fileName; })) return;
    if (std::ranges::any_of(transfers_, [&](const Transfer& t) { return t.task.hash == task.hash; })) {
        return addAlias(std::move(task));
    }

    if (const auto found = tasksByHash_.find(task.hash); found != tasksByHash_.end()) {
        const DownloadTask& queued = *found->second;
        if (queued.fileName != task.fileName) return addAlias(std::move(task));
        // Asking again can move a file back in the queue, but never forward.
        if (!DownloadTask::Less()(queued, task)) return;
        // The old entry goes first, so that a hash has a single place in the queue; the map is
        // pointed at the new one below.
        queue_.erase(found->second);
    }
    const auto position = queue_.insert(std::move(task));
    tasksByHash_[position->hash] = position;
}

void DownloadQueue::addAlias(DownloadTask task) {
    std::vector<DownloadTask>& aliases = aliasesByHash_[task.hash];
    if (std::ranges::count(aliases, task.fileName, &DownloadTask::fileName) == 0) aliases.push_back(std::move(task));
}

// The queue must not be empty, which the wait in loop() ensures under the same lock. The map entry
// is erased first, while the hash can still be read.
DownloadTask DownloadQueue::getTask() {
    tasksByHash_.erase(queue_.begin()->hash);
    return std::move(queue_.extract(queue_.begin()).value());
}

void DownloadQueue::loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wakeUp_.wait(lock, [this] { return quitting_ || hasWork(); });
        if (quitting_) return;

        // A list keeps this reference valid while other threads add and remove transfers. This one
        // cannot be removed before its result is set.
        Transfer& transfer = transfers_.emplace_back(Transfer{getTask()});
        lock.unlock();
        const bool succeeded = fetch(transfer.task);
        lock.lock();

        transfer.succeeded = succeeded;
        runOnThread(kDownloadWorker, [this] {
            const std::scoped_lock settling(mutex_);
            settleFinishedTransfers();
        });
    }
}

bool DownloadQueue::fetch(const DownloadTask& task) const {
    // A file with the wrong hash counts as a failed attempt and is deleted before the next. The
    // running flag is atomic because it is read here without the lock.
    for (int attempt = 0; attempt < kMaxAttempts && running_; ++attempt) {
        if (FileDownloader::downloadFile(task.directory, task.fileName, task.url) &&
            DownloadedFiles::checkFileHash(pathOf(task), task.hash, task.algorithm)) {
            return true;
        }
        orvautils::file::remove(pathOf(task));
    }
    return false;
}

void DownloadQueue::settleFinishedTransfers() {
    // Settling reads the tasks in place, so they are removed only afterwards. A job may find
    // nothing to do if an earlier call settled its transfer.
    for (const auto& [task, succeeded] : transfers_) {
        if (succeeded) *succeeded ? onDownloadTaskCompleted(task) : onDownloadTaskFailed(task);
    }
    transfers_.remove_if([](const Transfer& transfer) { return transfer.succeeded.has_value(); });
}

void DownloadQueue::onDownloadTaskCompleted(const DownloadTask& task) {
    settle(task, true);
    for (const DownloadTask& alias : takeAliases(task.hash)) {
        // A copy that fails fails that alias alone; the fetched file has already been settled as a
        // success.
        settle(alias, IosFunctions::copyItem(pathOf(task), pathOf(alias)));
    }
}

void DownloadQueue::onDownloadTaskFailed(const DownloadTask& task) {
    logFailure(task);
    settle(task, false);
    for (const DownloadTask& alias : takeAliases(task.hash)) settle(alias, false);
}

void DownloadQueue::settle(const DownloadTask& task, bool success) {
    // The hash is recorded before the groups hear of the file.
    if (success && task.recordHash) files_.updateDownloadedFileHash(task.fileName, task.hash);
    groups_.triggerPendingNotificationsIfNeeded(task.fileName, success);
}

std::vector<DownloadTask> DownloadQueue::takeAliases(const std::string& hash) {
    // Extracting removes the entry, so aliases are settled once; a hash without aliases gives an
    // empty handle.
    auto entry = aliasesByHash_.extract(hash);
    return entry ? std::move(entry.mapped()) : std::vector<DownloadTask>();
}
