/*
 * Runs a download in two stages, because the full list of items can be gathered only after the
 * conversation's instructions have arrived. Each stage gets a new group and continues in the
 * observer of its finished event. The end is a notification of success or failure, unless the
 * loading menu closes first.
 */
#include "Base/downloads/BaseDatingDownloadController.h"

#include "Base/content/GameProfile.h"
#include "Base/downloads/Downloader.h"
#include "Base/threads/ThreadController.h"
#include "story/conversation/ConversationProfile.h"

void BaseDatingDownloadController::startConversationDownloading(int conversationId, int conversationIndex) {
    conversationId_ = conversationId;
    conversationIndex_ = conversationIndex;

    // An earlier conversation's download, should one still be running, must not be taken for this one's.
    removeAllObservers();
    addObserver(kNotificationStoryLoadingMenusClosed, &BaseDatingDownloadController::onStoryLoadingExited);
    // A conversation's id is also that of the item which holds its instructions.
    download({conversationId}, &BaseDatingDownloadController::onInstructionsDownloadFinished);
}

void BaseDatingDownloadController::download(std::set<int> items,
                                            void (BaseDatingDownloadController::*then)(bool success)) {
    // The observer is in place before the worker gets the request, so a group that finishes at
    // once is still heard.
    const auto group = DownloadNotificationData::finishOnly();
    addObserver(group.finishedEvent(), then);
    // The order is copied now, since the fields may change before the worker runs: index 0 gives
    // order 1, index 2 gives 3.
    runOnThread(kDownloadWorker, [items = std::move(items), order = conversationIndex_ + 1, group] {
        Downloader::get().downloadItems(items, DownloadTask::Urgency::Blocking, order, group);
    });
}

void BaseDatingDownloadController::onInstructionsDownloadFinished(bool success) {
    if (!success) return postNotification(kNotificationStoryDownloadFailed);

    std::set<int> items;
    // The lookup may find no conversation; the dating feature's items are then still gathered. The
    // set merges items named by both.
    if (auto* conversation = GameProfile::get().getProfile(conversationId_, tables::kConversations)) {
        conversation->fillRequiredItems(items);
    }
    fillAllRequiredItemsForDate(items);

    if (items.empty()) return onDownloadFinished(true);
    download(std::move(items), &BaseDatingDownloadController::onDownloadFinished);
}

void BaseDatingDownloadController::onDownloadFinished(bool success) {
    removeAllObservers();
    postNotification(success ? kNotificationStoryDownloadFinished : kNotificationStoryDownloadFailed);
}

// Stops the listening, not the transfers: files already requested are not cancelled here.
void BaseDatingDownloadController::onStoryLoadingExited() {
    removeAllObservers();
}
