/*
 * Walks the player through a list of playable ads by one saved index. importParameters fills the
 * list, showPopupIfPossible decides whether the level at the index may be offered, and the popup's
 * answer comes back to onPopupAnswered, which moves the index on, sets the gems aside and opens
 * the creative. When the web view closes, onCreativeClosed clears creativeIsShowing and, in a
 * started game, collects the gems. pendingRewardId_ links acceptance and collection, so it is set
 * before the creative opens.
 */
#include "platform/creatives/MarketingCreativesController.h"

#include <jni.h>

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "engine/core/FileUtils.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/community/MainMenuPrompts.h"
#include "platform/creatives/MarketingCreativePopup.h"
#include "platform/marketing/MarketingState.h"
#include "platform/marketing/QRSMarketing.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/SmallGenericPopup.h"
#include "shell/app/GameApp.h"
#include "shell/state/GameState.h"
#include "shell/state/SessionState.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"

using namespace engine;

namespace {

LocalizedText translated(std::string_view english) {
    return LocalizedText::createAndTranslate(english);
}

std::string fullPathOf(const MarketingCreativeLevel& level) {
    return FileUtils::get().fullPathForFilename(level.creativeFileName);
}

}  // namespace

void MarketingCreativesController::importParameters() {
    const ValueMap& parameters = Parameters::get().getSection("inGameMarketingCreatives");
    enabled = boolForKey(parameters, "enabled");
    minInstallTimestamp = doubleForKey(parameters, "minInstallTimestamp");
    // Cleared first, so that importing again replaces the levels instead of appending to them.
    levels.clear();
    for (const Value& level : valueVectorForKey(parameters, "levels")) {
        if (level.isMap()) levels.push_back(MarketingCreativeLevel::fromParameters(level.asValueMap()));
    }
}

bool MarketingCreativesController::isPlayerEligible() const {
    return enabled && SessionState::get().firstInstallTime >= minInstallTimestamp;
}

void MarketingCreativesController::addDLCIds(std::set<int>& ids) const {
    if (!isPlayerEligible()) return;
    const int next = MarketingState::get().marketingCreativesUnfinishedLevelIndex;
    // A negative index counts as 0 here, so the whole list is added. With four levels and index 2,
    // the ids of levels 2 and 3 are added; the set merges repeated ids.
    for (int index = std::max(next, 0); index < std::ssize(levels); ++index) ids.insert(levels[index].creativeId);
}

void MarketingCreativesController::showPopupIfPossible() {
    if (!isPlayerEligible()) return;
    // A reference, so the increment below changes the marketing state itself.
    int& next = MarketingState::get().marketingCreativesUnfinishedLevelIndex;
    if (next < 0 || next >= std::ssize(levels)) return;
    const MarketingCreativeLevel& level = levels[next];
    if (ActiveConversationsState::get().chaptersRead < level.minConversationsRead) return;
    if (!canPromptOverMainMenu()) return;

    // A level whose file never came is passed over; the next one waits for the next pass.
    if (!FileUtils::get().isFileExist(level.creativeFileName)) {
        ++next;
        QRSMarketing::get().marketingCreativeLevelFinished(false, false);
        return;
    }
    // The lambda captures the level by value, because an import may clear the list while the popup
    // still waits for its answer.
    auto* popup = MarketingCreativePopup::create(
        [level](bool accepted) { MarketingCreativesController::get().onPopupAnswered(accepted, level); }, level);
    if (!popup) return;
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    AnalyticsController::marketingCreativePopupShown(level.creativeId, level.gemsReward);
}

void MarketingCreativesController::onPopupAnswered(bool accepted, const MarketingCreativeLevel& level) {
    // Moved on before the outcome is known, so a refusal or a failed opening uses up the level
    // too.
    ++MarketingState::get().marketingCreativesUnfinishedLevelIndex;
    if (!accepted) {
        QRSMarketing::get().marketingCreativeLevelFinished(false, false);
        return;
    }
    // Granted before the web view opens, so the gems are already pending if the game ends while
    // the creative is up.
    if (level.gemsReward > 0)
        pendingRewardId_ = PendingRewardController::get().addPendingGems(level.gemsReward).rewardId;

    const bool opened = IosFunctions::showFileInWebView(fullPathOf(level));
    if (opened) {
        WwiseWrapper::get().stopBackgroundMusic();
        creativeIsShowing = true;
    } else {
        showFailurePopup();
    }
    QRSMarketing::get().marketingCreativeLevelFinished(true, opened);
}

void MarketingCreativesController::showFailurePopup() {
    // The gems stay pending if the player leaves another way: the next start pays them.
    HudLayer::get().showPopup(
        SmallGenericPopup::create(translated("Sorry"), translated("Couldn't load this mini game"), translated("Ok"),
                                  [] {
                                      if (GameState::exists()) {
                                          MarketingCreativesController::get().collectPendingReward();
                                      }
                                  }),
        Show::Queued, Duplicate::Allow);
}

void MarketingCreativesController::onCreativeClosed() {
    creativeIsShowing = false;
    // When the game has not started, loading goes on instead, and neither the music nor the gift
    // is touched.
    if (!GameApp::get().gameStarted) {
        GameApp::get().continueLoadingGame();
        return;
    }
    WwiseWrapper::get().playBackgroundMusic();
    MarketingCreativesController::get().collectPendingReward();
}

void MarketingCreativesController::collectPendingReward() {
    // Emptied on reading, so a second call shows no second gift. It is also empty when no accepted
    // level has brought gems.
    const std::optional<int> rewardId = std::exchange(pendingRewardId_, std::nullopt);
    if (!rewardId) return;
    const PendingReward* reward = PendingRewardController::get().getPendingReward(*rewardId);
    // No gift is shown when the controller has no reward left under this id.
    if (!reward) return;
    HudLayer::get().showCollectPopup(AnimatedGift::create(*reward, /*withGiftBox=*/false), Show::AtOnce);
}

extern "C" JNIEXPORT void Java_org_orvalo_tessarine_OrvaAndroidFunctions_onWebViewClosed(JNIEnv*, jclass) {
    MarketingCreativesController::onCreativeClosed();
}
