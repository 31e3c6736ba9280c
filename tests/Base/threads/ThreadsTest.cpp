#include "Base/threads/InGameTimeCallbackScheduler.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "Base/threads/ThreadPool.h"
#include "engine/scene/Scheduler.h"
#include "tests/Base/GroundFloorTest.h"
#include "tests/support/Gate.h"

using namespace engine;

namespace {

class Jobs : public GroundFloorTest {
protected:
    auto note(char letter) {
        return [this, letter] { ran += letter; };
    }
    double in(double seconds) const { return Clock::now() + seconds; }
    void playFor(float seconds) { director.getScheduler().update(seconds); }

    std::string ran;
};

TEST_F(Jobs, RunOnceOnTheFirstFrameAfterTheirTime) {
    runAtTimestamp(note('l'), in(10));
    runOnGLThread([&] {
        ran += 'a';
        runOnGLThread(note('c'));
    });
    runAtTimestamp(note('b'), in(-5));

    runJobsAfter();
    EXPECT_EQ(ran, "ab");
    runJobsAfter(10);
    EXPECT_EQ(ran, "abc");
    EXPECT_FALSE(threads.hasDueJobs());
    runJobsAfter(0.1);
    runJobsAfter(0.1);
    EXPECT_EQ(ran, "abcl");
}

TEST_F(Jobs, AreSelectedAndCancelledByTheirExactTag) {
    runOnGLThread([] { cancelJobsWithTag("web"); });
    runOnGLThread(note('x'), "web");
    runOnGLThread(note('w'), kWebSocketTag);
    runOnGLThread(note('s'), "website");

    threads.glThreadLoop(0, {kWebSocketTag});
    EXPECT_EQ(ran, "w");
    runJobsAfter();
    EXPECT_EQ(ran, "ws");
}

TEST_F(Jobs, ComeBackFromAWorkerToTheMainThread) {
    Gate gate;
    runOnThread(kLoadingWorker, gate.job());
    runOnThread(kLoadingWorker, [&] { runOnGLThread(note('r')); });
    EXPECT_FALSE(threads.areWorkersIdle());

    gate.open();
    waitForThread(kLoadingWorker);
    EXPECT_TRUE(threads.areWorkersIdle());
    EXPECT_EQ(ran, "");
    runJobsAfter();
    EXPECT_EQ(ran, "r");
}

TEST_F(Jobs, BelongToTheirOwnerEvenUnderOneName) {
    ThreadJobScheduler sam, alex;
    sam.scheduleThreadJob("online", note('s'), in(1));
    alex.scheduleThreadJob("online", note('a'), in(1));
    sam.unscheduleThreadJob("online");
    EXPECT_FALSE(sam.isThreadJobScheduled("online"));
    EXPECT_TRUE(alex.isThreadJobScheduled("online"));

    runJobsAfter(2);
    EXPECT_EQ(ran, "a");
    EXPECT_FALSE(alex.isThreadJobScheduled("online"));
}

TEST_F(Jobs, DieWithTheirOwnerEvenWhenOneOfThemDestroysIt) {
    auto owner = std::make_unique<ThreadJobScheduler>();
    owner->scheduleThreadJob(
        "refresh", [&] { owner.reset(), ran += 'a'; }, in(1));
    owner->scheduleThreadJob("refresh", note('x'), in(1));
    owner->scheduleThreadJob("refresh", note('y'), in(5));
    runJobsAfter(2);
    runJobsAfter(10);
    EXPECT_EQ(ran, "a");
}

TEST_F(Jobs, MayHoldTheLastReferenceToTheirOwner) {
    auto owner = std::make_shared<ThreadJobScheduler>();
    const std::weak_ptr watched = owner;
    owner->scheduleThreadJob(
        "later", [owner] {}, in(60));
    owner.reset();
    threads.clear();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Jobs, ATimerIsPendingUntilItFiresAndMayThenBeSetAgain) {
    InGameTimeCallbackScheduler owner;
    const auto again = [&] {
        EXPECT_FALSE(owner.isCallbackScheduled("save"));
        owner.scheduleCallbackOnce("save", note('b'), 2);
        ran += 'a';
    };
    owner.scheduleCallbackOnce("save", again, 2);
    playFor(1.5f);
    owner.scheduleCallbackOnce("save", note('x'), 2);  // Starts again, with the first callback.
    playFor(1.5f);
    EXPECT_EQ(ran, "");

    playFor(1);
    EXPECT_TRUE(owner.isCallbackScheduled("save"));
    playFor(2.5f);
    EXPECT_EQ(ran, "ab");
}

TEST_F(Jobs, ATimerMayRemoveItselfOrDestroyItsOwner) {
    InGameTimeCallbackScheduler ticker;
    ticker.scheduleCallbackForever(
        "tick", [&] { ticker.unscheduleCallback("tick"), ran += 't'; }, 1);
    EXPECT_FALSE(ticker.isCallbackScheduled("tick"));

    auto owner = std::make_unique<InGameTimeCallbackScheduler>();
    owner->scheduleCallbackOnce(
        "end", [&] { owner.reset(), ran += 'e'; }, 1);
    owner->scheduleCallbackForever("tick", note('x'), 1);
    playFor(1.5f);
    playFor(1.5f);
    EXPECT_EQ(ran, "te");
}

TEST(Workers, AnUnaddressedJobGoesToTheFirstLeastBusyUnreservedOne) {
    Gate gate;
    ThreadPool pool({0, 1}, 2);
    const std::vector chosen{pool.addJob(gate.job()), pool.addJob(gate.job()), pool.addJob([] {}),
                             pool.addJob([] {}, 1)};
    gate.open();
    gate.open();
    EXPECT_THAT(chosen, testing::ElementsAre(2, 3, 2, 1));
}

TEST(Workers, ClearingLetsTheRunningJobFinishAndDropsTheRest) {
    std::string ran;
    Gate gate;
    Thread worker;
    worker.addJob(gate.job());
    worker.addJob([&] { ran += 'x'; });
    worker.clear();
    worker.addJob([&] { ran += 'y'; });
    gate.open();
    worker.wait();

    worker.addJob([&] { ran += 'a'; });
    worker.wait();
    EXPECT_EQ(ran, "a");
}

TEST(Workers, WaitingForAStoppedOneReturnsWithItsJobsUnrun) {
    Gate gate;
    Thread worker;
    worker.addJob(gate.job());
    worker.addJob([] { ADD_FAILURE(); });
    gate.awaitWorker();
    worker.stop();
    gate.open();
    worker.wait();
    EXPECT_EQ(worker.getJobCount(), 1);
}

}  // namespace
