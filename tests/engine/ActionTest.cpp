/*
 * Checks how timed actions change a node as frames pass: easing curves, sequences, parallel and
 * endless actions, tags, clones and tweens. The frame-driven tests pass an action to start(),
 * which makes the frame that sets its clock going, then let the player wait and compare positions
 * and the shared story with values worked out from the elapsed time. The easing and tween tests
 * run no frames: they call startWithTarget() and update() themselves, giving the progress as a
 * fraction.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/DelayedRepeatForever.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/actions/UpdateWithLambda.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

class Actions : public SceneTest {
protected:
    /// Runs the action, and makes the frame in which its clock starts.
    void start(Action* action) {
        node->runAction(action);
        player.step();
    }

    Action* note(std::string word) {
        return call([this, word] { story += word; });
    }

    // Holding a counted pointer keeps the node alive while a test has it out of the scene.
    AutoManagedPtr<Node> node = &add(Node::create());
    std::string story;
};

TEST_F(Actions, EasingsFollowTheirCurvesAndEndExactly) {
    const struct {
        const char* name;
        Action* action;
        // The move is one unit along x, so this position is the eased progress itself: at 0.25,
        // easeIn with rate 2 gives 0.25 * 0.25 = 0.0625, and easeOut gives the square root, 0.5.
        float atAQuarter;
    } cases[] = {
        {"in", easeIn(moveBy(1, {1, 0}), 2), 0.0625f},
        {"out", easeOut(moveBy(1, {1, 0}), 2), 0.5f},
        {"in-out", easeInOut(moveBy(1, {1, 0}), 3), 0.0625f},
        {"sine in", easeSineIn(moveBy(1, {1, 0})), 0.07612f},
        {"sine out", easeSineOut(moveBy(1, {1, 0})), 0.38268f},
        {"sine in-out", easeSineInOut(moveBy(1, {1, 0})), 0.14645f},
        {"quadratic out", easeQuadraticOut(moveBy(1, {1, 0})), 0.4375f},
        {"quadratic in-out", easeQuadraticInOut(moveBy(1, {1, 0})), 0.125f},
        {"exponential in", easeExponentialIn(moveBy(1, {1, 0})), 0.00552f},
        {"exponential out", easeExponentialOut(moveBy(1, {1, 0})), 0.82322f},
        {"back in", easeBackIn(moveBy(1, {1, 0})), -0.06414f},
        {"back out", easeBackOut(together(moveBy(1, {1, 0}))), 0.81741f},
    };
    for (const auto& [name, action, atAQuarter] : cases) {
        SCOPED_TRACE(name);
        // moveBy counts from where the node stands at startWithTarget(), so each row must begin at
        // 0.
        node->setPositionX(0);
        action->startWithTarget(*node);
        action->update(0.25f);
        EXPECT_NEAR(node->getPositionX(), atAQuarter, 1e-4);
        action->update(1);
        EXPECT_EQ(node->getPositionX(), 1);
    }
}

TEST_F(Actions, ASequenceStartsEachMemberWhereTheLastLeftOff) {
    // The null member is skipped, and what follows it still has to run.
    start(sequence(note("a"), moveTo(1, {100, 0}), nullptr, note("b"), together(moveTo(1, {100, 50}), fadeOut(0.5f)),
                   note("c")));
    EXPECT_EQ(story, "a");

    // This is a quarter into the second move and halfway through the half-second fade, so y is 50
    // * 0.25 = 12.5 and the opacity about 255 / 2.
    player.wait(1.25);
    EXPECT_EQ(story, "ab");
    EXPECT_NEAR(node->getPositionY(), 12.5f, 0.01f);
    EXPECT_NEAR(node->getOpacity(), 128, 1);

    player.wait(1);
    EXPECT_EQ(story, "abc");
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, OneLongFrameSkipsNoMember) {
    Action* turn = rotateYBy(0.1f, 90);
    start(sequence(turn, note("a"), turn, repeat(sequence(delay(0.1f), note("b")), 3), together(note("c"), delay(1))));
    // One step after this jump makes a single frame far longer than the sequence's 1.5 seconds.
    // The same turn object stands in it twice and must start afresh the second time, giving 90 +
    // 90 degrees.
    player.clock().advance(60);
    player.step();

    EXPECT_EQ(story, "abbbc");
    EXPECT_EQ(node->getRotationY(), 180);
}

TEST_F(Actions, MovesAddUpAndTurnsTakeTheShorterWay) {
    node->setRotation(350);
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(rotateTo(1, 10));
    // Halfway along, each of the two control points at height 80 weighs 3/8, so y is 60, while
    // moveBy adds its own 50 to x.
    start(bezierBy(1, {0, 80}, {0, 80}, {0, 0}));
    player.wait(0.5);

    EXPECT_NEAR(node->getPositionX(), 50, 0.01f);
    EXPECT_NEAR(node->getPositionY(), 60, 0.01f);
    // From 350 to 10 the shorter way is 20 degrees forward, and its middle, 360, reads as 0.
    EXPECT_NEAR(node->getRotation(), 0, 0.01f);
}

TEST_F(Actions, AnEndlessActionLosesNoTimeBetweenRounds) {
    start(repeatForever(rotateBy(0.07f, 7)));
    player.wait(1);
    // One second holds about 14.3 rounds of 0.07 seconds. Dropping the time left over at the end
    // of each round would leave the turn short of 100 degrees.
    EXPECT_NEAR(node->getRotation(), 100, 0.01f);

    sequence(delay(1), repeatForever(delay(1)));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("endless")));
}

TEST_F(Actions, ACallbackMayRemoveItsNodeAndOnlyTheInstantsAfterItStillRun) {
    Node& doomed = add(Node::create());
    // The instant right after the removal still runs, but the first member that takes time ends
    // the action, however short it is.
    doomed.runAction(repeatForever(sequence(delay(0.1f), removeSelf(), note("a"), delay(0.001f), note("never"))));
    doomed.runAction(sequence(delay(0.1f), note("never")));
    start(together(sequence(delay(0.2f), call([this] { node->stopAllActions(); })), sequence(delay(0.2f), note("no"))));
    player.wait(1);

    EXPECT_EQ(story, "a");
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(Actions, WaitWhileTheirNodeIsPausedOrOffScreen) {
    start(moveBy(1, {100, 0}));
    player.wait(0.25);
    node->pause();
    player.wait(5);
    node->resume();
    // Passing false keeps the action on the node, so it can go on from 25 when the node is added
    // again.
    node->removeFromParent(false);
    player.wait(5);
    EXPECT_NEAR(node->getPositionX(), 25, 0.01f);

    add(node.get());
    player.wait(0.25);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01f);
}

TEST_F(Actions, AreStoppedByTagAndClonedApart) {
    Action* pulse = DelayedRepeatForever::create(0.5f, repeatForever(easeIn(sequence(moveBy(1, {10, 0})), 1)));
    Node& twin = add(Node::create());
    twin.runAction(pulse->clone());
    start(tagged(7, pulse));
    player.wait(1.01);
    node->stopActionByTag(7);
    player.wait(2);

    EXPECT_NEAR(node->getPositionX(), 5, 0.3f);
    // The twin waits once for 0.5 seconds and then moves for about 2.5 at 10 units a second.
    // Stopping the tagged original leaves it running.
    EXPECT_NEAR(twin.getPositionX(), 25, 0.3f);
}

TEST_F(Actions, ATweenHandsOnValuesThatAreAStepApart) {
    for (const auto& [step, expected] : {std::pair(1, std::vector{1.0, 3.5}), {0, {0.0, 0.5, 1.0, 3.5}}}) {
        std::vector<double> values;
        Action* tween = TweenWithFunction::create(
            1, 0, 10, [&](double value) { values.push_back(value); }, step);
        // An update before the start must hand on nothing, or a 9 would head the list.
        tween->update(0.9f);
        tween->startWithTarget(*node);
        for (const float progress : {0.f, 0.05f, 0.1f, 0.35f}) tween->update(progress);
        // With a step of 1, the value 0 is no step away from the start and 0.5 is too close, so
        // 1.0 and 3.5 remain. With a step of 0 all four arrive.
        EXPECT_THAT(values, Pointwise(DoubleNear(1e-6), expected));
    }
    EXPECT_EQ(UpdateWithLambda::create(1, {}), nullptr);
    EXPECT_EQ(DelayedRepeatForever::create(1, nullptr), nullptr);
}

}  // namespace
