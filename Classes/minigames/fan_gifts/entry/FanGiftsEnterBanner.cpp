/*
 * Shows either the progress towards the unlock or the playable banner, depending on what the
 * controller says. setAppearance makes that choice, on creation and again whenever a game ends;
 * the locked branch draws the heart and returns, while the open one goes on to the base class for
 * the play button and to the controller for the wallet button. Clicks are passed to the controller
 * or open the rules, so the banner holds no game state of its own.
 */
#include "minigames/fan_gifts/entry/FanGiftsEnterBanner.h"

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Masking.h"
#include "engine/render/Sprite.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/fan_gifts/info/FanGiftsInfoMenu.h"
#include "minigames/tab/MiniGameBanner.h"

using namespace engine;

namespace {

/// Of the heart's height: an empty gauge shows its foot, a full one nearly all of it.
constexpr float kEmptyHeart = 0.105f;
// Added to kEmptyHeart, so a full gauge stands at 0.865 of the height.
constexpr float kHeartRange = 0.76f;

}  // namespace

FanGiftsEnterBanner* FanGiftsEnterBanner::create(bool bigLayout) {
    return createObjectFunction<FanGiftsEnterBanner>(bigLayout);
}

bool FanGiftsEnterBanner::init(bool bigLayout) {
    if (!initMiniGameBanner(*this, "FanGiftsEnterNew", bigLayout)) return false;
    acceptTouches = bigLayout;
    // The end of a game can change whether the next one is free, so the button and countdown are
    // set up anew.
    addObserver(kNotificationFanGiftsActiveGameEnded, &FanGiftsEnterBanner::setAppearance);
    setAppearance();
    return true;
}

// The base class's handler is handed on as the fallback, which keeps the play and info buttons
// working.
Handler FanGiftsEnterBanner::getHandleForSelector(std::string_view name) {
    return select(name, {{"walletClicked", &FanGiftsEnterBanner::walletClicked}},
                  BaseFanGiftsEnter::getHandleForSelector(name));
}

void FanGiftsEnterBanner::setAppearance() {
    FanGiftsController& controller = FanGiftsController::get();
    const bool unlocked = controller.isFeatureUnlocked();
    node("fgEnterBackground").setVisible(unlocked);
    node("fgEnterBackgroundLocked").setVisible(!unlocked);
    node("comingSoonNode").setVisible(!unlocked);
    node("unlockedNode").setVisible(unlocked);
    // Returns before the base class's part, so a locked banner sets no price and starts no
    // countdown.
    if (!unlocked) return showLockedProgress();
    BaseFanGiftsEnter::setAppearance();
    controller.setWalletButtonAppearance(*getQelManager(), "wallet_btm_small");
}

void FanGiftsEnterBanner::showLockedProgress() {
    Node& fill = node("fillNode");
    // True only while the fill still hangs directly from progressNode. setAppearance can run many
    // times, and this keeps the fill from being clipped again on each run.
    if (fill.getParent() == &node("progressNode"))
        createClippingNodeForProgress(node("progressNode"), node<Sprite>("heartMask"), fill, 0);
    const int threshold = FanGiftsController::get().getLovePointsThreshold();
    // The collected total can overshoot the threshold: 120 of 100 is shown as "100/100", and the
    // heart is not overfilled.
    const int points = std::min(FanGiftsState::get().lovePointsCollected, threshold);
    setLabel("lovePointsLabel", std::to_string(points) + "/" + std::to_string(threshold));
    // A threshold of 0 would divide by zero, so the gauge is then drawn empty.
    const float share = threshold > 0 ? static_cast<float>(points) / static_cast<float>(threshold) : 0;
    // With 50 of 100 points and a heart 200 high, the fill stands at (0.5 * 0.76 + 0.105) * 200 =
    // 97.
    fill.setPositionY((share * kHeartRange + kEmptyHeart) * node("heartSprite").getBoundingBox().size.height);
    node("gameOfLove").setPosition(node("gameOfLoveLockedPosition").getPosition());
    setLabel("cupidSpeechLabel",
             LocalizedText::createAndTranslate("Would you like to win amazing rewards? Let’s play!"));
}

// Asks for the start first, so the enter screen that follows comes without a play button of its
// own.
void FanGiftsEnterBanner::playClicked() {
    FanGiftsController::get().showFanGiftsEnterWhenReady(MenuOpenCause::Direct, /*queued=*/true, /*startGame=*/true);
}

void FanGiftsEnterBanner::infoClicked() {
    HudLayer::get().showPopup(FanGiftsInfoMenu::create(/*openedFromBanner=*/true), Show::Queued, Duplicate::Allow);
}

void FanGiftsEnterBanner::walletClicked() {
    FanGiftsController::get().openWallet("OK", {}, "FanGifts", /*withFooter=*/true);
}
