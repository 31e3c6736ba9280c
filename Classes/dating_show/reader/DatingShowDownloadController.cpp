/*
 * Hands conversation downloads to the base controller and adds the loading art of the next chapter
 * to its items, found through the active show's profile.
 */
#include "dating_show/reader/DatingShowDownloadController.h"

#include "Base/util/StringHelpers.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowProfile.h"

void DatingShowDownloadController::startConversationDownloading(int conversationId, int chapterIndex, int showId) {
    showId_ = showId;
    BaseDatingDownloadController::startConversationDownloading(conversationId, chapterIndex);
}

void DatingShowDownloadController::fillAllRequiredItemsForDate(std::set<int>& items) const {
    const DatingShowProfile* show = DatingShowController::get().getActiveDatingShowProfile();
    // With five conversations, index 4 adds nothing, since 4 + 1 is past the last one.
    if (!show || conversationIndex_ + 1 >= show->getConversationCount()) return;
    items.insert(
        extractFrontNumber(show->getConversationParameters(conversationIndex_ + 1).loadingBackgroundFileName, '_'));
}
