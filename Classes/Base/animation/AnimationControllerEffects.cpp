// Particles, shines and other decoration.

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/Indicators.h"
#include "Base/nodes/ShaderEffects.h"
#include "engine/actions/Actions.h"
#include "engine/actions/DelayedRepeatForever.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// Decorates existing nodes with particles, a shine that sweeps across a mask, turning rays, a
// rotating sprite and a change from gray to color. New decoration is added as a child of the given
// node, mostly centered in it, and animated by actions. The lambdas hold nodes by reference and
// run as actions on those same nodes.
constexpr int kRaysTag = 10;

void placeByCenter(Node& node, Vec2 position) {
    node.setIgnoreAnchorPointForPosition(false);
    node.setAnchorPoint(anchor::kCenter);
    node.setPosition(position);
}

}  // namespace

// Returns null and adds nothing when the system can't be created. A duration of 0 or less keeps
// the one that the system was created with.
ParticleSystem* AnimationController::animateParticles(Node& parent, std::string_view fileName, bool removeWhenFinished,
                                                      float duration, ParticleSystem::PositionType positionType) {
    ParticleSystem* particles = ParticleSystem::create(fileName);
    if (!particles) return nullptr;

    placeByCenter(*particles, parent.getContentSize().center());
    particles->setGlobalZOrder(parent.getGlobalZOrder());
    particles->setAutoRemoveOnFinish(removeWhenFinished);
    particles->setPositionType(positionType);
    if (duration > 0) particles->setDuration(duration);
    parent.addChild(particles);
    return particles;
}

void AnimationController::explodeParticlesOnce(Node& parent, std::string_view fileName, float scale, float wait) {
    // The name is copied into a string because the caller's view may be gone when the wait ends.
    // The center is read at the burst too, so it fits the parent's size at that time.
    const auto explode = [&parent, fileName = std::string(fileName), scale] {
        ParticleSystem* particles = ParticleSystem::create(fileName);
        if (!particles) return;
        particles->setPosition(parent.getContentSize().center());
        particles->setScale(QELDeviceInfo::getDeviceScale() * scale);
        particles->setPositionType(ParticleSystem::PositionType::Grouped);
        particles->setAutoRemoveOnFinish(true);
        parent.addChild(particles);
    };
    parent.runAction(sequence(delay(wait), call(explode)));
}

void AnimationController::animateHighlight(Node& parent, Node& mask, Node& shine, float startDelay, float sweepDuration,
                                           float pauseAfterSweep, float pauseBeforeNext) {
    placeByCenter(mask, parent.getContentSize().center());
    mask.setVisible(false);

    // The bounding box includes the mask's scale: a mask 100 wide at scale 2 gives a sweep area
    // 200 wide.
    const Size area = mask.getBoundingBox().size;
    ClippingNode* clip = ClippingNode::create(&mask);
    clip->setContentSize(area);
    clip->setAlphaThreshold(0);
    clip->setTag(kHighlightTag);
    parent.addChild(clip);

    const Vec2 start = area.at(anchor::kLeft);
    // The sweep ends half a shine beyond the right edge. With an area 200 wide and a shine 40
    // wide, its center goes from x 0 to 220.
    const Vec2 end = area.at(anchor::kRight) + Vec2(shine.getContentSize().width / 2, 0);
    placeByCenter(shine, start);
    shine.setScale(mask.getScale());
    shine.setVisible(false);
    clip->addChild(&shine);

    // The shine returns to the start while hidden, so the jump back isn't seen. A sweep of 1
    // second with pauses of 0.5 and 2 repeats every 3.5 seconds.
    Action* sweep = sequence(place(start), show(), moveTo(sweepDuration, end), delay(pauseAfterSweep), hide(),
                             delay(pauseBeforeNext));
    shine.runAction(DelayedRepeatForever::create(startDelay, repeatForever(sweep)));
    mask.runAction(sequence(delay(startDelay), show()));
}

void AnimationController::animateRays(Node& node, bool on) {
    node.setVisible(on);
    if (!on) {
        // This stops other actions on the node as well, not just the rotation.
        node.stopAllActions();
    } else if (!node.getActionByTag(kRaysTag)) {
        // The tag lets a repeated call find the running rotation; a second one would add to its
        // speed. A full turn takes 24 steps of 15 degrees, or 16.8 seconds.
        node.runAction(repeatForever(rotateBy(0.7f, 15)), kRaysTag);
    }
}

void AnimationController::addRotatingObject(Node& parent, std::string_view sheetName, bool grayscale) {
    Sprite* object = createRotatingObject(sheetName);
    if (!object) return;

    if (grayscale) toggleGrayscaleShader(*object, true);
    // The width decides the scale: an object 60 wide in a parent 120 wide is doubled, whatever the
    // parent's height.
    object->setScale(parent.getContentSize().width / object->getContentSize().width);
    placeByCenter(*object, parent.getContentSize().center());
    parent.removeAllChildren();
    parent.addChild(object);
}

void AnimationController::animateNodeGrayscaleToColor(Node& node, float duration) {
    // The shader is set before the tween starts, since the steps write to the node's program
    // state.
    setGrayScaleToColorTimedShader(node, 0);
    node.runAction(TweenWithFunction::create(duration, 0, 1, [&node](double timeFactor) {
        if (ProgramState* shader = node.getProgramState())
            shader->setUniform("timeFactor", static_cast<float>(timeFactor));
    }));
}
