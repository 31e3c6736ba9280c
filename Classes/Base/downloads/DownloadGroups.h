#pragma once

#include <map>
#include <string>

#include "Base/downloads/DownloadNotificationData.h"

/// Follows the files of each open request, and posts its events on the main thread. Its owner does the locking.
class DownloadGroups {
public:
    /// A group that is open already only gains the events that this one asks for.
    void open(const DownloadNotificationData& group);
    void addFile(int groupId, const std::string& fileName);
    /// Reports that the group has started or, with no file to wait for, that it has finished.
    void announce(int groupId);
    /// Settles the file in every group that waits for it.
    void triggerPendingNotificationsIfNeeded(const std::string& fileName, bool success);

    void clear() { groups_.clear(); }

private:
    std::map<int, DownloadNotificationData> groups_;
};
