// Card flips and wiggles.

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELLayer.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// Turns nodes like cards and wiggles them. A flip has two halves, and in between, when the node is
// edge-on, its visibility toggles. Running the same flip on a visible front and a hidden back
// therefore swaps the two. Some methods return an action for the caller to run, others run it
// themselves.
constexpr float kQuarterTurn = 90;

Action* swapFace(Node& node, AnimationController::Callback then) {
    return call([&node, then = std::move(then)] {
        node.setVisible(!node.isVisible());
        if (then) then();
    });
}

}  // namespace

// The duration is that of one half, so the whole flip takes twice as long. The scale to return to
// is read when the action is built.
Action* AnimationController::getOrthogonalFlipAnimation(Node& node, float duration, Callback middle, Callback end) {
    const float scale = node.getScale();
    return sequence(easeInOut(scaleTo(duration, 0, scale), 2), swapFace(node, std::move(middle)),
                    easeInOut(scaleTo(duration, scale), 2), call(std::move(end)));
}

Action* AnimationController::getPerspectiveFlipAnimation(Node& node, float duration, int turn, Callback middle,
                                                         Callback end) {
    // The sign of turn sets the direction: 1 gives two turns of 90 degrees, -1 two of -90.
    const float angle = static_cast<float>(turn) * kQuarterTurn;
    return sequence(rotateYBy(duration, angle), swapFace(node, std::move(middle)), rotateYBy(duration, angle),
                    call(std::move(end)));
}

Action* AnimationController::getFlipAnimation(float duration) {
    return sequence(rotateYBy(duration, kQuarterTurn), rotateYBy(duration, kQuarterTurn));
}

float AnimationController::animateCellFlipping(QELLayer& locked, QELLayer& cellLayer, Callback middle) {
    constexpr float kFoldDuration = 0.167f;
    Node& cell = cellLayer.node("cell");
    const auto unfoldTo = [&](float scaleY) { return easeIn(scaleTo(kFoldDuration, cell.getScaleX(), scaleY), 2); };

    locked.setTouchEnabledOnLayer(false);
    // The middle callback runs at 0.434 seconds, while the cell is flat and its content can change
    // unseen. The full height is read here, before folding starts. The sequence must run to its
    // end, since its last step turns touch back on.
    Action* flip =
        sequence(delay(0.067f), unfoldTo(0), delay(0.2f), call(std::move(middle)), unfoldTo(cell.getScaleY()),
                 call([locked = AutoManagedPtr(&locked)] { locked->setTouchEnabledOnLayer(true); }));
    return cell.runAction(flip)->getDuration();
}

Action* AnimationController::getRotateLeftRightAction(float angle, float stepDuration, float wait) {
    // The angles are absolute, so the node ends at 0 whatever its rotation was before.
    return sequence(wait > 0 ? delay(wait) : nullptr, rotateTo(stepDuration, -angle), rotateTo(stepDuration, angle),
                    rotateTo(stepDuration, 0));
}

void AnimationController::animateGiftRotate(Node& first, Node& second) {
    animateGiftPartRotate(first, 0);
    animateGiftPartRotate(second, 0.03f);
}

void AnimationController::animateGiftPartRotate(Node& node, float wait) {
    const auto tilt = [](float angle) { return easeOut(rotateTo(0.15f, angle), 2); };
    node.runAction(sequence(delay(wait), tilt(-6), tilt(9), tilt(0)));
}
