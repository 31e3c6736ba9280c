#pragma once

#include "Base/downloads/BaseDatingDownloadController.h"

/// Fetches what a custom date needs before it opens: the story's own items, and every look that the date's closets
/// can put on the player and the NPC.
class CustomDateDownloadController : public BaseDatingDownloadController {
public:
    static CustomDateDownloadController& get();

    void startConversationDownloading(int conversationId, int npcId, int dateId);

private:
    void fillAllRequiredItemsForDate(std::set<int>& items) const override;

    int dateId_ = 0;
    int npcId_ = 0;
};
