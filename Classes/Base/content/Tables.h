/*
 * Binds the name of each content file to the class of its records at compile time. A lookup that
 * is handed one of these constants can take the file from its value and the record class from its
 * type, so the caller needs no cast: GameProfile's getProfile with kConversations gives a
 * conversation whose own methods can be called directly. The constants hold no records themselves.
 */
#pragma once

#include <string_view>

// Declarations are enough here, because Table uses its Record only as a type argument and never
// needs its size or members. Code that reads a record's fields must include that record's own
// header, as the dating download controller does for ConversationProfile.
class AICharactersProfile;
class AchievementProfile;
class AdSegmentProfile;
class AspirationProfile;
class AudioProfile;
class BasicGemsOfferProfile;
class CharacterBackgroundProfile;
class CharacterFullLookProfile;
class CharacterHairstyleProfile;
class CharacterOutfitProfile;
class CharacterProfile;
class CharacterSkinProfile;
class ConversationDateProfile;
class ConversationProfile;
class CustomDateProfile;
class DailyTaskProfile;
class DatingExperienceProfile;
class DatingShowProfile;
class DatingShowTaskProfile;
class EngagementCampaignsProfile;
class FirstPurchaseOfferProfile;
class GenericLivePopupProfile;
class InAppProductProfile;
class InAppSegmentProfile;
class LanguageProfile;
class LocalCurrencyProfile;
class LoveMeterProfile;
class LumiqHubPopupProfile;
class NPCProfile;
class PhotoProfile;
class PlaceProfile;
class PremiumOfferProfile;
class SeasonalOfferProfile;
class TraitProfile;
class VideoProfile;
class ZodiacProfile;

/// A content table: the name of its file, and the class that each of its records becomes.
template <class Record>
struct Table {
    // Implicit on purpose of use: a table can be passed wherever a file name is expected as a
    // string view. The record class is lost in that conversion.
    constexpr operator std::string_view() const { return name; }

    // A view, not a copy, so the text must outlive the table. The string literals below last for
    // the whole run.
    std::string_view name;
};

namespace tables {

// A new table takes a forward declaration above and a constant here. The compiler checks the class
// but not the text, so a misspelt file name shows up no earlier than run time.
inline constexpr Table<AchievementProfile> kAchievements{"achievements"};
inline constexpr Table<AdSegmentProfile> kAdSegments{"adSegments"};
inline constexpr Table<AICharactersProfile> kAICharacters{"aiCharacters"};
inline constexpr Table<AspirationProfile> kAspirations{"aspirations"};
inline constexpr Table<AudioProfile> kAudios{"audios"};
inline constexpr Table<BasicGemsOfferProfile> kBasicGemsOffers{"basicGemsOffers"};
inline constexpr Table<CharacterBackgroundProfile> kCharacterBackgrounds{"characterBackgrounds"};
inline constexpr Table<CharacterFullLookProfile> kCharacterFullLook{"characterFullLook"};
inline constexpr Table<CharacterHairstyleProfile> kCharacterHairstyles{"characterHairstyles"};
inline constexpr Table<CharacterOutfitProfile> kCharacterOutfits{"characterOutfits"};
inline constexpr Table<CharacterProfile> kCharacters{"characters"};
inline constexpr Table<CharacterSkinProfile> kCharacterSkins{"characterSkins"};
inline constexpr Table<ConversationDateProfile> kConversationDates{"conversationDates"};
inline constexpr Table<ConversationProfile> kConversations{"conversations"};
inline constexpr Table<CustomDateProfile> kCustomDates{"customDates"};
inline constexpr Table<DailyTaskProfile> kDailyTasks{"dailyTasks"};
inline constexpr Table<DatingExperienceProfile> kDatingExperiences{"datingExperiences"};
inline constexpr Table<DatingShowProfile> kDatingShows{"datingShows"};
inline constexpr Table<DatingShowTaskProfile> kDatingShowTasks{"datingShowTasks"};
inline constexpr Table<EngagementCampaignsProfile> kEngagementCampaigns{"engagementCampaigns"};
inline constexpr Table<FirstPurchaseOfferProfile> kFirstPurchaseOffers{"firstPurchaseOffers"};
inline constexpr Table<GenericLivePopupProfile> kGenericLivePopups{"genericLivePopups"};
inline constexpr Table<InAppProductProfile> kInAppProducts{"inAppProducts"};
inline constexpr Table<InAppSegmentProfile> kInAppSegments{"inAppSegments"};
// Neither part follows from the other: the records are LocalCurrencyProfile, and the file name has
// a small "a", unlike "inAppProducts".
inline constexpr Table<LocalCurrencyProfile> kInappTaxFactors{"inappTaxFactors"};
inline constexpr Table<LanguageProfile> kLanguages{"languages"};
inline constexpr Table<LoveMeterProfile> kLoveMeters{"loveMeters"};
inline constexpr Table<LumiqHubPopupProfile> kLumiqHubPopups{"lumiqHubPopups"};
inline constexpr Table<NPCProfile> kNPCs{"npcs"};
inline constexpr Table<PhotoProfile> kPhotos{"photos"};
inline constexpr Table<PlaceProfile> kPlaces{"places"};
inline constexpr Table<PremiumOfferProfile> kPremiumOffers{"premiumOffers"};
inline constexpr Table<SeasonalOfferProfile> kSeasonalOffers{"seasonalOffers"};
inline constexpr Table<TraitProfile> kTraits{"traits"};
inline constexpr Table<VideoProfile> kVideos{"videos"};
inline constexpr Table<ZodiacProfile> kZodiacs{"zodiacs"};

}  // namespace tables
