/*
 * Plays the custom-date event through its own buttons, from the card in the mini-games tab to the
 * gifts after a date. The road has a fixed order: partner, map pin, mood, the player's outfit and
 * hairstyle, the partner's look, then the story and its challenges. Most taps are followed by a
 * wait for the next screen, since a step depends on what the one before it has opened. Requests
 * sent to the server, gems and CustomDatesState are checked along the way.
 */
#include "engagement/achievements/AchievementProfile.h"
#include "shell/state/UIGameState.h"
#include "tests/custom_dates/CustomDatesTest.h"

using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using CustomDates = CustomDatesTest;

TEST_F(CustomDates, TheMiniGamesTabHoldsTheEventsCard) {
    start(dating({{kSam, kDatable}}, 100));
    if (!player.sees("MiniGameMenu")) player.tap("Games");
    player.until("MiniGameMenu");
    player.wait(2);
    screenshot("custom_date_tab");
    EXPECT_TRUE(player.sees("CustomDateMenu")) << player.describe();
    player.tap("Start a date");
    player.until("Who will you take on a date?");
}

TEST_F(CustomDates, WithNoOneToDateTheStartSaysSo) {
    // Level 2 is one short of kDatable, so Sam is a match but no partner. The 100 points open the
    // event, so the refusal comes from the level and not from the lock.
    start(dating({{kSam, kDatable - 1}}, 100));
    openCard();
    screenshot("custom_date_card");
    player.tap("Start a date");
    player.until("You have no one to date yet!");
    screenshot("custom_date_no_one");
}

TEST_F(CustomDates, PickingTheNPCTheDateTheMoodAndTheLooksStartsTheDate) {
    start(dating({{kSam, kDatable}, {kNora, kDatable - 1}}, 100));
    openCard();
    player.tap("Start a date");
    player.until("Who will you take on a date?");
    player.wait(1);
    screenshot("custom_date_choose_npc");
    player.tap("dateButton_0");
    player.until("ChooseCustomDateMenu");
    player.wait(1);
    screenshot("custom_date_map");
    // The first button must belong to Sam, as Nora is a level short. ElementsAre also fails if a
    // second choice was sent.
    EXPECT_THAT(sent(RequestType::CustomDateNpcSelected), ElementsAre(HasField("npcId", kSam)));

    player.tap("datePin_85001");
    player.until("Let's go!");
    player.wait(1);
    screenshot("custom_date_mood");
    player.tap("Daring");
    player.tap("Let's go!");
    player.until("Wear this");
    player.wait(1);
    screenshot("custom_date_closet_outfit");
    player.tap("Wear this");
    // The next closet has a button with the same words, so the wait after this line gives the
    // change of screen time to finish.
    player.until("Wear this");
    player.wait(1);
    screenshot("custom_date_closet_hairstyle");
    player.tap("Wear this");
    player.until("PCToNPCClosetTransitionMenu");
    player.wait(1);
    screenshot("custom_date_pc_to_npc");
    player.tap("Tap to continue");
    player.until("Wear this");
    player.wait(1);
    screenshot("custom_date_closet_npc");
    player.tap("Wear this");
    player.until("CustomDateClosetCompletedTransitionMenu");
    player.wait(1);
    screenshot("custom_date_transition");
    readUntil("I booked the whole roof. Well, the one table on it.");
    EXPECT_THAT(sent(RequestType::CustomDateEntered),
                ElementsAre(AllOf(HasField("mood", "Daring"), HasField("dateId", kRooftop), HasField("PCOutfitId"))));
    readUntil("Make a wish on the first star.");
    screenshot("custom_date_story");
    player.tap("Make a wish on the first star.");
    // The date won the first date's, the favourite mood's and the wish's challenges.
    readUntil("Challenges");
    EXPECT_EQ(player.count("collectButton"), 3);
    player.tap("exitButton");
    player.untilGone("Challenges");
    EXPECT_TRUE(player.sees("CustomDateMenu")) << "the date ends on the events' tab";
    EXPECT_THAT(sent(RequestType::CustomDateFinished),
                ElementsAre(AllOf(HasField("NPCId", kSam), HasField("dateId", kRooftop))));
    // Three challenges can be collected, yet exactly one request of this type is expected, the one
    // for 86003.
    EXPECT_THAT(server.requests(RequestType::CustomDateAchievementUnlocked),
                ElementsAre(HasField("achievementId", 86003)));
    EXPECT_TRUE(CustomDatesState::get().isDateWithMoodFinished(kRooftop, "Daring"));

    openCard();
    player.tap("Start a date");
    player.tap("dateButton_0");
    player.tap("datePin_85001");
    player.until("Let's go!");
    player.wait(1);
    // The rooftop was played in the "Daring" mood, so the mark is expected at index 1 and not at
    // index 0.
    EXPECT_TRUE(player.sees("playedBefore_1"));
    EXPECT_FALSE(player.sees("playedBefore_0"));
}

TEST_F(CustomDates, ADateThatCompletesTheOnlyChallengeOpensTheChallengesWhoseGiftsPayOnce) {
    start(dating({{kSam, kDatable}}, 100).with([] {
        // Leaves 86001 as the one enabled challenge of the event, so a single date completes the
        // whole set. Achievements of other types keep their setting.
        for (AchievementProfile* challenge : GameProfile::get().getProfiles(tables::kAchievements)) {
            if (challenge->achievementType == AchievementType::CustomDate)
                challenge->enabled = challenge->profileId == 86001;
        }
    }));
    setUpTheRooftopDate();
    player.tap("Steal a bite of dessert.");
    readUntil("Challenges");
    player.wait(1);
    screenshot("custom_date_challenges");
    player.tap("collectButton");
    openTheGift();
    player.wait(1);
    screenshot("custom_date_challenges_done");

    player.tap("collectGiftButton");
    openTheGift();
    player.until("Collected!");
    // The player starts with 100 gems and pays 40 for the dress, which leaves 60; the two gifts
    // add 10 and 50, which makes 120.
    constexpr int kGems = 100 - kSpecialDressPrice + 10 + 50;
    EXPECT_EQ(player.gems(), kGems);
    EXPECT_THAT(sent(RequestType::CustomDateChallengeRewardCollected), SizeIs(1));

    // The flag and the gems must come back from the save, or the gift could be collected a second
    // time.
    restart();
    EXPECT_TRUE(CustomDatesState::get().challengeRewardCollected);
    EXPECT_EQ(player.gems(), kGems);
}

}  // namespace
