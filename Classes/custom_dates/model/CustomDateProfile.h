#pragma once

#include <string>
#include <vector>

#include "Base/content/LocalizedProfile.h"
#include "custom_dates/model/DateMood.h"
#include "story/dating_common/DateOutfitLists.h"

/// One date that the custom-date event offers: its place and pin on the event's map, its story, the love points that
/// unlock it, what its closets offer, and its moods.
class CustomDateProfile : public LocalizedProfile {
public:
    explicit CustomDateProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    /// A body type without a list of its own gets that of body type 0.
    const std::vector<int>& getNPCMaleOutfitIds(int bodyType) const { return npcOutfits.forMaleBodyType(bodyType); }
    const std::vector<int>& getNPCFemaleOutfitIds() const { return npcOutfits.female; }
    /// The first mood of that name, or else the first mood; null for a date without moods.
    const DateMood* getDateMoodByName(std::string_view name) const;

    std::string title;
    std::string description;
    std::string locationBackground;
    std::string pinIcon;
    int conversationId;
    int lovePointsThreshold;
    int positionX;
    int positionY;
    std::vector<int> PCOutfits;
    std::vector<int> PCHairstyles;
    DateOutfitLists npcOutfits;
    std::vector<DateMood> moods;
};
