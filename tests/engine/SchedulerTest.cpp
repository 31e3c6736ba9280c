/*
 * Checks keyed timers under simulated time. The timers append words to one shared string, which
 * then shows which callbacks ran, how often and in what order. Some tests hand steps straight to
 * the scheduler, others let the player pass the time.
 */
#include "engine/scene/Scheduler.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

class Timers : public SceneTest {
protected:
    auto note(std::string word) {
        return [this, word] { story += word; };
    }

    Scheduler& scheduler = director.getScheduler();
    std::string story;
};

TEST_F(Timers, FireAfterTheirDelayAndThenOnTheBeat) {
    scheduler.schedule(this, "tick", note("t"), 0.2, 0.7);
    for (int frame = 0; frame < 7; ++frame) scheduler.update(0.1f);
    EXPECT_EQ(story, "t");

    // These 2.1 s hold ten whole beats of 0.2 s, so the remainder of each 0.15 s frame must carry
    // over; were it dropped, only seven would fire.
    for (int frame = 0; frame < 14; ++frame) scheduler.update(0.15f);
    EXPECT_EQ(story.size(), 11u);

    // One long update fires the timer once, not once for every beat it spans.
    scheduler.update(60);
    EXPECT_EQ(story.size(), 12u);
}

TEST_F(Timers, APendingKeyStartsOverButKeepsItsCallback) {
    scheduler.scheduleOnce(this, "save", note("first"), 1);
    scheduler.scheduleOnce(&story, "save", note("other "), 1);
    player.wait(0.9);
    // Moves this timer from 1 s to 1.9 s. The one under &story shares the key but not the target,
    // so it still fires at 1 s.
    scheduler.scheduleOnce(this, "save", note("second"), 1);
    player.wait(0.9);
    EXPECT_EQ(story, "other ");

    player.wait(0.2);
    EXPECT_EQ(story, "other first");
}

TEST_F(Timers, ACallbackMayScheduleItsOwnKeyAndCancelOthers) {
    scheduler.scheduleOnce(
        this, "a",
        [this] {
            scheduler.unscheduleAllForTarget(this);
            scheduler.scheduleOnce(this, "a", note("again"), 0);
        },
        1);
    scheduler.scheduleOnce(this, "b", note("never"), 1);

    // Both are due now: "a" runs first and cancels "b", and its own new timer waits for the next
    // update even without a delay.
    scheduler.update(1);
    EXPECT_EQ(story, "");
    scheduler.update(1);
    EXPECT_EQ(story, "again");
}

TEST_F(Timers, ThoseOfANodeRunOnlyWhileItIsOnScreen) {
    const AutoManagedPtr<Node> node = Node::create();
    node->scheduleOnce("hello", 1, note("hello"));
    node->schedule("leave", 2, [&] { node->removeFromParent(), story += " bye"; });
    player.wait(5);
    EXPECT_EQ(story, "");

    add(node.get());
    // The 5 s off screen count for nothing. Removal at 2 s also cancels the repeating timer, or it
    // would fire again within these 10 s.
    player.wait(10);
    EXPECT_EQ(story, "hello bye");
    EXPECT_FALSE(node->isScheduled("leave"));
}

TEST_F(Timers, StandStillWhileTheDirectorIsPausedButTheGamesJobsGoOn) {
    director.hooks.runMainThreadJobs = [this](float) { story += "j"; };
    scheduler.schedule(this, "tick", note("t"), 0);
    player.step();
    director.pause();
    player.step();
    director.stopAnimation();
    player.wait(100);
    EXPECT_EQ(story, "tjj");

    director.resume();
    director.startAnimation();
    player.step();
    // The 100 s of standstill must not turn up as one long frame.
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 1.f / 60);
}

}  // namespace
