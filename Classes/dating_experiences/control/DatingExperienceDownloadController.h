#pragma once

#include "Base/downloads/BaseDatingDownloadController.h"

/// Fetches what a chapter of a dating experience needs before it opens: besides the chapter itself, the NPC's own
/// look and every outfit and hairstyle that the experience's closets offer.
class DatingExperienceDownloadController : public BaseDatingDownloadController {
public:
    static DatingExperienceDownloadController& get();

    struct Chapter {
        int conversationId = 0;
        int npcId = 0;
        /// The chapter's place in the experience.
        int conversationIndex = 0;
        int experienceId = 0;
    };
    void startConversationDownloading(const Chapter& chapter);

private:
    void fillAllRequiredItemsForDate(std::set<int>& items) const override;

    int experienceId_ = 0;
    int npcId_ = 0;
};
