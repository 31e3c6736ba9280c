#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Base/downloads/DownloadGroups.h"
#include "Base/downloads/DownloadTask.h"

class DownloadedFiles;

/// The files that are still to be fetched, and the threads that fetch them. Each content hash is fetched once: other
/// names for the same bytes wait for it as aliases, and get a copy. Any thread may use it.
///
/// A task waits in the queue, is taken by a download thread, and is then settled on the pool's download worker.
class DownloadQueue {
public:
    static constexpr int kThreadCount = 8;
    static constexpr int kMaxAttempts = 5;

    explicit DownloadQueue(DownloadedFiles& files);
    ~DownloadQueue();

    /// Queues what `findTasks` returns, and says how many that is. It is called under the queue's lock, so no file can
    /// be settled between being found missing and joining the group.
    int request(const std::function<std::vector<DownloadTask>()>& findTasks,
                const std::optional<DownloadNotificationData>& group);

    void setRunning(bool running);
    void clear();
    bool isIdle() const;

private:
    using Tasks = std::multiset<DownloadTask, DownloadTask::Less>;

    /// A task that a thread has taken.
    struct Transfer {
        const DownloadTask task;
        /// Set when the thread is done with it.
        std::optional<bool> succeeded;
    };

    void loop();
    bool fetch(const DownloadTask& task) const;

    // With the lock held.
    bool hasWork() const { return running_ && !queue_.empty(); }
    void addTaskToQueue(DownloadTask task);
    void addAlias(DownloadTask task);
    DownloadTask getTask();
    void settleFinishedTransfers();
    void onDownloadTaskCompleted(const DownloadTask& task);
    void onDownloadTaskFailed(const DownloadTask& task);
    void settle(const DownloadTask& task, bool success);
    std::vector<DownloadTask> takeAliases(const std::string& hash);

    DownloadedFiles& files_;

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    Tasks queue_;
    std::map<std::string, Tasks::iterator> tasksByHash_;
    std::map<std::string, std::vector<DownloadTask>> aliasesByHash_;
    std::list<Transfer> transfers_;
    DownloadGroups groups_;
    std::atomic<bool> running_ = true;
    bool quitting_ = false;

    std::vector<std::jthread> workers_;
};
