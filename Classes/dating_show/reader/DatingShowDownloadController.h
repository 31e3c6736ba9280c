#pragma once

#include "Base/downloads/BaseDatingDownloadController.h"

/// Fetches what a chapter of the dating show needs before it opens: besides the chapter itself, the loading art of
/// the chapter after it.
class DatingShowDownloadController : public BaseDatingDownloadController {
public:
    static DatingShowDownloadController& get();

    void startConversationDownloading(int conversationId, int chapterIndex, int showId);

private:
    void fillAllRequiredItemsForDate(std::set<int>& items) const override;

    int showId_ = 0;
};
