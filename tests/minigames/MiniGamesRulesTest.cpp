/*
 * Checks the rules of fan gifts and the memory game on controllers and states alone, with no
 * screen. Each test first sets the parameters as JSON, and where a save matters decodes one,
 * because the controllers and states answer from those.
 */
#include <gmock/gmock.h>

#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/memory/MemoryGameState.h"
#include "store/rewards/RewardType.h"
#include "tests/support/GameStateTest.h"

namespace {

using MiniGamesRules = GameStateTest;

TEST_F(MiniGamesRules, AmountsGrowWithTheLevelAndRoundUp) {
    // For level 3, 2 × 3 + 1 gives 7, which goes up to 10. For level 10, 0.1 × 10 + 2 gives the
    // exponent 3, and e³ of about 20.09 is cut to 20. A kind without an entry pays 1.
    useParameters(R"({"fanGifts": {"amountsIncrease": {
        "reduce_time": {"baseReward": 2, "baseOffset": 1, "round_up_factor": 5},
        "gems": {"baseReward": 0.1, "baseOffset": 2, "multiplier": 1}}}})");
    const FanGiftsController& controller = FanGiftsController::get();
    EXPECT_EQ(controller.getRewardAmount(3, RewardType::ReduceTime), 10);  // 7, rounded up to a multiple of 5.
    EXPECT_EQ(controller.getRewardAmount(10, RewardType::Gems), 20);       // e to the 3rd, cut.
    EXPECT_EQ(controller.getRewardAmount(10, RewardType::SpecialChoice), 1);
}

// A listed kind is won as fragments and no longer whole; an unlisted one is the reverse. Fail is
// no valid reward either way.
TEST_F(MiniGamesRules, PossibleRewardsTakeTheTicketsOfFragmentedKinds) {
    useParameters(R"({"fanGifts": {"fragmentedGiftTypes": ["image"]}})");
    const FanGiftsController& controller = FanGiftsController::get();
    EXPECT_TRUE(controller.isValidType(RewardType::ImageFragment));
    EXPECT_FALSE(controller.isValidType(RewardType::Image));
    EXPECT_FALSE(controller.isValidType(RewardType::VideoFragment));
    EXPECT_TRUE(controller.isValidType(RewardType::Video));
    EXPECT_FALSE(controller.isValidType(RewardType::Fail));
}

TEST_F(MiniGamesRules, TheCooldownRunsFromTheLastGameAndASaveWithoutKeysHasNone) {
    useParameters(R"({"fanGifts": {"cooldownTime": 3600}})");
    FanGiftsState& state = FanGiftsState::get();
    decode(state, R"({"__class__": "FanGiftsState"})");
    EXPECT_EQ(state.nextGameStartTime, 0);
    EXPECT_TRUE(state.isFirstGame());

    // The cooldown counts from the end of the game at 2000, not from the 1000 given with the
    // rewards: 2000 + 3600 = 5600. Ending the game also empties the unclaimed rewards.
    state.updateUnclaimedFanGiftRewards({{RewardType::Gems, 5}}, 3, 1000);
    state.endActiveGame(2000);
    EXPECT_EQ(state.nextGameStartTime, 5600);
    EXPECT_TRUE(state.unclaimedRewards.empty());
    EXPECT_EQ(state.getGamesPlayed(), 1);
}

TEST_F(MiniGamesRules, APracticeGameLeavesTheDaysCountButNotItsTimeLeft) {
    useParameters("{}");
    MemoryGameState& state = MemoryGameState::get();
    // The save names no practice flag, so it reads as false, while the 12 seconds show that ending
    // the game really clears them.
    decode(state, R"({"__class__": "MemoryGameState", "timeLeftInCurrentGameInSeconds": 12})");
    EXPECT_FALSE(state.isCurrentGamePractice);
    state.isCurrentGamePractice = true;
    state.onGameEnded();
    EXPECT_EQ(state.dailyRewardedGamesFinishedCount, 0);
    EXPECT_EQ(state.timeLeftInCurrentGameInSeconds, 0);
}

}  // namespace
