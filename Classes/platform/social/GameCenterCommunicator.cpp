/*
 * Sends finished achievements to a Java class while the player is signed in, and otherwise stores
 * them in the UI save. Both ways of learning of a connection, the stored early answer and the live
 * callback, lead to the same flush of the waiting set.
 */
#include "platform/social/GameCenterCommunicator.h"

#include <cmath>
#include <limits>
#include <string>

#include "Base/util/JsonHelpers.h"
#include "engine/core/Settings.h"
#include "engine/jni/JavaClass.h"
#include "shell/state/UIGameState.h"

namespace {

constexpr engine::JavaClass kGames{"org/orvalo/tessarine/GoogleGamesController"};
constexpr double kFinished = 100.0;

}  // namespace

void GameCenterCommunicator::onGameStarted() {
    engine::Settings& settings = engine::Settings::get();
    // Read only if no live answer has set the flag, so a stored false cannot undo a connection.
    // The key is then reset, which makes the answer count once.
    if (!signedIn_) signedIn_ = settings.getBool(kEarlyConnectionKey, false);
    settings.setBool(kEarlyConnectionKey, false);
    if (signedIn_) reportSavedAchievements();
}

void GameCenterCommunicator::googleApiConnectedCallback(bool connected) {
    signedIn_ = connected;
    if (connected) reportSavedAchievements();
}

void GameCenterCommunicator::reportAchievement(std::string_view achievementId, float percentage) {
    // Neighbouring floats near 100 lie further apart than this tolerance, so in effect only
    // exactly 100 passes.
    if (achievementId.empty() ||
        std::abs(double(percentage) - kFinished) >= double(std::numeric_limits<float>::epsilon()))
        return;
    UIGameState& ui = UIGameState::get();
    if (signedIn_) {
        kGames.call("sReportAchievement", std::string(achievementId));
        ui.googlePlayAchToReportFinished.erase(std::string(achievementId));
    } else {
        ui.addGooglePlayAchievement(achievementId);
    }
}

void GameCenterCommunicator::reportSavedAchievements() {
    std::set<std::string>& waiting = UIGameState::get().googlePlayAchToReportFinished;
    if (waiting.empty()) return;
    // The set is emptied only after the service accepts it; otherwise the next connection tries
    // again.
    if (kGames.ask<bool>("sReportSavedAchievements", orvautils::json::fromStringSet(waiting))) waiting.clear();
}
