#pragma once

#include <string_view>

// What the ads keep in the device's settings store rather than in the saved game: it must outlast a game state, a
// restart and a kill. The names are those that installed games already hold.

/// Interstitials that finished while no game state existed.
inline constexpr std::string_view kUnreportedInterstitialsKey = "6c4806f7-ac8c-4edc-aee6-bbdb052057e7";
/// Rewarded videos that finished while no game state existed.
inline constexpr std::string_view kUncollectedVideoRewardsKey = "a52c04ce-ce1e-493c-b67c-3a94075b46cb";
/// Offer-wall gems that arrived while no game state existed.
inline constexpr std::string_view kUncollectedOfferWallGemsKey = "98696b5a-97cf-48f4-8332-94cff48d86c4";
/// Server time of the last gem video paid.
inline constexpr std::string_view kLastGemsVideoTimeKey = "31643908-8d11-4a6b-ba07-201ceeab5af2";
/// The NPC whose love-meter gift the video doubles.
inline constexpr std::string_view kLoveMeterNPCIdKey = "eaeaa483-ecbb-7b65-340d-d85c7f603d65";
/// The date points that the end-of-date video promised, and the conversation that receives them.
inline constexpr std::string_view kVideoDatePointsKey = "UserDefaultVideoRewardsDatePoints";
inline constexpr std::string_view kVideoDatePointsConversationKey = "UserDefaultVideoRewardsDateForConversationId";
