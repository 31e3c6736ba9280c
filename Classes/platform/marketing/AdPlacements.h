#pragma once

#include <map>
#include <string>

/// The places in the game that offer a rewarded video. Saves and requests carry the numbers.
enum class RewardVideoPlacement {
    DefaultRewardedVideo = 0,
    IAPMenu = 1,
    NoMoreNpcMenu = 2,
    DailyLogIn = 3,
    EndDateMenu = 4,
    LoveMeter = 5,
};

/// The places in the game that show an interstitial. Saves and requests carry the numbers.
enum class InterstitialPlacement {
    DefaultInterstitial = 0,
    FanGiftsEnter = 1,
    FanGiftsExit = 2,
    CustomDateStarted = 3,
    OutfitPicked = 4,
    ConversationEnter = 5,
    ConversationExit = 6,
};

/// The names that content gives to placements.
extern const std::map<std::string, RewardVideoPlacement> VIDEO_PLACEMENT_TYPE_FOR_STRING;
extern const std::map<std::string, InterstitialPlacement> INTERSTITIAL_PLACEMENT_TYPE_FOR_STRING;

/// The names given to the ad bridge.
extern const std::map<RewardVideoPlacement, std::string> VIDEO_PLACEMENT_NAME_FOR_TYPE;

/// The default placements have no category.
extern const std::map<RewardVideoPlacement, std::string> REWARDED_VIDEO_ANALYTICS_CATEGORY;
extern const std::map<InterstitialPlacement, std::string> INTERSTITIAL_ANALYTICS_CATEGORY;
