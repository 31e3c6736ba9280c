/*
 * Holds the lookup tables that turn content names into placements, and placements into names for
 * the ad bridge and for analytics. The tables are filled during static initialisation, whose order
 * across files is not fixed, so static initialisers elsewhere can't count on them.
 */
#include "platform/marketing/AdPlacements.h"

using enum RewardVideoPlacement;
using enum InterstitialPlacement;

const std::map<std::string, RewardVideoPlacement> VIDEO_PLACEMENT_TYPE_FOR_STRING = {
    {"DefaultRewardedVideo", DefaultRewardedVideo},
    {"IAPMenu", IAPMenu},
    {"NoMoreNpcMenu", NoMoreNpcMenu},
    {"DailyLogIn", DailyLogIn},
    {"EndDateMenu", EndDateMenu},
    {"LoveMeter", LoveMeter},
};

const std::map<std::string, InterstitialPlacement> INTERSTITIAL_PLACEMENT_TYPE_FOR_STRING = {
    {"DefaultInterstitial", DefaultInterstitial},
    {"FanGiftsEnter", FanGiftsEnter},
    {"FanGiftsExit", FanGiftsExit},
    {"CustomDateStarted", CustomDateStarted},
    {"OutfitPicked", OutfitPicked},
    {"ConversationEnter", ConversationEnter},
    {"ConversationExit", ConversationExit},
};

// These are not the content names: NoMoreNpcMenu, for one, is "Match Menu" here.
const std::map<RewardVideoPlacement, std::string> VIDEO_PLACEMENT_NAME_FOR_TYPE = {
    {DefaultRewardedVideo, "Default Rewarded Video"},
    {IAPMenu, "IAP Menu"},
    {NoMoreNpcMenu, "Match Menu"},
    {DailyLogIn, "Increase Daily Reward"},
    {EndDateMenu, "End Date Menu"},
    {LoveMeter, "Love Meter"},
};

// DefaultRewardedVideo has no row, so at would throw for it; a lookup has to allow for a miss.
const std::map<RewardVideoPlacement, std::string> REWARDED_VIDEO_ANALYTICS_CATEGORY = {
    {IAPMenu, "Daily Gems"},
    {NoMoreNpcMenu, "New Npc"},
    {DailyLogIn, "Increase Daily Reward"},
    {EndDateMenu, "Date Points"},
    {LoveMeter, "Double Love Meter Reward"},
};

const std::map<InterstitialPlacement, std::string> INTERSTITIAL_ANALYTICS_CATEGORY = {
    {FanGiftsEnter, "FGEnter"},
    {FanGiftsExit, "FGExit"},
    {CustomDateStarted, "CustomDateEnter"},
    {OutfitPicked, "DateEnter"},
    {ConversationEnter, "ConversationEnter"},
    {ConversationExit, "ConversationExit"},
};
