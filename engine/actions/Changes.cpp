/*
 * Builds the instants and the changes over time out of two action classes that carry functions. A
 * Change asks its `begin_` about the node at every start and gets back the function that shows
 * each progress; an Instant runs its effect when updated. The builders at the end differ only in
 * the functions they pass, and the helpers between make the common ones. Those functions refer to
 * the node directly, so they are of use only while it exists.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Node.h"

// The actions that do something themselves: the instants, and the changes over time.

namespace engine {

namespace {

/// Shows a change at a progress from 0 to 1.
using Show = std::function<void(float progress)>;
/// Looks at the node as the change begins, and says how to show it.
using Begin = std::function<Show(Node& node)>;

// `begin_` is kept for clones and further runs, while `show_` is made anew at each start. A second
// run of a move by 10 thus sets out from where the first one ended. Updating before the start
// would call an empty function.
class Change final : public Action {
public:
    Change(float duration, Begin begin) : begin_(std::move(begin)) { setDuration(duration); }

    Action* clone() const override { return makeAutoreleased<Change>(getDuration(), begin_); }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        show_ = begin_(target);
    }

    void update(float progress) override { show_(progress); }

private:
    Begin begin_;
    Show show_;
};

// Its duration stays 0, so the first step updates it with progress 1 and it is done. Each update
// runs the effect again, so whatever drives it must update it once a run, after the start has set
// the target.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    Action* clone() const override { return makeAutoreleased<Instant>(effect_); }
    void update(float /*progress*/) override { effect_(*getTarget()); }

private:
    std::function<void(Node&)> effect_;
};

Action* instant(std::function<void(Node&)> effect) {
    return makeAutoreleased<Instant>(std::move(effect));
}

Action* change(float duration, Begin begin) {
    return makeAutoreleased<Change>(duration, std::move(begin));
}

/// Unlike `mix`, it ends on `to` exactly.
Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// The limits matter when an easing overshoots: from 200 to 250 at a progress of 1.2 gives 260,
// which becomes 255.
int lerpByte(int from, int to, float t) {
    return std::clamp(static_cast<int>(std::lround(std::lerp(from, to, t))), 0, 255);
}

/// Leads the node along a path. Whatever else moves the node meanwhile shifts the rest of the path.
Show follow(Node& node, std::function<Vec2(float)> path) {
    // `expected` is where this function last put the node, so any difference is someone else's
    // doing and is added to `shift`. On a line from 0 to 100, the node is put at 50 halfway; if
    // another move takes it to 60, progress 0.6 puts it at 60 + 10 = 70. Both values carry over
    // from frame to frame, hence `mutable`.
    return [&node, path = std::move(path), expected = node.getPosition(), shift = Vec2()](float t) mutable {
        shift += node.getPosition() - expected;
        expected = path(t) + shift;
        node.setPosition(expected);
    };
}

Show followLine(Node& node, Vec2 end) {
    return follow(node, [start = node.getPosition(), end](float t) { return lerp(start, end, t); });
}

Show followCurve(Node& node, Vec2 control1, Vec2 control2, Vec2 end) {
    // A cubic Bézier curve: at progress 0 only the start has weight and at 1 only the end, while
    // halfway the four points weigh 1/8, 3/8, 3/8 and 1/8.
    return follow(node, [=, start = node.getPosition()](float t) {
        const float u = 1 - t;
        return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
    });
}

Show scaling(Node& node, Vec2 to) {
    // The scale at the beginning is copied here, since each call overwrites the node's own.
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float t) {
        const Vec2 scale = lerp(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Show turning(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

Show filling(ProgressTimer& timer, float from, float to) {
    return [&timer, from, to](float t) { timer.setPercentage(std::lerp(from, to, t)); };
}

}  // namespace

Action* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // Calling an empty std::function would throw.
        if (function) function();
    });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* toggleVisibility() {
    return instant([](Node& node) { node.setVisible(!node.isVisible()); });
}

Action* place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action* removeSelf(bool cleanup) {
    // The action manager holds the node while stepping it, so the node outlasts its own removal.
    return instant([cleanup](Node& node) { node.removeFromParent(cleanup); });
}

Action* delay(float duration) {
    // Nothing is shown; only the duration counts, as time that a sequence has to wait.
    return change(duration, [](Node&) { return [](float) {}; });
}

Action* moveTo(float duration, Vec2 position) {
    return change(duration, [position](Node& node) { return followLine(node, position); });
}

Action* moveBy(float duration, Vec2 offset) {
    // The end is worked out when the move begins, not when it is built, so the same action can be
    // repeated and goes further each time.
    return change(duration, [offset](Node& node) { return followLine(node, node.getPosition() + offset); });
}

Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(duration, [=](Node& node) { return followCurve(node, control1, control2, end); });
}

Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(duration, [=](Node& node) {
        const Vec2 start = node.getPosition();
        // All three points are offsets from the start, not from one another.
        return followCurve(node, start + control1, start + control2, start + end);
    });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float factorX, float factorY) {
    return change(duration, [=](Node& node) {
        // Multiplies the scale found at the beginning: 0.5 with a factor of 3 ends at 1.5, and a
        // scale of 0 stays 0.
        return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
    });
}

Action* rotateTo(float duration, float degrees) {
    return change(duration, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns from
        // -10, which looks the same as 350, to 10. Moving the start rather than the end leaves the
        // rotation at exactly `degrees`.
        const float shorterWay = std::remainder(degrees - node.getRotation(), 360.f);
        return turning(node, degrees - shorterWay, degrees);
    });
}

Action* rotateBy(float duration, float degrees) {
    // The angle is taken as it is, so 720 makes two full turns.
    return change(duration,
                  [degrees](Node& node) { return turning(node, node.getRotation(), node.getRotation() + degrees); });
}

Action* rotateYBy(float duration, float degrees) {
    return change(duration, [degrees](Node& node) {
        return [&node, from = node.getRotationY(), degrees](float t) { node.setRotationY(from + degrees * t); };
    });
}

Action* fadeTo(float duration, int opacity) {
    return change(duration, [opacity](Node& node) {
        // Starts from the opacity at that moment, so `fadeIn` on a half-visible node goes on from
        // there, and on an opaque one shows no change.
        return [&node, from = node.getOpacity(), opacity](float t) { node.setOpacity(lerpByte(from, opacity, t)); };
    });
}

Action* fadeIn(float duration) {
    return fadeTo(duration, Node::kOpaque);
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color3B color) {
    return change(duration, [to = color](Node& node) {
        return [&node, from = node.getColor(), to](float t) {
            // Each channel goes its own way from the colour copied at the beginning, and is kept
            // within 0 to 255.
            node.setColor(Color3B(lerpByte(from.r, to.r, t), lerpByte(from.g, to.g, t), lerpByte(from.b, to.b, t)));
        };
    });
}

Action* progressTo(float duration, float percentage) {
    return change(duration, [percentage](Node& node) {
        // On a node of another kind the cast throws std::bad_cast, when the action starts and not
        // when it is built.
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return filling(timer, timer.getPercentage(), percentage);
    });
}

Action* progressFromTo(float duration, float from, float to) {
    // The timer's own percentage is not read: the first update puts it at `from`, or at `to` if
    // the duration is 0.
    return change(duration, [from, to](Node& node) { return filling(dynamic_cast<ProgressTimer&>(node), from, to); });
}

}  // namespace engine
