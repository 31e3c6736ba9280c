// The one place that knows the class of every table.

#include "Base/content/GameProfile.h"
#include "Base/content/PlaceProfile.h"
#include "Base/content/ZodiacProfile.h"
#include "Base/localization/LanguageProfile.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/CharacterFullLookProfile.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/CharacterSkinProfile.h"
#include "avatar/traits/TraitProfile.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/tasks/DatingShowTaskProfile.h"
#include "engagement/achievements/AchievementProfile.h"
#include "engagement/campaigns/EngagementCampaignsProfile.h"
#include "engagement/daily_tasks/DailyTaskProfile.h"
#include "npcs/premium/PremiumOfferProfile.h"
#include "npcs/records/AspirationProfile.h"
#include "npcs/records/AudioProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/records/PhotoProfile.h"
#include "npcs/records/VideoProfile.h"
#include "platform/ads/AdSegmentProfile.h"
#include "settings/live_popups/GenericLivePopupProfile.h"
#include "store/first_purchase/FirstPurchaseOfferProfile.h"
#include "store/hub/LumiqHubPopupProfile.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppProductProfile.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/LocalCurrencyProfile.h"
#include "store/seasonal/SeasonalOfferProfile.h"
#include "story/conversation/ConversationDateProfile.h"
#include "story/conversation/ConversationProfile.h"
#include "story/meters/LoveMeterProfile.h"

using namespace tables;

// Each instance is an ordinary function with the same signature, which lets one map of plain
// pointers create records of different classes. Making a record needs its complete class, hence
// the long list of includes.
template <class Record>
std::unique_ptr<Profile> GameProfile::newT(const engine::ValueMap& record) {
    return std::make_unique<Record>(record);
}

// The compiler deduces each class from its constant, so a name and its class cannot drift apart.
// For example, kNPCs and kZodiacs expand to the pairs of kNPCs.name with newT<NPCProfile> and
// kZodiacs.name with newT<ZodiacProfile>.
template <class... Record>
void GameProfile::registerTables(Table<Record>... tables) {
    // The assignment replaces the whole map, so all tables must come in one call; a second call
    // would drop those of the first.
    constructorMap_ = {{tables.name, newT<Record>}...};
}

// A table left out here is unknown to load, which then returns false for it, and is skipped by
// loadAll and the hashes. The order of the arguments has no effect, since the map sorts by name.
void GameProfile::createConstructorMap() {
    registerTables(kAchievements, kAdSegments, kAICharacters, kAspirations, kAudios, kBasicGemsOffers,
                   kCharacterBackgrounds, kCharacterFullLook, kCharacterHairstyles, kCharacterOutfits, kCharacters,
                   kCharacterSkins, kConversationDates, kConversations, kCustomDates, kDailyTasks, kDatingExperiences,
                   kDatingShows, kDatingShowTasks, kEngagementCampaigns, kFirstPurchaseOffers, kGenericLivePopups,
                   kInAppProducts, kInAppSegments, kInappTaxFactors, kLanguages, kLoveMeters, kLumiqHubPopups, kNPCs,
                   kPhotos, kPlaces, kPremiumOffers, kSeasonalOffers, kTraits, kVideos, kZodiacs);
}
