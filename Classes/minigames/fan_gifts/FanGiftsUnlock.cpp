// The unlock by love points, the first automatic opening, and the ways into the game.

#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainFooterTab.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/QELLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/values/ValueAccessors.h"
#include "matching/crushes/CrushController.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/fan_gifts/entry/FanGiftsEnterMenu.h"
#include "minigames/fan_gifts/game/FanGiftsMenu.h"
#include "minigames/fan_gifts/info/FanGiftsTutorialMenu.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/ads/AdController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/notifications/InGameNotificationController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

constexpr int kCollectingStep = 1;
constexpr float kOpeningDelay = 0.3f;
constexpr std::string_view kOpeningKey = "scheduleFanGiftsDelay";

}  // namespace

// Although const, it writes to the UI state: once all three conditions have held, the answer is
// kept there as true. Later changes to the parameters, even switching "enabled" off, therefore no
// longer stop the counting.
bool FanGiftsController::shouldCountLovePoints() const {
    UIGameState& ui = UIGameState::get();
    if (ui.fanGiftsUnlockedColectingLovePoints) return true;
    const ValueMap& parameters = getParameters();
    const bool counting =
        boolForKey(parameters, "enabled") &&
        ActiveConversationsState::get().chaptersRead >= intForKey(parameters, "unlockConversationsRead") &&
        SessionState::get().getDaysPlayed() >= intForKey(parameters, "unlockDaysPlayed");
    ui.fanGiftsUnlockedColectingLovePoints = counting;
    return counting;
}

int FanGiftsController::getLovePointsThreshold() const {
    return intForKey(getParameters(), "unlockLovePointsThreshold");
}

// More than a query: it may report to analytics and may mark the game as started, so merely asking
// can complete the unlock. With a threshold of 100, 100 collected points and counting on, the
// first call marks the start and returns true; later calls can then leave at the first line.
bool FanGiftsController::isFeatureUnlocked() const {
    if (PlayerState::get().fanGiftsStarted) return true;
    const int collected = FanGiftsState::get().lovePointsCollected;
    const int threshold = getLovePointsThreshold();
    const bool counting = shouldCountLovePoints();
    UIGameState& ui = UIGameState::get();
    // Reports that collecting has begun, while points are still short of the threshold. The flag
    // is set first and keeps repeated calls, which come with each refresh of the banner, from
    // reporting again.
    if (collected < threshold && counting && !ui.fanGiftsUnlockReported) {
        ui.fanGiftsUnlockReported = true;
        AnalyticsController::fanGiftsUnlocked(kCollectingStep);
    }
    // This also catches a threshold that has dropped to or below the points already held.
    // onLovePointsCollected skips that case, so the start is marked here, without the in-game
    // notification.
    if (collected < threshold || !counting) return false;
    PlayerStateController::get().setFanGiftsStarted();
    return true;
}

// The banner appears as soon as points count, before the game can be played, so that it can show
// the progress.
bool FanGiftsController::shouldShowMiniGameBanner() const {
    return isFeatureUnlocked() || shouldCountLovePoints();
}

// Adds points until the threshold is crossed, and on the crossing marks the start and notifies the
// player. With a threshold of 50, 45 held and 10 new points, the total becomes 55: it is not
// capped, so displays have to cap it themselves.
void FanGiftsController::onLovePointsCollected(int points) {
    if (PlayerState::get().fanGiftsStarted || !shouldCountLovePoints()) return;
    FanGiftsState& state = FanGiftsState::get();
    const int threshold = getLovePointsThreshold();
    if (state.lovePointsCollected >= threshold) return;
    state.lovePointsCollected += points;
    if (state.lovePointsCollected < threshold) return;
    PlayerStateController::get().setFanGiftsStarted();
    InGameNotificationController::get().onFanGiftsAvailable();
}

// Decides by the batch number. A setting of 3 puts the card into batches 0, 3, 6 and so on, 0 into
// batch 0 alone, and -1 into every batch. The test for 0 has to stay ahead of the modulo, which
// would otherwise divide by zero.
bool FanGiftsController::isFGCardInCurrentBatch() const {
    if (!isFeatureUnlocked()) return false;
    const int every = intForKey(getParameters(), "swipeCardBatchNumber");
    const int batch = UIGameState::get().batchNumber;
    if (every == 0) return batch == 0;
    if (every == -1) return true;
    return batch % every == 0;
}

// When starting costs gems, the swipe leads to the mini-games tab, so that a swipe alone spends
// nothing. At a price of 0 the game is started straight away.
void FanGiftsController::onFanGiftsCardSwipedRight() {
    if (getGameStartPrice().second >= 1) {
        MainMenuFooter::get().openTab(MainFooterTab::MiniGames, true, MenuOpenCause::FanGiftsCard, true);
        return;
    }
    showFanGiftsEnterWhenReady(MenuOpenCause::FanGiftsCard, /*queued=*/true, /*startGame=*/true);
}

// Opening

void FanGiftsController::showFanGiftsEnterWhenReady(std::optional<MenuOpenCause> cause, bool queued, bool startGame) {
    // Kept in members because showFanGiftsEnter may run much later, as an observer that takes no
    // arguments, once an interstitial has been watched.
    enterOpenCause = cause;
    enterMenuQueued = queued;
    enterWithStartedGame = startGame;
    if (!startGame) return showFanGiftsEnter();
    startGameIfPossible(
        [this] {
            AdController& ads = AdController::get();
            if (ads.isInterstitialEnabledForPlacement(InterstitialPlacement::FanGiftsEnter) &&
                ads.isInterstitialAvailable(InterstitialPlacement::FanGiftsEnter)) {
                // Registered before the ad is shown, so that its notification cannot be missed.
                // The return below leaves the opening to that notification; falling through would
                // open the screen a second time.
                addObserver(kNotificationInterstitialWatched, &FanGiftsController::showFanGiftsEnter);
                ads.showInterstitial(InterstitialPlacement::FanGiftsEnter);
                return;
            }
            showFanGiftsEnter();
        },
        {}, cause);
}

void FanGiftsController::showFanGiftsEnter() {
    // The observer serves one opening. Left in place, the next interstitial watched anywhere would
    // bring up the enter screen again.
    removeObserver(kNotificationInterstitialWatched);
    // The HUD may have gone by the time an ad ends.
    if (!HudLayer::exists()) return;
    HudLayer::get().showMenu(FanGiftsEnterMenu::create(enterOpenCause, enterWithStartedGame),
                             enterMenuQueued ? Show::Queued : Show::AtOnce);
}

void FanGiftsController::openFeature() {
    HudLayer::get().showMenu(FanGiftsMenu::create(), Show::AtOnce);
}

void FanGiftsController::openTutorialMenu() {
    HudLayer::get().showMenu(FanGiftsTutorialMenu::create(), Show::Queued);
}

// The first automatic opening, once the feature has been unlocked

void FanGiftsController::onGameStartedEvent() {
    // Set before the call below, which reads it to tell that there is no game start left to wait
    // for.
    gameStartedPosted_ = true;
    if (claimedPopupPending_) showRewardsClaimedPopup();
    if (unlockSeenAtGameStart) firstTimeUnlockOpenFeature(false);
}

// Returns true only when the opening has been made or scheduled. Otherwise it may have left a way
// to try again: an observer if a popup is on top, or unlockSeenAtGameStart, which
// onGameStartedEvent picks up.
bool FanGiftsController::firstTimeUnlockOpenFeature(bool atGameStart) {
    // The game state passes true on later refreshes too; once the game has started, waiting for that would freeze.
    if (gameStartedPosted_) atGameStart = false;
    // The order matters: the scene is fetched only if it exists, and isFeatureUnlocked, which can
    // mark the start, is asked only in the main menu.
    if (UIGameState::get().didFanGiftsAutomaticOpen || !GameScene::exists() ||
        GameScene::get().getStoryState() != StoryState::MainMenu || !isFeatureUnlocked() ||
        CrushController::get().willShowRegularCrush())
        return false;
    // Removed before it may be added again below, so that retries don't pile up. The early return
    // above leaves a waiting observer in place, and the next layer to exit tries again.
    removeObserver(kNotificationQELLayerOnExit);
    const QELLayer* top = HudLayer::get().getTopActiveObject();
    if (top && top->isPopup) {
        // An earlier pass at game start may have blocked touches; the player needs them to close
        // the popup being waited for.
        MainLayer::get().setTouchEnabledOnScreen(true);
        addObserver(kNotificationQELLayerOnExit, [this] { firstTimeUnlockOpenFeature(false); });
        return false;
    }
    // Blocks input so that nothing else is opened in between; openEnterAfterUnlock gives it back.
    MainLayer::get().setTouchEnabledOnScreen(false);
    if (atGameStart) {
        unlockSeenAtGameStart = true;
        return false;
    }
    // Set before the delayed call, so that another refresh during the delay stops at the first
    // check.
    UIGameState::get().didFanGiftsAutomaticOpen = true;
    // Reads and clears the flag in one step. An opening put off from game start waits a further
    // 0.3 seconds; any other comes at once.
    if (std::exchange(unlockSeenAtGameStart, false)) {
        MainLayer::get().scheduleOnce(kOpeningKey, kOpeningDelay, [this](float) { openEnterAfterUnlock(); });
    } else {
        openEnterAfterUnlock();
    }
    return true;
}

// Fills in the three opening fields itself, since this path bypasses showFanGiftsEnterWhenReady;
// values from an earlier opening would otherwise be reused. No game is started, so the screen
// comes with its play button.
void FanGiftsController::openEnterAfterUnlock() {
    MainLayer::get().setTouchEnabledOnScreen(true);
    enterOpenCause = std::nullopt;
    enterMenuQueued = true;
    enterWithStartedGame = false;
    showFanGiftsEnter();
}
