/*
 * Takes the daily tasks through several days of play by moving the install time back and letting
 * the player stay away. DailyTasksState holds the current batch, and DailyTasksController decides
 * whether the feature is on and opens the menu. Two clocks run side by side: the menu opens by
 * itself once in a server day, while a batch lasts a full day from its making. The tests tell them
 * apart by restarting just before and just after each limit.
 */
#include "Base/util/TimeHelpers.h"
#include "engagement/daily_tasks/DailyTask.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "engagement/daily_tasks/DailyTasksState.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/SessionState.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

// The sample tasks.
constexpr int kSwipeTwo = 81001, kFindAMatch = 81002, kFinishAChapter = 81003, kPremiumChoice = 81004,
              kSwipeTen = 81005;

class DailyTasks : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    /// The sample's tasks start on the third day of play.
    static SamplePlayer onTheThirdDay(MatchState::Batch cards = {kOwen, kPriya, kJonas}) {
        // Two days back makes today the third day. Without this shift the feature stays off, as
        // the test of the first days shows.
        return holding(cards).with([] { SessionState::get().firstInstallTime -= 2 * kSecondsPerDay; });
    }

    static std::vector<int> batch() {
        std::vector<int> ids;
        // activeTasks is keyed by task id, so the keys alone make up the batch.
        for (const auto& [id, task] : DailyTasksState::get().activeTasks) ids.push_back(id);
        return ids;
    }

    void closeMenu() {
        player.tap("exitButton");
        player.untilGone("DailyTasksMenu");
    }
};

TEST_F(DailyTasks, TheFirstBatchOpensByItselfAndCountsSwipesUntilItsGemsAreCollected) {
    start(onTheThirdDay());
    player.until("DailyTasksMenu");
    player.wait(1);
    screenshot("daily_tasks");
    EXPECT_TRUE(player.sees("0/2"));
    EXPECT_THAT(sent(RequestType::DailyTasksUpdated),
                ElementsAre(HasField("taskIds", ValueVector{kSwipeTwo, kFindAMatch})));
    closeMenu();

    pass();
    pass();
    // The menu has already opened by itself today, so it has to be asked for through the
    // controller.
    DailyTasksController::get().showPopup({});
    player.until("DailyTasksMenu");
    player.wait(1);
    EXPECT_TRUE(player.sees("2/2"));
    screenshot("daily_tasks_complete");
    const int gems = player.gems();
    player.tap("collectButton");
    collectTheGift();
    player.wait(1);
    screenshot("daily_tasks_collected");
    EXPECT_TRUE(player.sees("checkmark"));
    EXPECT_EQ(player.gems(), gems + 5);
    EXPECT_THAT(sent(RequestType::DailyTaskRewardCollected), ElementsAre(HasField("taskId", kSwipeTwo)));

    // Still the same day: the menu stays closed, and the collected task comes back from the save
    // as finished.
    restart();
    player.wait(3);
    EXPECT_FALSE(player.sees("DailyTasksMenu"));
    EXPECT_TRUE(DailyTasksState::get().activeTasks.at(kSwipeTwo)->isFinished());
}

TEST_F(DailyTasks, ADayAfterTheBatchComesTheNextListAndThenDrawsFromEachPool) {
    start(onTheThirdDay());
    closeMenu();
    EXPECT_THAT(batch(), ElementsAre(kSwipeTwo, kFindAMatch));

    // Past midnight the menu opens again, but the batch lasts a whole day from when it was made.
    player.stayAway(kSecondsPerDay - 60);
    restart();
    player.until("DailyTasksMenu");
    EXPECT_THAT(batch(), ElementsAre(kSwipeTwo, kFindAMatch));
    closeMenu();

    // 60 seconds short of a day plus these 120 puts the batch 60 seconds past its end. A new one
    // is made, but the menu has already opened on this server day and stays closed.
    player.stayAway(120);
    restart();
    player.wait(3);
    EXPECT_FALSE(player.sees("DailyTasksMenu")) << "the same server day";
    EXPECT_THAT(batch(), ElementsAre(kFinishAChapter, kSwipeTen));

    player.stayAway(kSecondsPerDay);
    restart();
    player.until("DailyTasksMenu");
    const std::vector<int> drawn = batch();
    ASSERT_THAT(drawn, SizeIs(3));
    EXPECT_EQ(DailyTasksState::get().currentBatchNumber, 3);
    // The pools are the two earlier lists. With three tasks drawn and exactly one from each pool,
    // the third comes from neither.
    for (const auto& pool : {std::vector{kSwipeTwo, kFindAMatch}, {kFinishAChapter, kSwipeTen}}) {
        EXPECT_EQ(std::ranges::count_if(drawn, [&](int id) { return std::ranges::count(pool, id) > 0; }), 1);
    }
}

TEST_F(DailyTasks, OpeningByItselfIsNotedOnTheDeviceAtOnceSoThatAKillDoesNotBringItBackThatDay) {
    start(onTheThirdDay());
    player.until("DailyTasksMenu");
    // Killed long before the next timed save of the device's files.
    phone.terminate();

    // Starting without a save goes on from what the phone had stored when it was killed.
    start();
    player.wait(3);
    EXPECT_FALSE(player.sees("DailyTasksMenu"));
}

TEST_F(DailyTasks, APayerGetsThePayersList) {
    // Money spent is what selects the other list: its second task is the premium choice in place
    // of the match.
    start(onTheThirdDay().with([] { UserPurchaseState::get().totalMoneySpent = 4.99f; }));
    closeMenu();
    EXPECT_THAT(batch(), ElementsAre(kSwipeTwo, kPremiumChoice));
}

TEST_F(DailyTasks, OnTheFirstDaysThereAreNone) {
    // Uses the plain sample player, whose install time has not been moved, so nothing is made,
    // shown or sent.
    start(holding({kOwen}));
    player.wait(3);
    EXPECT_FALSE(player.sees("DailyTasksMenu"));
    EXPECT_FALSE(DailyTasksController::get().featureEnabled);
    EXPECT_THAT(sent(RequestType::DailyTasksUpdated), IsEmpty());
}

class DailyTasksOnAShortPhone : public DailyTasks {
protected:
    // Hands the lower screen size to the inherited constructors.
    DailyTasksOnAShortPhone() : DailyTasks(Size(750, 1334)) {}
};

TEST_F(DailyTasksOnAShortPhone, TheMenuFits) {
    start(onTheThirdDay());
    player.until("DailyTasksMenu");
    player.wait(1);
    screenshot("daily_tasks_short");
}

}  // namespace
