#pragma once

#include <set>
#include <string>

/// The files of one request to the Downloader, reported together through named events on the main thread.
///
///     const auto group = DownloadNotificationData::finishOnly();
///     addObserver(group.finishedEvent(), &Gallery::onDownloadFinished);
///     Downloader::get().downloadItems(items, DownloadTask::Urgency::Screen, 0, group);
struct DownloadNotificationData {
    /// Each makes a group with an id of its own.
    static DownloadNotificationData finishOnly();
    static DownloadNotificationData withProgress();
    static int getNextNotificationId();

    /// Carries an int: how many files were missing.
    std::string startedEvent() const;
    /// Carries a float: the fraction done, always below 1.
    std::string progressEvent() const;
    /// Carries a bool: whether every file arrived.
    std::string finishedEvent() const;

    int id = 0;
    bool sendFinished = false;
    bool sendProgress = false;
    bool sendStarted = false;

    // Kept by the downloader, in its own copy.
    bool success = true;
    int filesCount = 0;
    std::set<std::string> pendingFiles;
};
