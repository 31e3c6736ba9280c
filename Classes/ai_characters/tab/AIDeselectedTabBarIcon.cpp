/*
 * Plays the tab icon's attention animation in rounds. init remembers the scale that the layout
 * gave each part, and both the animation and the return to rest aim at those scales. animateOnce
 * starts the bubble and the three lines together and then books its own next run on the icon
 * itself, so stopping the icon's actions ends the loop, while the parts finish the movements they
 * have begun.
 */
#include "ai_characters/tab/AIDeselectedTabBarIcon.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kStartDelay = 1;
constexpr float kRepeatAfter = 2;
constexpr float kSwell = 1.41f;

/// When each line's wipe and flash start after the bubble, and how long its flash fades out and in.
struct LineTiming {
    const char* name;
    float wipeDelay;
    float flashDelay;
    float fadeOut;
    float fadeIn;
};

// The order must match the `rests` arrays below, which are read with the same index. Wipe and
// flash of a line end together: the top one at 0.2 + 2/15 + 1/6 = 0.5 s and at 2/15 + 1/15 + 0.3 =
// 0.5 s.
constexpr LineTiming kLines[] = {
    {"topLine", 0.2f, 2.f / 15, 1.f / 15, 0.3f},
    {"middleLine", 0.3f, 7.f / 30, 1.f / 15, 0.3f},
    {"bottomLine", 0.4f, 1.f / 3, 1.f / 30, 1.f / 3},
};

}  // namespace

AIDeselectedTabBarIcon* AIDeselectedTabBarIcon::create() {
    return createObjectFunction<AIDeselectedTabBarIcon>();
}

bool AIDeselectedTabBarIcon::init() {
    if (!initialize(/*blackBackground=*/false, Size{}, /*withFooter=*/false)) return false;
    loadQELManager("AIDeselectedTabBarIcon.plist", Size{});
    Node& bubble = node("bubble");
    bubbleScale_ = bubble.getScale();
    topLineScale_ = node("topLine").getScale();
    middleLineScale_ = node("middleLine").getScale();
    bottomLineScale_ = node("bottomLine").getScale();
    // A node has one parent, so the bubble must leave its old one before it is added here.
    bubble.removeFromParent();
    addChild(&bubble);
    return true;
}

void AIDeselectedTabBarIcon::updateAnimation(bool animate, bool delayed) {
    if (animate) {
        if (delayed) {
            runAction(sequence(delay(kStartDelay), call([this] { animateOnce(); })));
        } else {
            animateOnce();
        }
        return;
    }
    // Cancels a start still waiting and the next round; the parts run their own actions and are
    // untouched.
    stopAllActions();
    // The round in progress may play to its end, which brings the parts back to rest by itself.
    if (delayed) return;
    Node& bubble = node("bubble");
    bubble.stopAllActions();
    bubble.setScale(bubbleScale_);
    bubble.setRotation(0);
    const float rests[] = {topLineScale_, middleLineScale_, bottomLineScale_};
    for (int i = 0; i < 3; ++i) {
        Node& line = node(kLines[i].name);
        line.stopAllActions();
        line.setScale(rests[i]);
        line.setOpacity(kOpaque);
    }
}

void AIDeselectedTabBarIcon::animateOnce() {
    Node& bubble = node("bubble");
    bubble.runAction(
        sequence(scaleTo(1.f / 6, kSwell * bubbleScale_), delay(11.f / 30), scaleTo(7.f / 30, bubbleScale_)));
    // Swell and wobble both last 23/30 s, well inside the two seconds between rounds, so each
    // round starts from rest.
    bubble.runAction(sequence(rotateTo(1.f / 6, 7), rotateTo(1.f / 6, -5), rotateTo(0.2f, 7), rotateTo(7.f / 30, 0)));
    const float rests[] = {topLineScale_, middleLineScale_, bottomLineScale_};
    for (int i = 0; i < 3; ++i) {
        const LineTiming& timing = kLines[i];
        Node& line = node(timing.name);
        line.runAction(sequence(delay(timing.wipeDelay), scaleTo(2.f / 15, 0.01f, 1), scaleTo(1.f / 6, rests[i], 1)));
        line.runAction(sequence(delay(timing.flashDelay), fadeOut(timing.fadeOut), fadeIn(timing.fadeIn)));
    }
    runAction(sequence(delay(kRepeatAfter), call([this] { animateOnce(); })));
}
