/*
 * Plays the memory game on the running game's screens, from the games tab to the end menu, and
 * checks the labels, the player's state and the requests sent. A test starts a sample player,
 * reaches the board with openBoard and skipIntoGame, and then takes the positions of matching
 * cards from MemoryGameController, so it can win or miss on purpose. That deal must be read after
 * the round has begun, because a replay shuffles the cards first. The screenshots record the look
 * of each stage, while the expectations cover counts, gems and requests.
 */
#include "avatar/looks/ChangeAvatarType.h"
#include "minigames/memory/MemoryGameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "tests/minigames/MiniGamesTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using MemoryGame = MiniGamesTest;

// The same fixture on a screen of 750 by 1334, for the layouts that have the least height to fit
// in.
class MemoryGameOnAShortPhone : public MiniGamesTest {
protected:
    MemoryGameOnAShortPhone() : MiniGamesTest(Size(750, 1334)) {}
};

/// Positions of the two cards of each pair of the running deal.
std::vector<std::pair<int, int>> pairsOfTheDeal() {
    // The index in the deal is also the number at the end of a card button's name. The inner loop
    // starts after the first card, so a pair appears once, ordered by its earlier card: a deal of
    // A B A B gives (0, 2) and (1, 3).
    const std::vector<MemoryGameCard>& deal = MemoryGameController::get().getDeal();
    std::vector<std::pair<int, int>> pairs;
    for (int first = 0; first < static_cast<int>(deal.size()); ++first) {
        for (int second = first + 1; second < static_cast<int>(deal.size()); ++second) {
            if (deal[first] == deal[second]) pairs.emplace_back(first, second);
        }
    }
    return pairs;
}

// The 0.6 s let the card finish its turn before the next tap. A test that wants to see the turn
// halfway has to tap the button itself.
void turn(host::Player& player, int position) {
    player.tap("cardButton_" + std::to_string(position));
    player.wait(0.6);
}

// Begins at the first pair at every call, so a second call on the same board taps the found pairs
// again and relies on open cards ignoring it. The count may not exceed the pairs dealt, ten on
// this board, as the index is not checked.
void findPairs(host::Player& player, int count) {
    const auto pairs = pairsOfTheDeal();
    for (int pair = 0; pair < count; ++pair) {
        turn(player, pairs[pair].first);
        turn(player, pairs[pair].second);
        player.wait(0.3);
    }
}

// Expects the main menu and a player who is past the tutorial. It returns without waiting for the
// board, which skipIntoGame does.
void openBoard(host::Player& player) {
    player.tap("tab_3");
    player.wait(1);
    player.scrollTo("playButton");
    player.tap("playButton");
}

// Serves a first game and a replay alike. A position read before this returns may belong to the
// deal before the shuffle.
void skipIntoGame(host::Player& player) {
    player.until("MiniGameEnterMenu");
    player.wait(2.5);  // After a game the cards are shuffled first.
    player.tap("MiniGameEnterMenu");
    player.wait(1);
}

// Starting from 100 gems, three wins at 10 gems each make 130, and the third adds an outfit on top
// of its gems. The fourth game is practice and leaves the 130 as they are.
TEST_F(MemoryGame, ThreeRewardedWinsPayGemsThenAnOutfitAndThenOnlyPractice) {
    start(miniGamesPlayer());
    player.tap("tab_3");
    player.wait(1);
    screenshot("memory_tab");
    player.scrollTo("playButton");
    player.tap("playButton");
    player.until("MemoryTutorialMenu");
    // The tutorial has three pages and a tap anywhere on it moves on, so the third tap leaves it.
    for (int page = 0; page < 3; ++page) {
        player.wait(0.5);
        if (page == 1) screenshot("memory_tutorial");
        player.tap("MemoryTutorialMenu");
    }
    player.until("MiniGameEnterMenu");
    player.wait(1);
    screenshot("memory_tap_to_start");
    player.tap("MiniGameEnterMenu");
    player.wait(1);
    EXPECT_EQ(player.textOf("gameCountLabel"), "1/3");
    EXPECT_THAT(sent(RequestType::MemoryGameStarted), ElementsAre(HasField("inPracticeMode", false)));

    // Nine of the ten pairs leave the round running for a picture of the board. The next call taps
    // those nine again without effect and finds the tenth, which ends the game.
    findPairs(player, 9);
    screenshot("memory_board");
    findPairs(player, 10);
    player.until("MemoryGameEndMenu");
    player.wait(1);
    screenshot("memory_won");
    EXPECT_TRUE(player.sees("+10"));
    EXPECT_EQ(player.gems(), 110);
    // The number of finished games is the one from before this win: 0 for the first, 2 for the
    // third. An outfit id of 0 goes with a win that brings gems only.
    EXPECT_THAT(sent(RequestType::MemoryGameEnded),
                ElementsAre(AllOf(HasField("gameWon", true), HasField("gamesFinished", 0), HasField("gemsAmount", 10),
                                  HasField("outfitId", 0))));

    for (int game = 2; game <= 3; ++game) {
        player.tap("PLAY AGAIN");
        skipIntoGame(player);
        findPairs(player, 10);
        player.until("MemoryGameEndMenu");
        player.wait(1);
    }
    screenshot("memory_won_outfit");
    const std::vector<ValueMap> ends = sent(RequestType::MemoryGameEnded);
    // An assertion rather than an expectation, because the next line reads the third element and
    // must not run on a shorter list.
    ASSERT_THAT(ends, SizeIs(3));
    EXPECT_THAT(ends[2], AllOf(HasField("gamesFinished", 2), HasField("outfitId", 14003)));
    EXPECT_TRUE(PlayerState::get().isLookBookBoughtItem(ChangeAvatarType::Outfit, 14003));
    EXPECT_EQ(player.gems(), 130);

    player.tap("PLAY AGAIN");
    skipIntoGame(player);
    EXPECT_EQ(player.textOf("gameCountLabel"), "PRACTICE");
    findPairs(player, 10);
    player.until("MemoryGameEndMenu");
    EXPECT_EQ(player.gems(), 130);
    EXPECT_THAT(sent(RequestType::MemoryGameEnded).back(), HasField("inPracticeMode", true));
}

// The first cards of two different pairs can't match, so both must be closed again by the time the
// second turn has been waited out. The same pair is then found in full, with one repeated tap in
// between that must neither close the card nor use up the second pick.
TEST_F(MemoryGame, AMismatchTurnsBothCardsBackAndAMatchStaysUp) {
    start(pastTheMemoryTutorial());
    openBoard(player);
    skipIntoGame(player);
    const auto pairs = pairsOfTheDeal();
    const MemoryGameController& controller = MemoryGameController::get();
    turn(player, pairs[0].first);
    turn(player, pairs[1].first);
    EXPECT_FALSE(controller.isCardOpen(pairs[0].first));
    EXPECT_FALSE(controller.isCardOpen(pairs[1].first));

    turn(player, pairs[0].first);
    turn(player, pairs[0].first);  // The card that is up already takes no second tap.
    turn(player, pairs[0].second);
    EXPECT_TRUE(controller.isCardOpen(pairs[0].first));
    EXPECT_TRUE(controller.isCardOpen(pairs[0].second));
    EXPECT_EQ(player.textOf("foundPairsAmount"), "1/10");
}

// Taps the buttons directly, since turn would wait until the movement is over. The pictures fall
// 0.1, 0.2 and 0.3 s into the first card's turn, then 0.25 and 0.85 s after the second card's tap,
// when the match is fading.
TEST_F(MemoryGame, TheCardsTurnAndTheFoundPairFadesToGrey) {
    start(pastTheMemoryTutorial());
    openBoard(player);
    skipIntoGame(player);
    const auto pairs = pairsOfTheDeal();
    player.tap("cardButton_" + std::to_string(pairs[0].first));
    for (const char* moment : {"a", "b", "c"}) {
        player.wait(0.1);
        screenshot(std::string("memory_turn_") + moment);
    }
    player.wait(0.5);
    player.tap("cardButton_" + std::to_string(pairs[0].second));
    player.wait(0.25);
    screenshot("memory_turn_d");
    player.wait(0.6);
    screenshot("memory_turn_e");
}

TEST_F(MemoryGame, LeavingAsksFirstAndAnswersKeepOrLoseTheRound) {
    start(pastTheMemoryTutorial());
    openBoard(player);
    skipIntoGame(player);
    player.wait(5);
    // Read just before the question opens. The clock has to stand still during the three seconds
    // the question is up, hence the exact comparison afterwards.
    const double before = MemoryGameController::get().getCurrentGameSecondsRemaining();
    player.back();
    player.until("NO");
    screenshot("memory_exit_question");
    player.wait(3);
    EXPECT_DOUBLE_EQ(MemoryGameController::get().getCurrentGameSecondsRemaining(), before);
    player.tap("NO");
    player.wait(2);
    // Two seconds pass after the answer, but only more than one is demanded, which leaves room for
    // the question to close before the clock runs on.
    EXPECT_LT(MemoryGameController::get().getCurrentGameSecondsRemaining(), before - 1);

    player.back();
    player.tap("YES");
    player.wait(2);
    EXPECT_FALSE(player.sees("MemoryGameEndMenu"));
    EXPECT_FALSE(player.sees("MemoryGameMenu"));
    // Exactly one end is reported, so the earlier NO sent none, and a round given up by the player
    // is marked apart from one merely lost.
    EXPECT_THAT(sent(RequestType::MemoryGameEnded),
                ElementsAre(AllOf(HasField("userExitedGame", true), HasField("gameWon", false))));
}

// Two pairs are found, the app goes to the background and is terminated there. The next start
// reports the round as lost but not as left by the player, with the two pairs it had, and it uses
// up one of the day's three rewarded games.
TEST_F(MemoryGame, AGameLeftInTheBackgroundAndKilledCountsAsLostAtTheNextStart) {
    start(pastTheMemoryTutorial());
    openBoard(player);
    skipIntoGame(player);
    findPairs(player, 2);
    player.background();
    EXPECT_THAT(server.requests(RequestType::MemoryGameUpdateTimeLeft),
                testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasField("timeLeftInCurrentGameInSeconds"))));
    phone.terminate();
    start();
    EXPECT_THAT(sent(RequestType::MemoryGameEnded),
                ElementsAre(AllOf(HasField("gameWon", false), HasField("userExitedGame", false),
                                  HasField("numberOfPairsMatched", 2))));
    EXPECT_EQ(MemoryGameState::get().dailyRewardedGamesFinishedCount, 1);
}

TEST_F(MemoryGame, TheDailyLimitExplainsItselfAndMidnightBringsThePlayButtonBack) {
    // With the count already at 3 the banner shows its disabled button, whose tap explains the
    // limit and offers practice instead.
    start(pastTheMemoryTutorial().with([] { MemoryGameState::get().dailyRewardedGamesFinishedCount = 3; }));
    player.tap("tab_3");
    player.wait(1);
    player.scrollTo("disabledPlayButton");
    EXPECT_EQ(player.textOf("disabledGameNumberLabel"), "3/3");
    screenshot("memory_banner_limit");
    player.tap("disabledPlayButton");
    player.until("Daily Limit Reached");
    screenshot("memory_limit_popup");
    player.tap("PRACTICE");
    skipIntoGame(player);
    EXPECT_EQ(player.textOf("gameCountLabel"), "PRACTICE");
    player.back();
    player.tap("YES");
    player.wait(2);

    // Asks the controller how long the wait is and adds two seconds, so the test crosses the reset
    // whatever the time of day it starts at.
    player.wait(MemoryGameController::get().getSecondsUntilNextRewardedGame() + 2);
    EXPECT_THAT(sent(RequestType::MemoryGameUpdateDailyParameters).back(), HasField("shouldReset", true));
    player.wait(1);
    EXPECT_EQ(player.textOf("gameNumberLabel"), "0/3");
}

// A round lasts 60 s, so 61 s without a tap lose it. A lost rewarded game counts towards the daily
// limit just like a won one.
TEST_F(MemoryGame, ARewardedTimeOutCountsAndTheInfoLeadsToTheTutorial) {
    start(pastTheMemoryTutorial());
    openBoard(player);
    skipIntoGame(player);
    player.wait(61);
    player.until("MemoryGameEndMenu");
    player.wait(1);
    screenshot("memory_lost");
    EXPECT_EQ(MemoryGameState::get().dailyRewardedGamesFinishedCount, 1);
    player.back();
    player.wait(2);
    player.scrollTo("memoryInfoButton");
    player.tap("memoryInfoButton");
    player.until("MemoryInfoMenu");
    player.wait(1);
    screenshot("memory_info");
    // Its words fit the page, which closes up around them and so shows no fade as a sign that it scrolls.
    EXPECT_FALSE(player.sees("scrollFade"));
    player.tap("HOW TO PLAY");
    player.until("MemoryTutorialMenu");
}

TEST_F(MemoryGameOnAShortPhone, TheBoardAndItsScreensFit) {
    start(miniGamesPlayer());
    player.tap("tab_3");
    player.wait(1);
    screenshot("memory_tab_short");
    player.scrollTo("memoryInfoButton");
    player.tap("memoryInfoButton");
    player.until("MemoryInfoMenu");
    player.wait(1);
    screenshot("memory_info_short");
    EXPECT_FALSE(player.sees("scrollFade"));
    player.back();
    player.untilGone("MemoryInfoMenu");
    player.scrollTo("playButton");
    player.tap("playButton");
    player.until("MemoryTutorialMenu");
    player.wait(0.5);
    player.tap("MemoryTutorialMenu");
    player.wait(0.5);
    screenshot("memory_tutorial_short");
    // Together with the tap before the picture these make the three that the tutorial's pages
    // need.
    player.tap("MemoryTutorialMenu");
    player.tap("MemoryTutorialMenu");
    skipIntoGame(player);
    findPairs(player, 3);
    screenshot("memory_board_short");
    findPairs(player, 10);
    player.until("MemoryGameEndMenu");
    player.wait(1);
    screenshot("memory_won_short");
}

}  // namespace
