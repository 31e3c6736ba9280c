#pragma once

#include <string>
#include <vector>

#include "Base/content/LocalizedProfile.h"
#include "story/dating_common/DateOutfitLists.h"

/// A postcard that a chapter can award: it is won once all its milestones have been reached.
struct DatingExperiencePostcardParameters {
    explicit DatingExperiencePostcardParameters(const engine::ValueMap& record);

    std::string filename;
    /// Also the id of the look-book background that it unlocks.
    int postcardId;
    std::vector<std::string> milestoneTriggers;
};

/// One chapter of an experience.
struct DatingExperienceConversationParameters {
    explicit DatingExperienceConversationParameters(const engine::ValueMap& record);

    int conversationId;
    /// What skipping the wait before this chapter costs, when the price does not fall with the wait.
    int unlockGemPrice;
    std::vector<DatingExperiencePostcardParameters> postcardRewards;
};

/// One dating experience: a short story of a few chapters, played with an NPC whom the player picks, whose milestones
/// award postcards.
class DatingExperienceProfile : public LocalizedProfile {
public:
    explicit DatingExperienceProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    std::string title;
    std::string description;
    /// Before this server time the experience is upcoming.
    double startTimestamp;
    int allPostcardsCollectedGemsReward;
    std::string cardBackgroundFileName;
    std::string cardOverlayFileName;
    std::vector<int> PCOutfits;
    std::vector<int> PCHairstyles;
    /// What the closet offers the NPC, by gender and, for a man, body type.
    DateOutfitLists npcOutfits;
    const std::vector<int>& getNPCMaleOutfitIds(int bodyType) const { return npcOutfits.forMaleBodyType(bodyType); }
    /// When not empty, only these may be picked; else any match but the excluded ones.
    std::vector<int> includedNPCIds;
    std::vector<int> excludedNPCIds;
    /// The chapters, in playing order. A chapter's index is its place here.
    std::vector<DatingExperienceConversationParameters> conversations;
};
