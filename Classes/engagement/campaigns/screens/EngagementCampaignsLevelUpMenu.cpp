/*
 * Plays the level-up celebration as a timeline planned in one go when the menu enters. onEnter
 * compares the level at the starting points with the level at the current points, then passes a
 * running time in seconds from one animate method to the next; each delays its actions by the time
 * it is given and returns when they end. The methods act on the same bar and progress label, so
 * those times must keep their steps apart. The timeline ends in exitMenu, which hands over the
 * exit callback.
 */
#include "engagement/campaigns/screens/EngagementCampaignsLevelUpMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsProfile.h"
#include "engagement/campaigns/screens/CampaignLevel.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kAppearDuration = 0.3f;
constexpr float kOvershoot = 0.1f;
constexpr float kTextDelay = 0.24f;
constexpr float kTextFade = 0.2f;
constexpr float kPause = 0.2f;
constexpr float kFillDuration = 0.25f;
constexpr float kFillEaseRate = 2;
constexpr float kLabelPop = 0.2f;
constexpr float kSwapDistance = 42;
constexpr float kSwapDuration = 0.15f;
constexpr float kSparkleDuration = 0.8f;
constexpr float kSparkleStartScale = 0.2f;
// A duration, not a scale: the sparkle grows to full size in this time, well within
// kSparkleDuration.
constexpr float kSparkleGrowth = 0.2667f;
// Also covers the new level's fill, which onEnter leaves out of `end`: that takes kPause +
// kFillDuration + kLabelPop = 0.65 seconds, so it finishes before the menu closes.
constexpr float kLingers = 1;
constexpr float kFadeOut = 0.3f;

}  // namespace

EngagementCampaignsLevelUpMenu* EngagementCampaignsLevelUpMenu::create(Callback onExit, int startPoints) {
    return createObjectFunction<EngagementCampaignsLevelUpMenu>(std::move(onExit), startPoints);
}

bool EngagementCampaignsLevelUpMenu::init(Callback onExit, int startPoints) {
    if (!initPopup("EngagementCampaignsLevelUpMenu.plist",
                   {.backdrop = Backdrop::None, .entrance = Entrance::None, .exit = Exit::AtOnce})) {
        return false;
    }
    // Both values must be stored before onEnter, which reads the starting points to find the old
    // level.
    onExit_ = std::move(onExit);
    startPoints_ = startPoints;
    setLabel("titleLabel", LocalizedText::createAndTranslate(
                               stringForKey(EngagementCampaignsController::getParameters(), "levelUpTopText")));
    campaign_level::showPlayerAvatar(node("avatarHolder"));
    addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    return true;
}

void EngagementCampaignsLevelUpMenu::onEnter() {
    QELLayer::onEnter();
    const float appeared = animateAppear();

    const EngagementCampaignsController& campaigns = EngagementCampaignsController::get();
    const auto from = campaigns.getLevelInfoForAmount(kCampaignExperiencePoints, startPoints_);
    const int toPoints = campaigns.getCurrentExperiencePoints().value_or(0);
    const auto to = campaigns.getLevelInfoForAmount(kCampaignExperiencePoints, toPoints);
    float end = appeared;
    // Without a level at either end, only the entrance plays and the menu closes kLingers after
    // it.
    if (from && to) {
        setProgress(*from, *to);
        // Filling to the old level's own threshold brings the bar to its full width, however far
        // the current points go beyond it.
        const float filled = animateProgressFill(*from, from->amountThreshold, appeared + kPause);
        // Several levels gained at once are shown as one step from the old level to the current
        // one. With the same index, as when the last level is completed, there is no number to
        // swap and only the sparkle follows.
        if (to->index > from->index) {
            end = animateLevelUp(*to, toPoints, filled + kPause);
            // Points exactly at the new level's start leave the bar as animateLevelUp empties it,
            // so no second fill is needed.
            if (to->getCompletionPercentage(toPoints) > 0) animateProgressFill(*to, toPoints, end + kPause);
        } else {
            end = animateLevelCompletedSparkle(filled);
        }
    }
    runAction(sequence(delay(end + kLingers), call([this] { exitMenu(); })));
}

float EngagementCampaignsLevelUpMenu::animateAppear() {
    // Everything that appears late is hidden at once, or it would be seen during kTextDelay.
    node("titleLabel").setOpacity(0);
    node("progressLabel").setOpacity(0);
    Node& bubble = node("bubbleNode");
    bubble.setVisible(false);
    AnimationController::animateAppearWithBounce(node("iconNode"), kOvershoot, kAppearDuration);
    for (const char* name : {"titleLabel", "progressLabel"}) {
        node(name).runAction(sequence(delay(kTextDelay), fadeIn(kTextFade)));
    }
    // The bubble was made invisible rather than transparent, so show() has to come before its
    // bounce.
    Action* bubbleIn = sequence(delay(kTextDelay), show(),
                                AnimationController::getAnimateAppearWithBounce(bubble, kOvershoot, kAppearDuration));
    bubble.runAction(bubbleIn);
    return bubbleIn->getDuration();
}

void EngagementCampaignsLevelUpMenu::setProgress(const EngagementCampaignsLevelInfo& from,
                                                 const EngagementCampaignsLevelInfo& to) {
    setLabel("currentLevelLabel", campaign_level::levelText(from));
    setLabel("nextLevelLabel", campaign_level::levelText(to));
    // The opening state uses the old points: 80 of a first level ending at 100 gives a bar at 0.8
    // and the text "80/100".
    campaign_level::fillBar(node("levelProgress"), node("levelProgressBg"), from.getCompletionPercentage(startPoints_));
    setLabel("progressLabel", fmt::format("{}/{}", startPoints_, from.amountThreshold));
}

float EngagementCampaignsLevelUpMenu::animateProgressFill(const EngagementCampaignsLevelInfo& level, int amount,
                                                          float wait) {
    Node& track = node("levelProgressBg");
    const Size filled(track.getContentSize().width * level.getCompletionPercentage(amount),
                      track.getContentSize().height);
    // The tween starts from the size that the bar has when it begins, which an earlier fill or reset may have set.
    Node& bar = node("levelProgress");
    bar.runAction(sequence(delay(wait), call([bar = AutoManagedPtr<Node>(&bar), filled] {
                               bar->runAction(AnimationController::getAnimateNodeSizeChange(*bar, filled, kFillDuration,
                                                                                            kFillEaseRate));
                           })));
    // The label changes once the bar has filled, so this returns wait + 0.25 + 0.2 seconds, the
    // end of the label's pop.
    return animateProgressLabel(level, amount, wait + kFillDuration);
}

float EngagementCampaignsLevelUpMenu::animateProgressLabel(const EngagementCampaignsLevelInfo& level, int amount,
                                                           float wait) {
    auto& label = node<Label>("progressLabel");
    label.setScale(1);
    // Read when the step is planned, not when it plays. Once the campaign is completed, every
    // label step shows the closing text in place of the numbers.
    const bool completed = EngagementCampaignsController::get().isCampaignCompleted();
    const std::string text = completed ? std::string() : fmt::format("{}/{}", amount, level.amountThreshold);
    label.runAction(
        sequence(delay(wait), call([label = AutoManagedPtr<Label>(&label), completed, text] {
                     const std::string completedKey =
                         stringForKey(EngagementCampaignsController::getParameters(), "levelUpBottomTextCompleted");
                     label->setString(completed ? LocalizedText::createAndTranslate(completedKey)
                                                : LocalizedText::createWithoutTranslating(text));
                     label->runAction(AnimationController::getAnimateAppearWithBounce(*label, kOvershoot, kLabelPop));
                 })));
    return wait + kLabelPop;
}

float EngagementCampaignsLevelUpMenu::animateLevelUp(const EngagementCampaignsLevelInfo& level, int amount,
                                                     float wait) {
    const float distance = scaled(kSwapDistance);
    Node& current = node("currentLevelLabel");
    Node& next = node("nextLevelLabel");
    // The new number is moved up and made transparent right away; the later move down by the same
    // distance brings it back to its place in the layout.
    next.setPositionY(next.getPositionY() + distance);
    next.setOpacity(0);
    current.runAction(sequence(delay(wait), together(moveBy(kSwapDuration, {0, -distance}), fadeOut(kSwapDuration))));
    next.runAction(sequence(delay(wait), together(moveBy(kSwapDuration, {0, -distance}), fadeIn(kSwapDuration))));
    Node& bar = node("levelProgress");
    // The bar is emptied as the swap ends, and must be before the new level's fill begins, since
    // that fill grows from the width it finds.
    bar.runAction(sequence(delay(wait + kSwapDuration), call([bar = AutoManagedPtr<Node>(&bar)] {
                               bar->setContentSize({0, bar->getContentSize().height});
                           })));
    const float sparkled = animateLevelCompletedSparkle(wait + kSwapDuration);
    // The sparkle ends at wait + 0.15 + 0.8 and the label at wait + 0.15 + 0.2, so with these
    // durations the sparkle decides the end.
    return std::max(sparkled, animateProgressLabel(level, amount, wait + kSwapDuration));
}

float EngagementCampaignsLevelUpMenu::animateLevelCompletedSparkle(float wait) {
    Node& holder = node("levelSparkleHolder");
    // The small scale is set inside the sequence, just before scaleTo, so that the growth starts
    // from it and not from the scale in the layout.
    holder.runAction(sequence(delay(wait), call([holder = AutoManagedPtr<Node>(&holder)] {
                                  AnimationController::animateParticles(*holder, "engagement_campaign_level_up.plist",
                                                                        true, kSparkleDuration);
                                  holder->setScale(kSparkleStartScale);
                              }),
                              easeOut(scaleTo(kSparkleGrowth, 1), 2)));
    return wait + kSparkleDuration;
}

void EngagementCampaignsLevelUpMenu::exitMenu() {
    // Taking the callback out leaves onExit_ empty, so a second call to exitMenu cannot run it
    // again.
    exitMenuWithCallback(std::exchange(onExit_, {}));
}

float EngagementCampaignsLevelUpMenu::animatePopupDisappear() {
    Node& root = rootNode();
    // Actions still running on the root are stopped first so that they cannot compete with the
    // fade.
    root.stopAllActions();
    root.runAction(fadeTo(kFadeOut, 0));
    return kFadeOut;
}
