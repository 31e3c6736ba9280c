/*
 * Carries a reward's node along a curve into a counter and makes the counter bounce. Building the
 * action already moves the node under its target, after which all positions are in the target's
 * space. The curve, the shrinking and the fade run together, and the arrival follows with a sound,
 * sparks and the caller's callback. The action must therefore be run on the very node it was built
 * for.
 */
#include "store/gifts/AnimatedReward.h"

#include "Base/hud/header/HudHeader.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

constexpr int kFlyingZOrder = 40;
/// How far the path first swings away from the target.
constexpr float kSwing = 220;
// The sparks are removed after this time, whether or not they have burnt out.
constexpr float kParticleSeconds = 10;

}  // namespace

void AnimatedReward::animateCollectReward(Node& node, const RewardFlight& flight) {
    node.runAction(getCollectRewardAnimation(node, flight));
}

void AnimatedReward::animateCollectRewardWithScaleUp(Node& node, float scaleUpDuration, const RewardFlight& flight) {
    // The flight is built before the growing starts, so the node changes parent at once and its
    // shrinking is worked out from the scale before the growth.
    node.runAction(sequence(scaleBy(scaleUpDuration, 1.4f), getCollectRewardAnimation(node, flight)));
}

Action* AnimatedReward::getCollectRewardAnimation(Node& node, const RewardFlight& flight) {
    Node& target = flight.target ? *flight.target : HudHeader::get().node("gemIcon");
    const Vec2 targetScale = target.getWorldScale();
    const Size targetSize{target.getContentSize().width * targetScale.x,
                          target.getContentSize().height * targetScale.y};
    setRewardNode(node, target, flight.start);

    const Vec2 end = target.getAnchorPointInPoints();
    const float x = node.getPositionX();
    RewardFlight path = flight;
    // With the node at x = -400 and the target's anchor at 100, the first bend lies 220 scaled
    // units further left and the second halfway, at -150.
    if (path.firstControlX == 0) path.firstControlX = x + QELLayer::scaled(end.x > x ? -kSwing : kSwing);
    if (path.secondControlX == 0) path.secondControlX = (x + end.x) / 2;

    // The action runs on a child of the target, so the target is there when it arrives.
    const auto arrive = [&target, onArrival = flight.onArrival, particleFile = flight.particleFile] {
        WwiseWrapper::get().playUISoundEffect("uisfx_dailycollect3");
        bounceUpResourceWithParticle(target, onArrival, particleFile);
    };
    return sequence(createBezierMoveAction(node, end, calculateScaleFactor(node, targetSize), path), delay(0.1f),
                    fadeOut(0), delay(0.05f), flight.bounceTarget ? call(arrive) : nullptr);
}

void AnimatedReward::setRewardNode(Node& node, Node& target, Vec2 start) {
    // Holds the node while it has no parent; otherwise removing it could destroy it.
    const AutoManagedPtr<Node> kept = &node;
    // A node of world scale 0.5 in a target of world scale 2 gets 0.25, which looks the same. It
    // must be read while the node is still under its old parent.
    node.setScale(node.getWorldScale().x / target.getWorldScale().x);
    const Vec2 anchorShift = anchor::kCenter - node.getAnchorPoint();
    node.setAnchorPoint(anchor::kCenter);
    // Makes up for the new anchor: from a corner anchor of (0, 0), a box of 100 × 40 is shifted by
    // (50, 20). The box is measured at the scale just set.
    node.setPosition(target.convertToNodeSpace(start) + node.getBoundingBox().size.at(anchorShift));
    node.removeFromParent();
    target.addChild(&node, kFlyingZOrder);
}

float AnimatedReward::calculateScaleFactor(const Node& node, Size targetSize) {
    if (targetSize.width <= 0 && targetSize.height <= 0) return 1;
    // Needs the node under its target already. A target 60 wide and a node 200 wide under a parent
    // of scale 1 give 0.3: a node at 0.5 shrinks to that, one at 0.2 gets 1, which means no
    // scaling.
    const float fitting = targetSize.width / (node.getContentSize().width * node.getParent()->getWorldScale().x);
    return fitting < node.getScale() ? fitting : 1;
}

Action* AnimatedReward::createBezierMoveAction(const Node& node, Vec2 end, float scale, const RewardFlight& flight) {
    const float startY = node.getPositionY();
    const Vec2 first{flight.firstControlX, (end.y + startY) / 2};
    const Vec2 second{flight.secondControlX, end.y * 0.8f + startY * 0.2f};
    // The shrinking ends at three quarters of the flight, so the node arrives at its final size.
    return together(easeIn(bezierTo(flight.duration, first, second, end), 2),
                    flight.fade ? easeExponentialIn(fadeTo(flight.duration, 0)) : nullptr,
                    scale < 1 ? scaleTo(flight.duration * 0.75f, scale) : nullptr);
}

void AnimatedReward::bounceUpResourceWithParticle(Node& target, std::function<void()> callback,
                                                  const std::string& particleFile) {
    if (auto* sparks =
            ParticleSystem::create(particleFile.empty() ? "diamond_particles_spark_explosion.plist" : particleFile)) {
        sparks->setPosition(target.getContentSize().at({0.5f, 0.6f}));
        sparks->setAnchorPoint(anchor::kTop);
        sparks->setIgnoreAnchorPointForPosition(false);
        sparks->setScale(1.5f);
        sparks->setPositionType(ParticleSystem::PositionType::Grouped);
        sparks->setGlobalZOrder(target.getGlobalZOrder());
        target.addChild(sparks, -1);
        sparks->runAction(sequence(delay(kParticleSeconds), removeSelf()));
    }
    // The bounce and the callback do not depend on the sparks, which may fail to load.
    const float scale = target.getScale();
    target.runAction(sequence(scaleTo(0.1f, scale * 1.5f), scaleTo(0.1f, scale), call(std::move(callback))));
}
