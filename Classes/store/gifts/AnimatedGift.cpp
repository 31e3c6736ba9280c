/*
 * Plays a reward's reveal, waits for a tap and then flies the icon off, crediting the reward on
 * arrival. The reveal locks touches and raises the header's gem counter; the prompt unlocks
 * touches, and the exit locks them again. A tap, the collect button and exitMenu all pass through
 * handleTouchEnded, which lets the exit start once. A rewarded video may raise the amount in
 * between. Removal at any moment undoes the changes to the header, and the shared collected_ flag
 * keeps the credit from being given twice.
 */
#include "store/gifts/AnimatedGift.h"

#include <utility>

#include "Base/animation/AnimationController.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "platform/ads/AdController.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/gifts/AnimatedReward.h"
#include "store/rewards/GameResource.h"

using namespace engine;

namespace {

// Names the timer, so that the video's answer can cancel it.
constexpr std::string_view kAdTimeoutKey = "duringAdTouchUpdate";
constexpr float kAdTimeout = 5;
constexpr float kFlightDuration = 0.525f;
// Runs from the moment the flight starts, so it must stay longer than the flight: the icon lands
// after 0.525 s, and the popup leaves 1.05 s later.
constexpr float kExitDuration = 1.575f;

}  // namespace

// The two creators fill one source each. Where a resource is set, it takes precedence over the
// pending reward for both the amount and the credit.
AnimatedGift* AnimatedGift::create(const PendingReward& reward, bool withGiftBox, BoxColor color,
                                   BoxAnimationBehavior behavior) {
    return createObjectFunction<AnimatedGift>(reward, nullptr, withGiftBox, color, behavior);
}

AnimatedGift* AnimatedGift::create(std::shared_ptr<GameResource> resource, bool withGiftBox, BoxColor color,
                                   BoxAnimationBehavior behavior) {
    return createObjectFunction<AnimatedGift>(PendingReward{}, std::move(resource), withGiftBox, color, behavior);
}

bool AnimatedGift::init(const PendingReward& reward, std::shared_ptr<GameResource> resource, bool withGiftBox,
                        BoxColor color, BoxAnimationBehavior behavior) {
    if (!initScreen(getPlistName(color), {.dimmed = !withGiftBox})) return false;
    pendingReward_ = reward;
    resource_ = std::move(resource);
    withGiftBox_ = withGiftBox;
    boxAnimationBehavior_ = behavior;
    // A box brings its own picture; a reward without one stands on a ground of its own, over the screen below.
    node("rewardGround").setVisible(!withGiftBox);
    // Saved before runEnterAnimation raises the counter, as the old order can't be read back
    // afterwards.
    savedGemsNodeZOrder_ = HudHeader::get().getGemsNode().getGlobalZOrder();
    setRewardData();
    return true;
}

std::string_view AnimatedGift::getPlistName(BoxColor color) {
    return color == BoxColor::Standard ? "AnimatedGift.plist" : "CustomDateGift.plist";
}

void AnimatedGift::setRewardData() {
    isPopup = true;
    backKeyAction = BackKeyAction::Ignore;
    setRewardLabel(getRewardAmount(), node<Label>("rewardAmount"), nullptr, node("iconHolder"));
    setCascadeOpacityEnabled(true);
}

void AnimatedGift::setRewardedAdCallbacks(std::function<bool()> isAvailable, Callback showAd) {
    isRewardedAdAvailable_ = std::move(isAvailable);
    showRewardedAd_ = std::move(showAd);
}

void AnimatedGift::setRewardIcon(std::string_view imageFile) {
    node<Sprite>("rewardIcon").setTexture(imageFile);
}

int AnimatedGift::getRewardAmount() const {
    return resource_ ? resource_->amount : pendingReward_.reward.amount;
}

QELLayer::Callback AnimatedGift::getRewardCallback() const {
    // The resource is held by pointer, so an amount raised after this callback was made is still
    // the one collected.
    Callback collect = resource_ ? [resource = resource_] { resource->collect(); } : pendingReward_.getCallback();
    // Captures no popup, so it can run after the popup is gone. All callbacks of one gift share
    // the flag: whichever runs first credits, and the others do nothing.
    return [collect = std::move(collect), collected = collected_] {
        if (!std::exchange(*collected, true)) collect();
    };
}

Handler AnimatedGift::getHandleForSelector(std::string_view name) {
    return select(name, {{"collectClicked", &AnimatedGift::collectClicked},
                         {"watchAdIncreaseReward", &AnimatedGift::watchAdIncreaseReward}});
}

ReturnButtonType AnimatedGift::getReturnButtonType() const {
    return withGiftBox_ ? ReturnButtonType::None : ReturnButtonType::Exit;
}

void AnimatedGift::onEnter() {
    QELLayer::onEnter();
    observeAdBonus();
    if (!withGiftBox_) runEnterAnimation();
}

// Undoes what the reveal and the exit changed outside the popup, even if it is removed in the
// middle of an animation. The reward is credited here unless a flight has taken that over.
void AnimatedGift::onExit() {
    HudHeader::get().setGemsButtonEnabled(true);
    restoreGemsNode();
    setTouchEnabledOnScreen(true);
    if (!flightOutlivesPopup_) getRewardCallback()();
    QELLayer::onExit();
}

void AnimatedGift::restoreGemsNode() {
    // The flag makes a second call harmless: the exit restores the order first, and onExit calls
    // this again.
    if (std::exchange(gemsNodeRaised_, false)) {
        setGlobalZOrderRecursive(&HudHeader::get().getGemsNode(), savedGemsNodeZOrder_);
    }
}

// The reveal

void AnimatedGift::runEnterAnimation() {
    // Stays locked until showTapToContinue, so that a tap can't start the exit during the reveal.
    setTouchEnabledOnScreen(false);
    HudHeader::get().setGemsButtonEnabled(false);
    setInitialEnterAnimationValues();
    WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardappear");
    // One above the popup's root, so that the counter is drawn over the popup.
    setGlobalZOrderRecursive(&HudHeader::get().getGemsNode(), rootNode().getGlobalZOrder() + 1);
    gemsNodeRaised_ = true;
    if (withGiftBox_) return startGiftAnimation();

    for (const auto* part : {"giftTop", "giftBottom", "giftFront", "streakHolder"}) node(part).setVisible(false);
    animateRays();
    moveRewardUp();
}

void AnimatedGift::setInitialEnterAnimationValues() {
    Node& icon = node("rewardIcon");
    // The layout's scale is kept as the base for the later steps. At 0.8 the icon starts at 0.84
    // and moveRewardUp enlarges it to 1.08.
    rewardIconScale_ = icon.getScale();
    icon.setScale(rewardIconScale_ * 1.05f);
    icon.setVisible(false);
    node("giftBottom").setVisible(false);
}

void AnimatedGift::animateRays() {
    Node& rays = node("rays");
    AnimationController::animateRays(rays, true);
    rays.setOpacity(0);
    // Moved up by the same distance as the icon in moveRewardUp, so the rays end up behind it.
    rays.setPositionY(rays.getPositionY() + scaled(100));
    rays.runAction(sequence(fadeTo(0.275f, 51), delay(0.25f), fadeTo(0.4f, 0)));
}

void AnimatedGift::moveRewardUp() {
    Node& icon = node("rewardIcon");
    icon.setVisible(true);
    node("rewardAmount").setVisible(true);
    // The icon rises for 0.125 s and rests for 0.575 s, so the amount comes in after 0.7 s.
    icon.runAction(
        sequence(together(easeOut(moveBy(0.125f, {0, scaled(100)}), 2), scaleTo(0.125f, rewardIconScale_ * 1.35f)),
                 delay(0.575f), call([this, &icon] { moveRewardAndText(icon); })));
}

void AnimatedGift::moveRewardAndText(Node& icon) {
    moveRewardDown(icon);
    animateRewardValues();
    // The icon takes 0.15 s and the amount 0.2 s to settle, so the prompt appears when both are in
    // place.
    runAction(sequence(delay(0.2f), call([this] { showTapToContinue(); })));
}

void AnimatedGift::moveRewardDown(Node& icon) {
    icon.runAction(together(moveTo(0.15f, getRewardIconFinalPosition()), scaleTo(0.15f, getRewardIconFinalScale())));
    WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardgemappear");
}

Vec2 AnimatedGift::getRewardIconFinalPosition() const {
    // The holder may have another parent than the icon, while moveTo expects a position in the
    // icon's parent. Going through world coordinates bridges the two.
    return node("rewardIcon").getParent()->convertToNodeSpace(node("iconPositionHolder").getWorldPosition());
}

float AnimatedGift::getRewardIconFinalScale() const {
    // Fits the icon's width to the holder: a holder of 120 and a picture of 240 give 0.5. The
    // content size leaves out the icon's current scale, so the result holds in the middle of an
    // animation.
    return node("iconHolder").getContentSize().width / node("rewardIcon").getContentSize().width;
}

void AnimatedGift::animateRewardValues() {
    node("rewardNode").setVisible(true);
    Node& amount = node("rewardAmount");
    // Place and scale are read before the label is shifted and shrunk, as the animation has to end
    // on them.
    const Vec2 place = amount.getPosition();
    const float scale = amount.getScale();
    amount.setPositionX(place.x + scaled(100));
    amount.setOpacity(0);
    amount.setScale(scale * 0.5f);
    amount.runAction(together(sequence(delay(0.075f), fadeIn(0.125f)),
                              sequence(delay(0.1f), together(easeOut(moveTo(0.1f, place), 2), scaleTo(0.1f, scale)))));
}

// Exactly one prompt shows: the video's if both callbacks are set and one is available now,
// otherwise the collect prompt. From here on the popup accepts touches.
void AnimatedGift::showTapToContinue() {
    const bool withAd = isAdOffered();
    setNodeVisibility(node("watchAdNode"), withAd);
    setNodeVisibility(node("collectNode"), !withAd);
    tapEnabled_ = true;
    setTouchEnabledOnScreen(true);
}

void AnimatedGift::setNodeVisibility(Node& prompt, bool visible) {
    prompt.setVisible(visible);
    if (!visible) return;
    // The box's front marks the place even when it is hidden, as it is without a box.
    const Vec2 box = prompt.getParent()->convertToNodeSpace(node("giftFront").getWorldPosition());
    prompt.setPosition(box.x, box.y - scaled(withGiftBox_ ? 60 : 30));
    prompt.setOpacity(0);
    prompt.runAction(fadeIn(0.5f));
}

// The video's bonus

void AnimatedGift::observeAdBonus() {
    // Checked on entering, so setRewardedAdCallbacks must be called before the popup is shown;
    // otherwise the bonus is not observed.
    if (hasAdCallbacks()) addObserver(kNotificationAdWatchedAnimatedGiftPopupUpdate, &AnimatedGift::adWatchedUpdate);
}

void AnimatedGift::watchAdIncreaseReward() {
    startRewardedAd();
    if (showRewardedAd_) showTapToContinue();
}

void AnimatedGift::startRewardedAd() {
    setTouchEnabledOnScreen(false);
    node<MenuItem>("rewardButton").setEnabled(false);
    // If no bonus arrives within 5 s, touches come back, so the player isn't stuck.
    // adWatchedUpdate cancels this timer.
    scheduleOnce(kAdTimeoutKey, kAdTimeout, [this] { duringAdTouchUpdate(); });
    if (showRewardedAd_) showRewardedAd_();
}

void AnimatedGift::adWatchedUpdate(const AdBonus& bonus) {
    // Read before the bonus is applied, as the label counts up from it. A bonus that turns 50 into
    // 100 counts from 50 to 100 in 0.6 s.
    const int before = getRewardAmount();
    if (resource_) resource_->amount = bonus(before);
    AnimationController::animateCount(node<Label>("rewardAmount"), before, getRewardAmount(), 0.6f);
    node("watchAdNode").setVisible(false);
    node("collectNode").setVisible(true);
    unschedule(kAdTimeoutKey);
    setTouchEnabledOnScreen(true);
}

// Collecting

void AnimatedGift::collectClicked(MenuItem& button) {
    button.setEnabled(false);
    handleTouchEnded();
}

void AnimatedGift::handleTouchEnded() {
    // Ignores taps while touches are locked and after the exit has begun, which would otherwise
    // start a second flight.
    if (getTouchEnabledOnScreen() && !exitStarted_) runExitAnimation();
}

void AnimatedGift::runExitAnimation() {
    setTouchEnabledOnScreen(false);
    exitStarted_ = true;
    if (hasAdCallbacks()) node<MenuItem>("rewardButton").setEnabled(false);
    bounceRewardUpAndDown();
    if (exitStartCallback) exitStartCallback();
}

void AnimatedGift::bounceRewardUpAndDown() {
    Node& icon = node("rewardIcon");
    const float scale = icon.getScale();
    // The elements leave only after the bounce of 0.2 s, so the popup closes 1.775 s after the
    // tap.
    icon.runAction(
        sequence(scaleTo(0.1f, scale * 1.25f), scaleTo(0.1f, scale), call([this] { animateElementsExit(); })));
}

void AnimatedGift::animateElementsExit() {
    animateTextExit();
    animateRewardExit();
    animateCollectExit();
    animateGiftPartsExit();
    // Stopped before the pointer lets go, as it can't be reached afterwards.
    if (dustParticles_) dustParticles_->stopSystem();
    dustParticles_.reset();
    runAction(sequence(delay(kExitDuration), call([this] {
                           // The opener is told while the popup still exists, and the counter's
                           // order is restored before the popup is removed.
                           if (closeCallback) closeCallback();
                           restoreGemsNode();
                           exitMenuWithCallback({});
                       })));
}

void AnimatedGift::animateTextExit() {
    node("rewardNode").runAction(together(easeOut(moveBy(0.075f, {scaled(-51), 0}), 2), fadeOut(0.075f)));
}

void AnimatedGift::animateCollectExit() {
    // Both are faded, whichever of them shows, so this needs no check for the video.
    for (const auto* prompt : {"collectNode", "watchAdNode"}) node(prompt).runAction(sequence(fadeOut(0.5f), hide()));
}

// Flies a detached copy, which isn't removed along with the popup. Position and scale are taken in
// world terms, since the copy no longer has the original's parents.
void AnimatedGift::flyReward(Node* target, std::string particleFile) {
    const Vec2 start = node("rewardIcon").getWorldPosition();
    const float worldScale = node("rewardIcon").getWorldScale().x;
    Node& icon = detachAndClone("rewardIcon");
    node("rewardIcon").setVisible(false);
    icon.setScale(worldScale);
    AnimatedReward::animateCollectReward(icon, {.start = start,
                                                .duration = kFlightDuration,
                                                .onArrival = getRewardCallback(),
                                                .target = target,
                                                .particleFile = std::move(particleFile)});
    // Without a target the flight alone credits the reward and onExit leaves it be. With a target
    // onExit credits as well, and the shared flag drops whichever comes second.
    flightOutlivesPopup_ = target == nullptr;
}
