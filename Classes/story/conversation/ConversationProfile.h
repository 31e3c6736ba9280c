#pragma once

#include <set>

#include "Base/content/LocalizedProfile.h"

/// One chapter of a story: the place it opens on, how soon it becomes available, and its instructions.
class ConversationProfile : public LocalizedProfile {
public:
    explicit ConversationProfile(const engine::ValueMap& record) : LocalizedProfile(record) {}

    /// Adds the download ids of everything that the chapter's instructions show or play.
    void fillRequiredItems(std::set<int>& ids) const;

    /// -1 for a chapter that is no date.
    int dateId = -1;
};
