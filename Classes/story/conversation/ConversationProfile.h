#pragma once

#include <set>

#include "Base/content/LocalizedProfile.h"

class LocalizedText;

/// One chapter of a story: the place it opens on, how soon it becomes available, and its instructions.
class ConversationProfile : public LocalizedProfile {
public:
    explicit ConversationProfile(const engine::ValueMap& record);

    /// Adds the download ids of everything that the chapter's instructions show or play.
    void fillRequiredItems(std::set<int>& ids) const;
    LocalizedText getGreetingsMessage() const;

    /// -1 for a chapter that is no date.
    int dateId = -1;
    float startDelayMinutes = 0;
};
