#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "avatar/bonus_scenes/BonusSceneParameters.h"
#include "avatar/looks/CharacterProfile.h"
#include "npcs/records/CollectibleType.h"

/// A character whom the player can match with: their dating profile, the chapters of their story and what there is to
/// collect. Whatever changes in play is in NPCState.
class NPCProfile : public CharacterProfile {
public:
    /// "photos", "videos", "audios" or "aspirations".
    static std::string getCategoryKey(CollectibleType type);

    explicit NPCProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    std::string getProfilePictureFileName() const;

    // Who can be met
    bool isNPCTimeLimited() const { return startTimestamp != 0 && endTimestamp != 0; }
    /// Inside the time window, if there is one, and readable in the applied language.
    bool isAvailable() const;
    /// An empty code stands for the applied language.
    bool isNPCAvailableInLanguage(std::string_view languageCode = {}) const;
    bool canBeMatched() const { return !conversations.empty(); }
    /// Has chapters, and is not a premium NPC who is still locked.
    virtual bool isReal() const;
    /// Looks for a trait that the player cannot start with.
    bool isNPCPremium() const;
    /// Premium, not bought, and looking for a trait that the player lacks.
    bool isLockedPremium() const;
    int getPlayerMissingTraitCount() const;

    // Chapters
    int getConversationsSize() const { return static_cast<int>(conversations.size()); }
    /// The position of a conversation among the chapters; 0 when it is not one of them.
    int getChapterIndex(int conversationId) const;
    bool hasDates() const;
    /// The conversation id and chapter index of the first chapter that belongs to a date; zeros when none does.
    std::pair<int, int> getConversationDataForDate(int dateId) const;

    // Collectibles
    /// For aspirations, those of every group.
    std::vector<int> getCollectibleIds(CollectibleType type) const;
    int getAspirationCount() const;
    int getCollectiblesCount() const;
    /// The gems for completing a category.
    int getCollectiblesRewardAmount(std::string_view categoryKey) const;

    std::string aboutMeFull;
    std::string aboutMe;
    /// The conversation id of each chapter, in reading order.
    std::vector<int> conversations;
    /// The labels of the swipe card.
    std::map<std::string, std::string, std::less<>> tags;
    int loveMeterId;
    int hotness;
    std::string quote;
    std::vector<int> traits;
    /// Empty when the story can be read in every language.
    std::set<std::string, std::less<>> supportedLanguages;

    std::map<std::string, int, std::less<>> collectibleRewards;
    std::vector<int> audios;
    std::vector<int> videos;
    std::vector<int> photos;
    /// The ids of the aspirations, by the name of their group.
    std::map<std::string, std::vector<int>> aspirationGroups;
    std::vector<BonusSceneParameters> bonusScenes;

    /// Whether the swipe card shows a language flag.
    bool localized = false;
    bool seasonal;
    /// The server times between which the NPC can be met. Unless both are set, there is no limit.
    double startTimestamp;
    double endTimestamp;
    std::string roundBadgeName;
    std::string upperBadgeName;
    std::string overlayName;
    std::string upperBadgeText;
    std::string seasonalProfileCardName;
    std::string customDateDescription;
    int zodiacId;

private:
    void readCollectibles(const engine::ValueMap& collectibles);
    /// A language into which only the first chapters are translated offers only those.
    void updateLocalizedChapters(const engine::ValueMap& entry);
};
