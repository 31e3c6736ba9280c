#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// The bridge to the attribution and analytics service. Every analytics event leaves the game here, at once and
/// unbatched. In the other direction it receives the install's attribution and hands it to the game, once a process.
class AppsFlyerController {
public:
    /// The attribution of the install. The service only ever delivers `campaign` and `network`.
    static inline std::string afid;
    static inline std::string campaign;
    static inline std::string network;
    static inline std::string adGroup;
    static inline std::string creative;

    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, const engine::ValueMap& parameters);

    // Milestones
    static void logGameStarted();
    static void logInAppOpened();
    static void logRewardedVideoWatched();
    static void logInterstitialWatched();
    static void logXDatesCompleted();
    static void logDaysPlayed(int days);
    static void logCurrencySpent(int amount);
    static void logNotEnoughResources(int price);
    static void logConversationCompleted(int count);
    static void logDateCompleted(int count);
    static void logAchievementCollected(int count, int level, std::string_view name);
    static void logRelationshipStatusReached(int index, int total, std::string_view name);

    // Who the player is
    static void setOrvaId(std::string_view id);
    static void onConsentNoticeAnswered();

    // Attribution
    static void parametersReceived();
    /// Hands the campaign to the game, if it has arrived, a game state exists and that has not happened yet.
    static void setParameters();
    static void addAnalyticsParameters(engine::ValueMap& parameters);
};
