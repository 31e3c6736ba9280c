/*
 * Makes groups whose event names end in their id, so requests do not hear each other's events:
 * group 7 finishes with "downloadFinished7".
 */
#include "Base/downloads/DownloadNotificationData.h"

#include <atomic>

DownloadNotificationData DownloadNotificationData::finishOnly() {
    return {.id = getNextNotificationId(), .sendFinished = true};
}

DownloadNotificationData DownloadNotificationData::withProgress() {
    return {.id = getNextNotificationId(), .sendFinished = true, .sendProgress = true};
}

int DownloadNotificationData::getNextNotificationId() {
    // Atomic, so threads can draw ids at the same time. The first is 1; 0 stays the default.
    static std::atomic<int> lastId = 0;
    return ++lastId;
}

std::string DownloadNotificationData::startedEvent() const {
    return "downloadStarted" + std::to_string(id);
}

std::string DownloadNotificationData::progressEvent() const {
    return "downloadProgress" + std::to_string(id);
}

std::string DownloadNotificationData::finishedEvent() const {
    return "downloadFinished" + std::to_string(id);
}
