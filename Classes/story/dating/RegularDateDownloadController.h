#pragma once

#include <optional>

#include "Base/downloads/BaseDatingDownloadController.h"

/// Fetches what a chapter of a matched NPC needs before it opens, and the chapter after it.
class RegularDateDownloadController : public BaseDatingDownloadController {
public:
    static RegularDateDownloadController& get();

    void startConversationDownloading(int conversationId, int npcId, int index);
    /// Whose story is being fetched, if anybody's.
    std::optional<int> getNPCId() const { return npcId_; }

private:
    void fillAllRequiredItemsForDate(std::set<int>& items) const override;
    void onDownloadFinished(bool success) override;

    std::optional<int> npcId_;
};
