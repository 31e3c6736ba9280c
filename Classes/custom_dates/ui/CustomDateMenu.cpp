/*
 * Keeps the event's card in step with CustomDateController: init builds the clipped heart once,
 * then notifications redraw it. Progress, lock and button state are read afresh at each refresh,
 * so the card holds no copy of them. The gift is a separate strand, with a timer that starts a
 * looping animation while rewards are uncollected. Taps on start and info go straight to the
 * controller.
 */
#include "custom_dates/ui/CustomDateMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/nodes/Masking.h"
#include "Base/server/QRSTime.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "custom_dates/ui/CustomDateChallengesMenu.h"
#include "engagement/achievements/AchievementController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "minigames/tab/MiniGameBanner.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

// The fill rises over the heart's middle part and fills it at the goal.
constexpr float kFillBottom = 0.105f;
// With 50 of 100 points the fill is 50 * 0.76 / 100 + 0.105 = 0.485 of the heart's height; at 100
// of 100 refreshAppearance keeps its starting value of 1.
constexpr float kFillSpan = 0.76f;
constexpr float kGiftWait = 5;
constexpr float kGiftGrow = 1.25f;
constexpr float kGiftScaleTime = 0.15f;
constexpr float kGiftHold = 0.45f;

}  // namespace

CustomDateMenu* CustomDateMenu::create(bool big) {
    return createObjectFunction<CustomDateMenu>(big);
}

bool CustomDateMenu::init(bool big) {
    // Hung from the middle of its top edge, as the mini-games tab stacks its banners.
    if (!initMiniGameBanner(*this, "CustomDateMenu", big)) return false;
    // These three redraw the heart and the buttons; a completed challenge redoes only the gift.
    for (const std::string_view event :
         {kNotificationCustomDateLastDateUnlocked, kNotificationCustomDateEventUnlockedAutomatically,
          kNotificationCustomDateStarted}) {
        addObserver(event, [this] { refreshAppearance(); });
    }
    addObserver(kNotificationCustomDateChallengeCompleted, [this] { setChallengesButtonAppearance(); });
    addObserver(kNotificationCustomDateFeatureEnded, [this] { exitMenu(); });
    setAppearance();
    // Between the buttons of a small card the touches reach the tab, which scrolls.
    acceptTouches = big;
    return true;
}

Handler CustomDateMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"startDateClicked", &CustomDateMenu::startDateClicked},
                         {"infoClicked", &CustomDateMenu::infoClicked},
                         {"giftClicked", &CustomDateMenu::giftClicked}});
}

void CustomDateMenu::startDateClicked() {
    CustomDateController::get().startDateClicked();
}

void CustomDateMenu::infoClicked() {
    CustomDateController::get().infoClicked();
}

void CustomDateMenu::setAppearance() {
    // The mask shapes the fill, and is not drawn itself.
    Sprite& mask = node<Sprite>("heartMask");
    // Removing the mask from its parent drops the parent's reference, so this one keeps it alive
    // for the call that builds the clipping node.
    const AutoManagedPtr<Sprite> kept(&mask);
    mask.removeFromParent(/*cleanup=*/false);
    createClippingNodeForProgress(node("progressNode"), mask, node("fillNode"), 0);
    AnimationController::scheduleLongTimer(node<Label>("clockString"),
                                           [] { return CustomDateController::get().getTimeUntilEnd(); });
    refreshAppearance();
    setChallengesButtonAppearance();
}

void CustomDateMenu::refreshAppearance() {
    const CustomDateController& event = CustomDateController::get();
    const CustomDateProfile* date = event.getFirstLockedDateProfile();
    // Full unless a locked date still lacks points; with no locked date left it stays 1.
    float fill = 1;
    if (date) {
        const bool started = UIGameState::get().customDatesStarted;
        const int collected = event.getLovePointsCollected();
        // Until custom dates have started, the heart counts towards the event's own threshold, and
        // afterwards towards the first locked date's.
        const int needed = started ? date->lovePointsThreshold : event.getLovePointsThreshold();
        setLabel("lovePointsLabel", std::to_string(collected) + "/" + std::to_string(needed));
        node("dateNameLabel").setVisible(started);
        if (started) setLabel("dateNameLabel", date->title);
        // Below the goal, needed is above 0 for any count from 0 up, so the division does not meet
        // a 0.
        if (collected < needed)
            fill = static_cast<float>(collected) * kFillSpan / static_cast<float>(needed) + kFillBottom;
    }
    const bool anyLocked = date != nullptr;
    for (const std::string_view name : {"lockedDates", "bubbleLockedLabel"}) node(name).setVisible(anyLocked);
    for (const std::string_view name : {"unlockedDates", "bubbleAllUnlockedLabel"}) node(name).setVisible(!anyLocked);

    const bool inProgress = event.isDateInProgress();
    const bool locked = event.isEventLocked(QRSTime::currentTimeServer());
    // The padlock stays hidden while a date is in progress, locked or not, and the button reads as
    // resume.
    node("lockSprite").setVisible(locked && !inProgress);
    node("startButtonLabel").setVisible(!inProgress);
    node("resumeButtonLabel").setVisible(inProgress);
    node("fillNode").setPositionY(fill * node("heartSprite").getBoundingBox().size.height);
}

void CustomDateMenu::setChallengesButtonAppearance() {
    // Stopping the old actions and timer first keeps a second call from running two loops at once.
    for (const std::string_view name : {"giftNode", "giftFront", "giftTop"}) node(name).stopAllActions();
    unschedule("animateChallengesButton");
    if (AchievementController::get().hasUncollectedCustomDateAchievements()) {
        scheduleOnce("animateChallengesButton", kGiftWait, [this](float) { animateChallengesButton(); });
    }
}

void CustomDateMenu::animateChallengesButton() {
    Node& gift = node("giftNode");
    const float scale = gift.getScale();
    // One round lasts 0.15 + 0.45 + 0.15 + 5 = 5.75 seconds, since the call takes no time; the
    // rotation starts once the gift has grown.
    gift.runAction(repeatForever(
        sequence(scaleTo(kGiftScaleTime, scale * kGiftGrow),
                 call([this] { AnimationController::animateGiftRotate(node("giftFront"), node("giftTop")); }),
                 delay(kGiftHold), scaleTo(kGiftScaleTime, scale), delay(kGiftWait))));
}

void CustomDateMenu::giftClicked() {
    CustomDateChallengesMenu* challenges = CustomDateChallengesMenu::create();
    // Without a menu nothing is shown, and no opening is logged.
    if (!challenges) return;
    HudLayer::get().showMenu(challenges, Show::Queued);
    AnalyticsController::menuOpened("CustomDateRewards", "", "HUD", MenuOpenCause::Direct);
}
