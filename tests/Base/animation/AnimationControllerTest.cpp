/*
 * Runs the animation helpers on real nodes in a scene and checks what they leave behind after a
 * given time or number of frames. A table of recipes covers start state, end state and duration;
 * the other tests take fades, flips, counters, timers, rays, overlays and masks one by one. The
 * last two lend a node to another parent and check that it keeps its place on the screen and
 * returns home. Expected positions follow from the common starting node and a window of 828 x
 * 1792.
 */
#include "Base/animation/AnimationController.h"
#include "Base/animation/NodeHighlight.h"
#include "Base/animation/ReattachableNode.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Animate = AnimationController;

// Positions pass through float arithmetic and scaled parents, so they are compared within a
// hundredth of a point, not exactly.
MATCHER_P(IsNear, point, "") {
    return arg.distance(point) < 0.01f;
}

/// Everything starts from a node of 200 x 100, centred at (300, 500).
class Animations : public SceneTest {
protected:
    template <class T = Node>
    T& addNode() {
        T& node = add(T::create());
        node.setContentSize({200, 100});
        node.setAnchorPoint(anchor::kCenter);
        node.setPosition(kHome);
        return node;
    }

    /// Every text that the label shows during that time.
    std::vector<std::string> watch(const Label& label, double seconds) {
        std::vector<std::string> texts;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            player.step();
            if (texts.empty() || texts.back() != label.getString()) texts.push_back(label.getString());
        }
        return texts;
    }

    static constexpr Vec2 kHome{300, 500};
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

TEST_F(Animations, EachRecipeStartsAndEndsWhereItShould) {
    // The defaults are the node at rest, so an empty {} in the table means at home, full size and
    // opaque.
    struct State {
        Vec2 position = kHome;
        float scaleY = 1;
        int opacity = 255;
    };
    struct Recipe {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; they can still use
        // kHome, as it is static.
        void (*start)(Node&);
        float duration;
        State first, last;
    };
    constexpr State kGone{kHome, 0, 0};
    // Nodes that come from or go to an edge end just outside the window: 1842 is 1792 plus half
    // the height of 100, -100 is half the width left of 0, and 928 is 828 plus 100. Where a recipe
    // takes a delay as well, the duration is the sum, as 1 + 0.5 for "show". "align" begins at
    // 550, the node's top edge, and ends at the window's.
    const Recipe recipes[] = {
        {"popup in", [](Node& n) { Animate::animatePopupAppear(n); }, 0.3f, {{300, -110}}, {}},
        {"popup out", [](Node& n) { Animate::animatePopupDisappear(n, 1); }, 1, {}, {{300, -60}}},
        {"implode", [](Node& n) { Animate::animatePopupImplode(n); }, 0.331f, {}, kGone},
        {"from the top",
         [](Node& n) { n.runAction(Animate::getAnimateAppearFrom(MoveDirection::Up, n, 1)); },
         1,
         {{300, 1842}},
         {}},
        {"from the left",
         [](Node& n) { n.runAction(Animate::getAnimateAppearWithBounceFrom(MoveDirection::Left, n, 1, 0.1f)); },
         1,
         {{-100, 500}},
         {}},
        {"to the right",
         [](Node& n) { n.runAction(Animate::getAnimateDisappearTo(MoveDirection::Right, n, 1)); },
         1,
         {},
         {{928, 500}}},
        {"show",
         [](Node& n) { Animate::showNodeWithMove(n, kHome, 1, MoveDirection::Down, 40, 0.5f); },
         1.5f,
         {{300, 540}},
         {}},
        {"hide",
         [](Node& n) {
             // The node ends exactly at the point given; the shift of 40 does not show in the end
             // state.
             Animate::hideNodeWithMove(n, {1, 2}, 1, MoveDirection::Down, 40);
         },
         1,
         {},
         {{1, 2}}},
        {"move and fade",
         [](Node& n) { Animate::moveWithFade(n, MoveDirection::Left, 40, 9, 1); },
         1,
         {},
         {{260, 500}, 1, 9}},
        {"drop in", [](Node& n) { Animate::animateAppearWithMoveY(n, 40, 1); }, 1, {{300, 540}, 1, 0}, {}},
        {"fly",
         [](Node& n) {
             n.runAction(Animate::getMoveBezierUpAndScale(1, 2, kHome, {9, 9}));
         },
         1,
         {},
         {{9, 9}, 2}},
        {"align",
         [](Node& n) { Animate::alignNodeVertically(n, VerticalAlignment::Top, 1); },
         1,
         {{300, 550}},
         {{300, 1792}}},
        {"bounce in", [](Node& n) { n.runAction(Animate::getFadeInWithBounce(n, 0.2f, 1, 0.5f)); }, 1.5f, kGone, {}},
        {"shift out",
         [](Node& n) { Animate::implodeWithShiftAnimation(n, 0.2f, 1, 0.5f, 30, 0.2f); },
         1.5f,
         {},
         {{300, 530}, 0, 0}},
        {"reappear", [](Node& n) { Animate::animateFadeOutAndReappearWithBounce(n, 1, {}, 0.2f); }, 2, {}, {}},
        {"grow and settle",
         [](Node& n) { Animate::animateFadeInAndScaleUpDown(n, 1, 0.2f, 0, 0.5f, 0.5f); },
         1.5f,
         {kHome, 0.5f, 0},
         {}},
        {"unfold", [](Node& n) { Animate::animateAppearWithScaleUp(n, 2, 1); }, 1, {kHome, 0}, {kHome, 2}},
        {"flash",
         [](Node& n) {
             // Each pair is a share of full opacity and the seconds to reach it: 1 + 0.25 makes
             // 1.25 seconds, and half of 255, cut to a whole number, is 127.
             n.runAction(Animate::getFlashAnimation(n, {{0, 1}, {0.5, 0.25}}));
         },
         1.25f,
         {},
         {kHome, 1, 127}},
    };

    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        Node& node = addNode();
        const auto expect = [&node](const State& state) {
            EXPECT_THAT(node.getPosition(), IsNear(state.position));
            EXPECT_NEAR(node.getScaleY(), state.scaleY, 0.001f);
            EXPECT_EQ(node.getOpacity(), state.opacity);
        };
        recipe.start(node);
        // Checked before any frame has run, so a recipe must put the node in its first state as
        // soon as it is started.
        expect(recipe.first);
        int frames = 0;
        // Counts frames until the node has no action left, so each recipe in the table must end by
        // itself. The tolerance of two and a half frames leaves room for durations that are no
        // whole number of frames, such as 0.331.
        for (; node.getNumberOfRunningActions() > 0; ++frames) player.step();
        EXPECT_NEAR(frames / 60.f, recipe.duration, 2.5f / 60);
        expect(recipe.last);
    }
}

TEST_F(Animations, AFadeGoesOnFromWhereItIsAndAButtonWorksOnlyWhenFullyShown) {
    auto& button = addNode<MenuItem>();
    // About half of the way to 255 is left, so a fade of 1 second needs only about 0.5: the button
    // is still disabled at 0.4 and ready at 0.55.
    button.setOpacity(128);
    Animate::animateButtonFadeIn(button, 1);
    player.wait(0.4);
    EXPECT_FALSE(button.isEnabled());
    player.wait(0.15);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.getOpacity(), 255);

    Animate::animateButtonFadeOut(button, 1);
    // Fading out disables the button at once, but hides it only at the end.
    EXPECT_FALSE(button.isEnabled());
    player.wait(1.1);
    EXPECT_FALSE(button.isVisible());

    Animate::animateButtonFade(true, button, 0);
    EXPECT_TRUE(button.isVisible() && button.isEnabled());
    EXPECT_EQ(button.getOpacity(), 255);
}

TEST_F(Animations, AFlipSwapsTheFacesInTheMiddle) {
    Node& front = addNode();
    Node& back = addNode();
    back.setVisible(false);
    // The 0.5 is the time of one half turn, so the whole flip takes 1 second. The first callback
    // runs in the middle, where the faces swap, and the second at the end, which is why the calls
    // are 1 after 0.6 seconds and 2 after 1.1.
    front.runAction(Animate::getOrthogonalFlipAnimation(front, 0.5f, count, count));
    back.runAction(Animate::getPerspectiveFlipAnimation(back, 0.5f, -1));

    player.wait(0.6);
    EXPECT_TRUE(back.isVisible() && !front.isVisible());
    EXPECT_EQ(calls, 1);
    player.wait(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(front.getScaleX(), 1);
    EXPECT_EQ(back.getRotationY(), -180);
}

TEST_F(Animations, LabelsCountUpAndDown) {
    Label& label = add(Label::create());
    Animate::animateCount(label, 7, 10, 1);
    EXPECT_THAT(watch(label, 1.1), ElementsAre("7", "8", "9", "10"));

    ProgressTimer& bar = add(ProgressTimer::create());
    // The seconds are rounded up, so 2.5 begins as "3" and "0" appears only when the time is over.
    // The callback runs once, and the bar ends full.
    Animate::animateCountdown(2.5f, bar, label, "Back in", count);
    EXPECT_THAT(watch(label, 2.6), ElementsAre("Back in 3", "Back in 2", "Back in 1", "Back in 0"));
    EXPECT_EQ(bar.getPercentage(), 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, ATimerTicksAtOnceReplacesTheLastAndStopsAtZero) {
    Label& label = add(Label::create());
    double secondsLeft = 3725;
    // 200000 seconds are 2 days (172800) and 27200 more, which is 7 whole hours. The text is there
    // before any frame has run.
    Animate::scheduleLongTimer(
        label, [] { return 200000.0; }, count);
    EXPECT_EQ(label.getString(), "2 d 07 h");
    // Takes the place of the long timer on the same label. The lambda holds secondsLeft by
    // reference, so the test can change the time under the running timer; 3725 is 1 hour, 2
    // minutes and 5 seconds.
    Animate::scheduleTimer(
        label, [&] { return secondsLeft; }, count);
    EXPECT_THAT(watch(label, 1), ElementsAre("01:02:05"));

    // A time below zero is shown as zero. The old text comes first in the list, as it stays until
    // the next tick.
    secondsLeft = -4;
    EXPECT_THAT(watch(label, 1), ElementsAre("01:02:05", "00:00:00"));
    EXPECT_EQ(calls, 1);

    // With no time left, the callback runs within the call itself, and no timer stays scheduled.
    Animate::scheduleTimer(
        label, [] { return 0.0; }, count);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(label.isScheduled(Animate::kTimerKey));
}

TEST_F(Animations, RaysTurnOnceHoweverOftenTheyAreStarted) {
    Node& rays = addNode();
    Animate::animateRays(rays, true);
    Animate::animateRays(rays, true);
    player.wait(1.4);
    // A second turning action on top of the first would bring the rays to about 60 degrees.
    EXPECT_NEAR(rays.getRotation(), 30, 1);

    Animate::animateRays(rays, false);
    EXPECT_EQ(rays.getNumberOfRunningActions(), 0);
}

TEST_F(Animations, AShineShowsOnlyWithinItsMaskAndAnOverlayCoversTheWindow) {
    Node& parent = addNode();
    Sprite* overlay = nullptr;
    Animate::createAndFadeBlackOverlay(parent, overlay, 0, 100, -5, 0);
    // The first call fills the null pointer with a new overlay and this one takes it up again, so
    // the parent has a single child. It covers the window although its parent is only 200 x 100.
    Animate::createAndFadeBlackOverlay(parent, overlay, 100, 255, -5, 0.1f);
    EXPECT_EQ(parent.getChildrenCount(), 1);
    EXPECT_EQ(overlay->getWorldBoundingBox(), Rect(0, 0, 828, 1792));

    Sprite* mask = Sprite::create();
    Sprite* shine = Sprite::create();
    mask->setContentSize({200, 100});
    shine->setContentSize({40, 400});
    Animate::animateHighlight(parent, *mask, *shine, 1, 1, 0, 1);
    // The waits add up to 1.5 and 3.5 seconds, so the second picture shows that the sweep repeats.
    // The pixel 100 above the centre is within the shine's height of 400 but outside the mask's of
    // 100, so it must stay black. Picture rows count from the top, hence 1792 minus the height.
    for (const double untilMidSweep : {1.5, 2.0}) {
        player.wait(untilMidSweep);
        const Image screen = player.screenshot();
        EXPECT_EQ(screen.at(305, 1792 - 500), Color4B(colors::kWhite));
        EXPECT_EQ(screen.at(305, 1792 - 600), Color4B(colors::kBlack));
    }
}

TEST_F(Animations, ALentNodeStaysInPlaceAndGoesBackEvenToAParentThatWasRemoved) {
    Node& home = addNode();
    Node& stage = addNode();
    stage.setScale(2);
    Node* node = Node::create();
    node->setPosition(10, 20);
    home.addChild(node, 3);

    ReattachableNode loan(*node);
    // Home's lower left corner is at (200, 450), so the node is at (210, 470) on the screen. The
    // stage, doubled in size, has its corner at (100, 400), so the node must move to (55, 35) in
    // it to stay there.
    loan.changeParentButKeepScreenPosition(stage);
    EXPECT_THAT(node->getWorldPosition(), IsNear(Vec2(210, 470)));

    // The scene lets go of both parents here, so giving the node back to its old one, with its
    // position and order, needs the loan to hold on to them.
    scene->removeAllChildren();
    player.step();
    loan.restoreParentAndPosition();
    EXPECT_EQ(node->getParent(), &home);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node->getLocalZOrder(), 3);
}

TEST_F(Animations, AHighlightLiftsItsNodeUnderTheMarkerAndGivesItBackOnce) {
    Node& screen = addNode();
    Node& overlay = addNode();
    overlay.setScale(2);
    Node& ring = *Node::create();
    overlay.addChild(&ring);
    Node* button = Node::create();
    button->setPosition(10, 20);
    screen.addChild(button);
    const Vec2 onScreen = button->getWorldPosition();

    {
        // Making the highlight moves nothing; the button changes parent only in lift(), which also
        // brings the ring to the button's place.
        NodeHighlight highlight(*button);
        EXPECT_FALSE(highlight.isLifted());
        highlight.lift(overlay, &ring);
        EXPECT_EQ(button->getParent(), &overlay);
        EXPECT_THAT(button->getWorldPosition(), IsNear(onScreen));
        EXPECT_THAT(ring.getWorldPosition(), IsNear(onScreen));
    }
    // The end of the block above destroys the highlight, and that alone gives the button back to
    // its first parent and position.
    EXPECT_EQ(button->getParent(), &screen);
    EXPECT_EQ(button->getPosition(), Vec2(10, 20));
}

}  // namespace
