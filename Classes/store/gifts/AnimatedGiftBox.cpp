// The gift box: how it arrives, bursts open and leaves.

#include "Base/layout/QELDeviceInfo.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/gifts/AnimatedGift.h"

using namespace engine;

namespace {

// These pieces sink together when the box opens and rise by the same distance when it closes, so a
// piece added here takes part in both. The streak holder also fades in and out with them.
constexpr std::string_view kBottomParts[] = {"giftBottom", "giftFront", "streakHolder"};
/// How far the open box sinks below its reward.
constexpr float kBottomDrop = 220;
// Equals the 0.5 s wait plus the 0.2 s drop in createBottomMoveAndBounce, so the dust starts as
// the bottom lands. Change them together.
constexpr float kBottomBounceDuration = 0.7f;

}  // namespace

// Lays the gift over the item it comes from. The layout scale must be read before the source's
// scale overwrites it, since later steps return to it; the source position and rotation are kept
// for animateGiftMoveBack.
void AnimatedGift::setGiftNodeInitialValues(const Node& source) {
    Node& gift = node("giftNode");
    giftLayoutScale_ = gift.getScale();
    sourcePosition_ = gift.getParent()->convertToNodeSpace(source.getWorldPosition());
    sourceScale_ = source.getScale();
    sourceRotation_ = source.getRotation();
    gift.setPosition(sourcePosition_);
    gift.setScale(sourceScale_);
    gift.setRotation(sourceRotation_);
}

// The arrival takes 0.5 s, as long as its scaling. A call does not hold up the sequence, so the
// lid wiggles while the box jumps, and the box opens when the jump ends.
void AnimatedGift::startGiftAnimation() {
    node("giftNode")
        .runAction(sequence(together(createGiftAppearScale(), createGiftMoveAction(), fadeIn(0.15f)),
                            call([this] { runTopWiggleAnimation(); }), createGiftJump(),
                            call([this] { animateGiftPartsMoving(); })));
}

Action* AnimatedGift::createGiftAppearScale() const {
    // Blends the two scales by share. With a source scale of 0.5 and a layout scale of 1, a share
    // of 0.3 gives 0.35 + 0.3 = 0.65; the first step then squeezes the width to 0.4875.
    const auto at = [this](float share) { return sourceScale_ * (1 - share) + giftLayoutScale_ * share; };
    return sequence(scaleTo(0.15f, at(0.3f) * 0.75f, at(0.3f)), scaleTo(0.15f, at(0.6f), at(0.6f) * 0.85f),
                    scaleTo(0.1f, at(0.8f), at(0.8f) * 1.1f), scaleTo(0.1f, giftLayoutScale_));
}

Action* AnimatedGift::createGiftMoveAction() const {
    const Node& gift = node("giftNode");
    // The gift moves in its parent's space, so the screen's centre is converted first.
    const Vec2 centre = gift.getParent()->convertToNodeSpace(QELDeviceInfo::getDeviceSize().at(anchor::kCenter));
    return sequence(easeOut(together(moveTo(0.3f, centre), gift.getRotation() > 0 ? rotateTo(0.3f, 0) : nullptr), 2),
                    call([] { WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardland"); }));
}

void AnimatedGift::runTopWiggleAnimation() {
    std::vector steps{delay(0.15f)};
    // The closing 0 leaves the lid straight.
    for (const float angle : {1, -1, 1, -1, 1, 0}) steps.push_back(rotateTo(0.1f, angle));
    node("giftTop").runAction(sequence(steps));
}

// The box crouches 80 down, wide and flat, then shoots 160 up, narrow and tall. It ends 80 above
// the centre and still stretched, which resetGiftScale puts right.
Action* AnimatedGift::createGiftJump() const {
    const float scale = giftLayoutScale_;
    return sequence(together(moveBy(0.5f, {0, -80}), scaleTo(0.5f, scale * 1.1f, scale * 0.9f)),
                    together(moveBy(0.1f, {0, 160}), scaleTo(0.1f, scale * 0.9f, scale * 1.1f)));
}

void AnimatedGift::animateGiftPartsMoving() {
    node("giftBottom").setVisible(true);
    resetGiftScale();
    animateGiftTop();
    animateGiftBottom();
    animateParticles(node("flashPlaceholder"), "OpenGiftConfetti.plist");
    animateParticles(node("flashPlaceholder"), "OpenGiftFlash.plist");
    moveRewardUp();
}

void AnimatedGift::resetGiftScale() {
    node("giftNode").runAction(scaleTo(0.05f, giftLayoutScale_));
}

void AnimatedGift::animateGiftTop() {
    Node& lid = node("giftTop");
    // A vanishing lid waits 0.1 s and fades for 0.05 s, so it is gone just as its 0.15 s flight
    // ends.
    const bool vanishes = boxAnimationBehavior_ == BoxAnimationBehavior::Vanish;
    lid.runAction(together(scaleTo(0.15f, lid.getScale() * kLidGrowth),
                           easeOut(moveBy(0.15f, {0, scaled(kLidLift)}), 2), rotateBy(0.15f, -kLidTilt),
                           vanishes ? sequence(delay(0.1f), fadeOut(0.05f)) : nullptr));
    WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardopen");
}

Action* AnimatedGift::createBottomMoveAndBounce(const Node& part) {
    const float scale = part.getScale();
    return together(
        sequence(scaleTo(0.05f, scale, scale * 1.1f), scaleTo(0.1f, scale, scale * 1.1f), scaleTo(0.25f, scale)),
        sequence(delay(0.5f), moveBy(0.2f, {0, -scaled(kBottomDrop)})));
}

void AnimatedGift::animateGiftBottom() {
    for (const auto name : kBottomParts) node(name).runAction(createBottomMoveAndBounce(node(name)));
    node("streakHolder").runAction(fadeIn(0.2f));
    runAction(sequence(delay(kBottomBounceDuration), call([this] {
                           dustParticles_ = animateParticles(node("dustPlaceholder"), "OpenGiftDust.plist");
                       })));
}

ParticleSystem* AnimatedGift::animateParticles(Node& holder, std::string_view fileName) {
    ParticleSystem* particles = ParticleSystem::create(fileName);
    if (!particles) return nullptr;
    particles->setAnchorPoint(anchor::kCenter);
    particles->setPosition(holder.getContentSize().at(anchor::kCenter));
    // Particles take the layer's global order, so they are drawn at its level.
    particles->setGlobalZOrder(getGlobalZOrder());
    holder.addChild(particles);
    return particles;
}

// A vanishing box fades as a whole where it stands. Otherwise it closes in 0.15 s and then travels
// back, which is why animateGiftMoveBack waits that long.
void AnimatedGift::animateGiftPartsExit() {
    if (boxAnimationBehavior_ == BoxAnimationBehavior::Vanish) {
        node("giftNode").runAction(fadeOut(0.5f));
        return;
    }
    animateGiftTopExit();
    animateGiftBottomExit();
    animateGiftMoveBack();
}

void AnimatedGift::animateGiftTopExit() {
    node("giftTop").runAction(together(scaleTo(0.15f, scaled(1)), rotateBy(0.15f, kLidTilt),
                                       easeOut(moveBy(0.15f, {0, -scaled(kLidLift)}), 2)));
}

void AnimatedGift::animateGiftBottomExit() {
    // Undoes the drop of createBottomMoveAndBounce. Both moves are relative, so the distances must
    // stay equal.
    for (const auto name : kBottomParts) node(name).runAction(moveBy(0.15f, {0, scaled(kBottomDrop)}));
    node("streakHolder").runAction(fadeOut(0.2f));
}

void AnimatedGift::animateGiftMoveBack() {
    node("giftNode")
        .runAction(sequence(delay(0.15f), together(easeInOut(moveTo(0.5f, sourcePosition_), 2),
                                                   sourceRotation_ > 0 ? rotateTo(0.5f, sourceRotation_) : nullptr)));
}
