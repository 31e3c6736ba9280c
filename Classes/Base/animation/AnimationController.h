#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/ParticleSystem.h"

class QELLayer;

enum class MoveDirection { Up, Down, Left, Right };
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Bottom, Center, Top };

/// The game's ready-made animations, so that every screen moves in the same way.
///
/// A `get...` function returns an action for the caller to run or combine; the others run theirs at once. Either kind
/// reads the node's position and scale when it is called, and gives the node its starting state then. Times are
/// seconds, an overshoot is added to the node's scale, and any callback may be empty.
class AnimationController {
public:
    using Action = engine::Action;
    using Label = engine::Label;
    using MenuItem = engine::MenuItem;
    using Node = engine::Node;
    using Vec2 = engine::Vec2;
    using Callback = std::function<void()>;

    static constexpr float kPopupDuration = 0.3f;
    /// Of the clipping node that `animateHighlight` adds.
    static constexpr int kHighlightTag = 54321;
    /// Of the label's timer that `scheduleTimer` and `scheduleLongTimer` start.
    static constexpr std::string_view kTimerKey = "timerUpdate";

    AnimationController() = delete;

    // Popups. Those that run return how long they take.

    /// Rises from below the screen, a little too far, and settles.
    static float animatePopupAppear(Node& node, float duration = kPopupDuration);
    static Action* getAnimatePopupAppear(Node& node, float duration = kPopupDuration);
    static float animatePopupDisappear(Node& node, float duration);
    static float animatePopupImplode(Node& node);
    static Action* getPopupImplodeAnimation(Node& node);

    // To and from the sides of the window. The node must have a parent.

    /// Where the node is just out of sight beyond that side.
    static Vec2 getOffsetPositionFromWindowSide(MoveDirection side, const Node& node);
    static Action* getAnimateAppearFrom(MoveDirection side, Node& node, float duration);
    /// `overshoot` is a fraction of the way.
    static Action* getAnimateAppearWithBounceFrom(MoveDirection side, Node& node, float duration, float overshoot);
    static Action* getAnimateDisappearTo(MoveDirection side, const Node& node, float duration);
    static float animateMoveFromBelowScreen(Node& node, float duration);
    static float animateMoveToBelowScreen(Node& node, float duration);

    // Moves

    /// Where a node that moves in `direction` comes from when it is `appearing` at `position`, or else goes to.
    static Vec2 calculateMoveNodeOffset(Vec2 position, MoveDirection direction, float distance, bool appearing);
    static Action* getMoveNode(Vec2 target, float duration, float delay = 0, Callback callback = {}, int tag = -1);
    static void showNodeWithMove(Node& node, Vec2 position, float duration, MoveDirection direction, float distance,
                                 float delay = 0, Callback callback = {}, int tag = -1);
    /// Puts the node back at `position` before it calls back.
    static void hideNodeWithMove(Node& node, Vec2 position, float duration, MoveDirection direction, float distance,
                                 float delay = 0, Callback callback = {}, int tag = -1);
    static Action* getMoveWithFade(MoveDirection direction, float distance, int opacity, float duration,
                                   float delay = 0);
    static void moveWithFade(Node& node, MoveDirection direction, float distance, int opacity, float duration,
                             float delay = 0);
    /// Fades in while it moves into place from `offsetY` above it.
    static void animateAppearWithMoveY(Node& node, float offsetY, float duration, float delay = 0);
    /// Ends where the node is now, having moved by the offset.
    static void animateMove(Node& node, float offsetX, float offsetY, float duration, float delay, float easeRate);
    static void animateMoveWithScaleUpAndDown(Node& node, Vec2 target, float scaleFactor, float duration);
    static void animateBounceUpDownForever(Node& node, float amplitude, float halfPeriod);
    static Action* getMoveBezier(float duration, Vec2 from, Vec2 to);
    static Action* getMoveBezierAndScale(float duration, float scale, Vec2 from, Vec2 to);
    static Action* getMoveBezierUpAndScale(float duration, float scale, Vec2 from, Vec2 to);

    // Alignment within the parent, which changes the anchor point too, and size. A duration of 0 places at once.

    static void alignNode(Node& node, HorizontalAlignment horizontal, VerticalAlignment vertical, float duration = 0);
    static void alignNodeHorizontally(Node& node, HorizontalAlignment alignment, float duration = 0);
    static void alignNodeVertically(Node& node, VerticalAlignment alignment, float duration = 0);
    static void animateNodeSizeChange(Node& node, engine::Size size, float duration, float easeRate);
    static Action* getAnimateNodeSizeChange(Node& node, engine::Size size, float duration, float easeRate);

    // Bounces

    static void animateAppearWithBounce(Node& node, float overshoot, float duration, float delay = 0);
    static Action* getAnimateAppearWithBounce(Node& node, float overshoot, float duration, float delay = 0);
    static void animateDisappearWithBounce(Node& node, float overshoot, float duration, float delay = 0);
    static Action* getAnimateDisappearWithBounce(const Node& node, float overshoot, float duration, float delay = 0);
    /// Unfolds vertically.
    static void animateAppearWithScaleUp(Node& node, float scaleY, float duration, float delay = 0);
    /// Bounces in or out, and fades during the second half.
    static Action* getFadeToWithBounce(Node& node, bool scaleUp, int startOpacity, int endOpacity, float overshoot,
                                       float duration, float delay = 0);
    static Action* getFadeInWithBounce(Node& node, float overshoot, float duration, float delay = 0);
    static Action* getFadeOutWithBounce(Node& node, float overshoot, float duration, float delay = 0);
    static void implodeWithShiftAnimation(Node& node, float overshoot, float duration, float delay, float shiftY,
                                          float shiftDelay, Callback callback = {});
    /// `whileHidden` is the moment to change what the node shows.
    static void animateFadeOutAndReappearWithBounce(Node& node, float duration, Callback whileHidden, float overshoot,
                                                    float delay = 0);
    static Action* getFadeInAndScaleUp(Node& node, float duration, float overshoot, float delay, float startScale);
    static void animateFadeInAndScaleUpDown(Node& node, float duration, float overshoot, float delay, float startScale,
                                            float settleDuration);
    /// Shows the button pressed from now until the bounce is over.
    static Action* getPressBounceAnimation(const Node& node, MenuItem& button, float scaleDown, float scaleUp,
                                           float duration);
    static Action* getBounceAction(float outDuration, float backDuration, float endScale, float scaleX, float scaleY,
                                   float delay = 0);

    // One round of a tutorial's gesture, to be repeated for ever.

    static Action* getScaleAndBackWithDelays(const Node& node, float before, float outDuration, float factor,
                                             float between, float backDuration, float after);
    static Action* getScaleXAndBackWithDelays(const Node& node, float before, float outDuration, float scaleX,
                                              float between, float backDuration, float after);
    static Action* getMoveAndBackWithDelays(const Node& node, float before, float moveDuration, Vec2 offset,
                                            float between, float backDuration, float after);
    static Action* getMoveAndRotateAndBackWithFadeDelays(Node& node, float before, float fadeInDuration,
                                                         float moveDuration, Vec2 offset, float rotateDuration,
                                                         float angle, float fadeOutDelay, float fadeOutDuration,
                                                         float between, float after);

    // Fades

    /// These stop the node's actions and go on from its present opacity, so `duration` is that of a whole fade.
    static void animateNodeFade(bool in, Node& node, float duration);
    static void animateNodeFadeIn(Node& node, float duration);
    static void animateNodeFadeOut(Node& node, float duration);
    /// The same, and the button is enabled only while it is fully shown.
    static void animateButtonFade(bool in, MenuItem& button, float duration);
    static void animateButtonFadeIn(MenuItem& button, float duration);
    static void animateButtonFadeOut(MenuItem& button, float duration);

    /// These also show the node before fading in, and hide it after fading out.
    static Action* getFadeIn(float duration, float delay = 0);
    static Action* getFadeOut(float duration, float delay = 0);
    static void animateFadeIn(Node& node, float duration, float delay = 0);
    static void animateFadeOut(Node& node, float duration, float delay = 0);

    static void animateFadeTo(Node& node, float duration, int startOpacity, int endOpacity);
    static void crossfadeNodes(Node& goingOut, Node& comingIn, float duration);

    struct FlashStep {
        double opacity;  ///< From 0 to 1.
        double duration;
    };
    static Action* getFlashAnimation(const Node& node, const std::vector<FlashStep>& steps);

    /// Adds an opaque black sprite that covers the window.
    static engine::Sprite* createBlackOverlay(Node& parent, int zOrder);
    /// Fades `overlay`, making it first when it is null.
    static void createAndFadeBlackOverlay(Node& parent, engine::Sprite*& overlay, int startOpacity, int endOpacity,
                                          int zOrder, float duration);

    // Flips and wiggles. A flip takes `duration` for each half, and toggles the node's visibility in the middle.

    static Action* getOrthogonalFlipAnimation(Node& node, float duration, Callback middle = {}, Callback end = {});
    /// `turn` is 1 or -1.
    static Action* getPerspectiveFlipAnimation(Node& node, float duration, int turn, Callback middle = {},
                                               Callback end = {});
    /// Half a turn that toggles nothing.
    static Action* getFlipAnimation(float duration);
    /// Folds and unfolds the node "cell" of `cellLayer` while `locked` takes no touches. Returns how long it takes.
    static float animateCellFlipping(QELLayer& locked, QELLayer& cellLayer, Callback middle);
    static Action* getRotateLeftRightAction(float angle, float stepDuration, float delay = 0);
    static void animateGiftRotate(Node& first, Node& second);
    static void animateGiftPartRotate(Node& node, float delay);

    // Counters and timers

    using SecondsLeft = std::function<double()>;

    static void animateCount(Label& label, int from, int to, float duration);
    /// Fills the bar while the label counts whole seconds down after `prefix`.
    static void animateCountdown(float duration, engine::ProgressTimer& bar, Label& label, std::string_view prefix,
                                 Callback finished = {});
    /// Shows the time left as "01:02:05", now and five times a second, and stops at zero. Replaces the label's timer.
    static void scheduleTimer(Label& label, SecondsLeft secondsLeft, Callback finished = {});
    /// The same as "2 d 03 h".
    static void scheduleLongTimer(Label& label, SecondsLeft secondsLeft, Callback finished = {});

    // Effects

    /// Adds an effect in the middle of `parent`; null when it cannot be loaded. A duration of 0 keeps the file's.
    static engine::ParticleSystem* animateParticles(
        Node& parent, std::string_view fileName, bool removeWhenFinished, float duration = 0,
        engine::ParticleSystem::PositionType positionType = engine::ParticleSystem::PositionType::Free);
    static void explodeParticlesOnce(Node& parent, std::string_view fileName, float scale, float delay = 0);
    /// Sweeps `shine` across the shape of `mask` again and again. Neither may have a parent yet.
    static void animateHighlight(Node& parent, Node& mask, Node& shine, float startDelay, float sweepDuration,
                                 float pauseAfterSweep, float pauseBeforeNext);
    /// Shows the node turning slowly, or hides it and stops its actions.
    static void animateRays(Node& node, bool on);
    /// Replaces the parent's children with a sheet's looping frames, as wide as the parent.
    static void addRotatingObject(Node& parent, std::string_view sheetName, bool grayscale);
    static void animateNodeGrayscaleToColor(Node& node, float duration);

    // The main layer's loading indicator. It stops by itself after ten seconds.

    /// Blocks all touches now, and shows the indicator unless it is stopped within a moment.
    static void animateLoading();
    static void startLoadingAnimation();
    static void stopLoadingAnimation();
    static Action* createDiamondAction(int index);

    // The parameters that choose how chat bubbles type.

    static engine::ValueMap getBubbleAnimationParameters();
    static bool isNewBubbleAnimationTypeEnabled(std::string_view name);
    static bool areNewBubbleAnimationsEnabled();
};
