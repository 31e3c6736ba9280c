/*
 * Keeps a count of files for each open request and turns settled files into events. A request is
 * opened, given its files and then announced; after that, each settled file is struck from the
 * groups waiting for it. A group is erased when its last file settles, or on announcement if it
 * has none.
 */
#include "Base/downloads/DownloadGroups.h"

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/ThreadController.h"

namespace {

// The name and data are copied into the job, so the group may be erased before the event is
// posted.
template <class Data>
void postOnMainThread(std::string event, Data data) {
    runOnGLThread([event = std::move(event), data] { postNotification(event, data); });
}

/// True when the group is over.
bool reportProgress(const DownloadNotificationData& group) {
    if (group.pendingFiles.empty()) {
        if (group.sendFinished) postOnMainThread(group.finishedEvent(), group.success);
        return true;
    }
    // With 1 of 4 files pending this sends 1 - 0.25 = 0.75. The last file takes the branch above,
    // so 1 is never sent as progress.
    const float pending = static_cast<float>(group.pendingFiles.size()) / static_cast<float>(group.filesCount);
    if (group.sendProgress) postOnMainThread(group.progressEvent(), 1 - pending);
    return false;
}

}  // namespace

void DownloadGroups::open(const DownloadNotificationData& group) {
    DownloadNotificationData& opened = groups_.try_emplace(group.id, group).first->second;
    opened.sendFinished |= group.sendFinished;
    opened.sendProgress |= group.sendProgress;
    opened.sendStarted |= group.sendStarted;
}

void DownloadGroups::addFile(int groupId, const std::string& fileName) {
    DownloadNotificationData& group = groups_.at(groupId);
    // A file that is already pending is not counted twice, which keeps the fraction right.
    if (group.pendingFiles.insert(fileName).second) ++group.filesCount;
}

void DownloadGroups::announce(int groupId) {
    const DownloadNotificationData& group = groups_.at(groupId);
    if (group.filesCount == 0) {
        if (group.sendFinished) postOnMainThread(group.finishedEvent(), true);
        groups_.erase(groupId);
    } else if (group.sendStarted) {
        postOnMainThread(group.startedEvent(), group.filesCount);
    }
}

void DownloadGroups::triggerPendingNotificationsIfNeeded(const std::string& fileName, bool success) {
    for (auto entry = groups_.begin(); entry != groups_.end();) {
        DownloadNotificationData& group = entry->second;
        const bool wasWaiting = group.pendingFiles.erase(fileName) > 0;
        // One failure marks the whole group, yet the group still waits for its other files.
        if (wasWaiting && !success) group.success = false;
        // Erasing yields the next entry, so the walk continues past a finished group. Groups that
        // were not waiting report nothing.
        entry = wasWaiting && reportProgress(group) ? groups_.erase(entry) : std::next(entry);
    }
}
