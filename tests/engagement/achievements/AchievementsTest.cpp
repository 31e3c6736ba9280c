/*
 * Plays the achievements on a simulated phone: start() loads a save, the player swipes, taps and
 * scrolls, and the test checks the screen, the state in PlayerState and the requests sent. A swipe
 * or a changed count fills a level, the level then waits for "Collect", and collecting it moves
 * currentLevel on and gives gems or a trait. Changes passed to with() belong to the starting save,
 * so they are in place before openList() builds the list. The helpers that read the list need it
 * to be open and on top. A few tests restart the game to see that the progress was saved.
 */
#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/QELLayer.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementInfoPopup.h"
#include "engagement/achievements/AchievementProfile.h"
#include "engagement/achievements/AchievementsMenu.h"
#include "engagement/achievements/AchievementsTutorialMenu.h"
#include "engine/render/Sprite.h"
#include "host/java/classes/MmpController.h"
#include "shell/state/PlayerState.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty, testing::Contains;

namespace {

// The sample achievements.
constexpr int kMatches = 80001, kSwipes = 80002, kPremiumRoad = 80003, kChapters = 80004, kHiddenTrait = 80005;
// Ids of traits and not of achievements: they turn up in collectedTraits once the achievement that
// rewards them has been collected.
constexpr int kDaring = 620, kLucky = 624;

class Achievements : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    // Gives the live object, so a test can set a count as well as read it. The lookup is
    // dereferenced unchecked, so the id has to exist in the loaded save. Tests look it up again
    // after restart() instead of keeping the reference.
    static Achievement& achievement(int id) { return *PlayerState::get().getAchievementWithId(id); }

    /// The profile's screens open it; they come later.
    void openList() {
        // The menu is put on screen directly, without a tap on the way to it. The until() below
        // matters to list(), which takes whatever is the top active object.
        HudLayer::get().showMenu(AchievementsMenu::create(/*withFooter=*/true), Show::AtOnce);
        player.until("AchievementsMenu");
        player.wait(1);
    }
    // The cast is to a reference, so if another kind of screen is on top it throws std::bad_cast
    // instead of handing back the wrong object.
    static AchievementsMenu& list() { return dynamic_cast<AchievementsMenu&>(*HudLayer::get().getTopActiveObject()); }

    // Tells a filled star by its image file. Stars count from 0, so star 0 belongs to the first
    // level: at currentLevel 1, star 0 is full and star 1 is not.
    static bool isFull(const QELLayer& cell, int star) {
        return cell.node<Sprite>("star_%d", star).getFileName().ends_with("star_rate_full.webp");
    }
    // A cell carries its achievement's id as its tag, which makes the lookup independent of where
    // sorting has put it.
    static QELLayer& cellOf(int id) {
        return dynamic_cast<QELLayer&>(*list().node("achievementsNode").getChildByTag(id));
    }
};

TEST_F(Achievements, TheSecondSwipeRaisesTheBadgeAndCollectingPaysTheGemsAndFillsTheFirstStar) {
    start(holding({kOwen, kPriya, kJonas}));
    EXPECT_EQ(achievement(kSwipes).currentCount, 0);
    // The first level needs two swipes. This one brings the count to 1, so the badge must stay
    // away until the next.
    pass();
    EXPECT_FALSE(player.sees("playerProfileNotificator"));
    pass();
    EXPECT_TRUE(player.sees("playerProfileNotificator"));
    EXPECT_TRUE(achievement(kSwipes).levelCompletedHandled);

    openList();
    screenshot("achievements");
    // A level that waits to be collected brings its achievement to the top of the list.
    EXPECT_EQ(list().getSortedList().front(), kSwipes);
    // Read just before the tap, so that the difference of 10 below is the reward alone.
    const int gems = player.gems();
    player.tap("Collect");
    collectTheGift();
    EXPECT_EQ(player.gems(), gems + 10);
    player.wait(5);
    screenshot("achievements_collected");
    EXPECT_TRUE(isFull(cellOf(kSwipes), 0));
    EXPECT_FALSE(isFull(cellOf(kSwipes), 1));
    EXPECT_EQ(achievement(kSwipes).currentLevel, 1);
    EXPECT_FALSE(player.sees("playerProfileNotificator"));
    // ElementsAre with one matcher also proves that a single request went out for the one tap.
    EXPECT_THAT(sent(RequestType::AchievementCollected), ElementsAre(HasField("achievementId", kSwipes)));

    // Level and count both come back from the save. The count is still 2: collecting a level does
    // not take its swipes away.
    restart();
    EXPECT_EQ(achievement(kSwipes).currentLevel, 1);
    EXPECT_EQ(achievement(kSwipes).currentCount, 2);
}

TEST_F(Achievements, AHiddenOneGivesItsTraitWhichAnotherCountsAsCollected) {
    // The count is written straight into the state, so the achievement is already waiting to be
    // collected when the list opens.
    start(returningPlayer().with([] { achievement(kPremiumRoad).currentCount = 1; }));
    openList();
    screenshot("achievements_hidden_waiting");
    player.scrollTo("Collect");
    player.tap("Collect");
    collectTheGift();
    player.wait(2);

    EXPECT_TRUE(achievement(kPremiumRoad).isFinished());
    EXPECT_THAT(PlayerState::get().collectedTraits, Contains(kDaring));
    // A chain of two achievements: collecting the premium road adds its trait to collectedTraits,
    // and that event raises the count of the one that tracks traits from 0 to 1.
    EXPECT_EQ(achievement(kHiddenTrait).currentCount, 1);
    player.scrollTo("Daring");
    screenshot("achievements_hidden_collected");
    EXPECT_TRUE(player.sees("Daring"));
    EXPECT_FALSE(player.sees("medalNode"));
}

TEST_F(Achievements, TheSecondSwipeAnnouncesTheLevelAndTheBannerOpensTheList) {
    start(holding({kOwen, kPriya, kJonas}));
    pass();
    EXPECT_FALSE(player.sees("Achievement reached!"));
    pass();
    player.until("Achievement reached!");
    player.wait(0.5);
    screenshot("banner_achievement_swipes");
    EXPECT_TRUE(player.sees("You earned a level of Sociable. Collect your reward.")) << "the trait that it leads to";
    // The banner is also reported as an event. Contains leaves room for other notifications in the
    // same log.
    EXPECT_THAT(java.get<host::java::MmpController>().events("NotificationShown"),
                Contains(HasField("Name", "AchievementLevel1")));

    player.tap("openButton");
    player.until("AchievementsMenu");
}

TEST_F(Achievements, CollectingAHiddenOneAnnouncesItsTrait) {
    start(returningPlayer().with([] { achievement(kPremiumRoad).currentCount = 1; }));
    openList();
    player.scrollTo("Collect");
    player.tap("Collect");
    collectTheGift();
    player.until("New trait unlocked");
    player.wait(0.5);
    screenshot("banner_trait_unlocked");
    EXPECT_TRUE(player.sees("Daring is now part of your profile.")) << player.describe();
}

TEST_F(Achievements, TheListPutsRegularOnesFirstTheClosestOnTopAndTheFinishedBelow) {
    // Swipes stand at 1 of 2 and chapters at 0, so swipes are closer to their next level and go
    // first. The matches have gone through their levels, so they drop below both.
    start(returningPlayer().with([] {
        achievement(kMatches).currentCount = 3;  // Finished.
        achievement(kMatches).currentLevel = 3;
        achievement(kChapters).currentCount = 0;
        achievement(kSwipes).currentCount = 1;
    }));
    openList();
    // The two hidden ones come last, even after the finished regular one.
    EXPECT_THAT(list().getSortedList(), ElementsAre(kSwipes, kChapters, kMatches, kPremiumRoad, kHiddenTrait));
}

TEST_F(Achievements, TheInfoPopupOfAHiddenOneKeepsItsSecret) {
    start(returningPlayer());
    openList();
    player.scrollTo("Keep playing to find it");
    player.tap("Keep playing to find it");
    player.until("AchievementInfoPopup");
    player.wait(1);
    screenshot("achievement_info_hidden");
    // The popup names the trait to be won and reports that it was shown, while the text and the
    // question mark keep back what earns it.
    EXPECT_THAT(java.get<host::java::MmpController>().events("TraitOpened"), ElementsAre(HasField("Id", kDaring)));
    EXPECT_TRUE(player.sees("Hidden achievement"));
    EXPECT_TRUE(player.sees("questionMark"));
    EXPECT_TRUE(player.sees("Daring"));
    EXPECT_FALSE(player.sees("medalNode"));
}

TEST_F(Achievements, ACellWithoutATraitOpensItsPopupWithoutOne) {
    // A rewardTraitId of 0 means no trait. The popup then leaves out its trait part and no
    // TraitOpened event is logged.
    start(returningPlayer().with(
        [] { GameProfile::get().getProfile(kSwipes, tables::kAchievements)->rewardTraitId = 0; }));
    openList();
    player.tap("Swipe 2 profiles");
    player.until("AchievementInfoPopup");
    player.wait(1);
    screenshot("achievement_info_regular");
    EXPECT_TRUE(player.sees("Swipe through profiles"));
    EXPECT_FALSE(player.sees("traitNode"));
    EXPECT_TRUE(player.sees("medalNode"));
    EXPECT_THAT(java.get<host::java::MmpController>().events("TraitOpened"), IsEmpty());
}

TEST_F(Achievements, TheTutorialPageStacksItsSections) {
    start(returningPlayer());
    HudLayer::get().showPopup(AchievementsTutorialMenu::create(), Show::AtOnce);
    player.until("Stars");
    player.wait(1);
    screenshot("achievements_tutorial");
    EXPECT_TRUE(player.sees("Achievements and traits"));
}

// She has matched twice, swiped eight profiles, taken a premium choice and read five chapters, and collected what they
// earned on the way: the premium road's trait, and the trait of the hidden one that it finished.
TEST_F(Achievements, TheRegularSampleSaveShowsWhatHerHistoryEarned) {
    // Both flags mark other introductions as already shown, so that the daily tasks menu is the
    // one to wait for and close.
    start(host::regularPlayer().with([] {
        UIGameState::get().didFanGiftsAutomaticOpen = true;
        UIGameState::get().aiCharactersTutorialShown = true;
    }));
    player.until("DailyTasksMenu");  // Her first visit of the day.
    player.tap("exitButton");
    player.untilGone("DailyTasksMenu");
    EXPECT_FALSE(player.sees("playerProfileNotificator")) << "nothing waits to be collected";
    openList();
    screenshot("achievements_regular");
    // Each goal is followed by its count. Counts run on through the levels: the eight swipes that
    // passed the goal of 2 read as 8/10 at the next goal, and do not start again from 0.
    for (const char* level : {"Find 3 matches", "2/3", "Swipe 10 profiles", "8/10", "Finish 15 chapters", "5/15"}) {
        EXPECT_TRUE(player.sees(level)) << level;
    }
    EXPECT_FALSE(player.sees("Find your first match"));
    // Stars 0 and 1 are full and star 2 is not: two chapter levels are collected and the third, at
    // 15 chapters, is under way.
    EXPECT_TRUE(isFull(cellOf(kChapters), 1));
    EXPECT_FALSE(isFull(cellOf(kChapters), 2));
    EXPECT_TRUE(achievement(kPremiumRoad).isFinished());
    EXPECT_TRUE(achievement(kHiddenTrait).isFinished());
    EXPECT_THAT(PlayerState::get().collectedTraits, ElementsAre(kDaring, kLucky));
    EXPECT_THAT(PlayerState::get().unseenTraits, IsEmpty());
    player.scrollTo("Lucky");
    screenshot("achievements_regular_hidden");

    // Loading the save again must not count the traits a second time, so the hidden achievement
    // stays at 1.
    restart();
    EXPECT_EQ(achievement(kMatches).currentLevel, 1);
    EXPECT_EQ(achievement(kHiddenTrait).currentCount, 1);
}

// Thirty chapters finish the chapters' achievement, whose trait she has had for a long time.
TEST_F(Achievements, AReaderOfThirtyChaptersHasFinishedTheChaptersAndKeepsTheirTrait) {
    constexpr int kRomantic = 623;
    start(host::sampleSaves().at("reader"));
    EXPECT_TRUE(achievement(kChapters).isFinished());
    EXPECT_EQ(achievement(kMatches).currentLevel, 1);
    EXPECT_THAT(PlayerState::get().collectedTraits, Contains(kRomantic));
    EXPECT_FALSE(PlayerState::get().unseenTraits.contains(kRomantic));
}

class AchievementsOnAShortPhone : public Achievements {
protected:
    // The size goes up through the inherited MatchingTest constructors, so the same helpers run on
    // a lower screen.
    AchievementsOnAShortPhone() : Achievements(Size(750, 1334)) {}
};

TEST_F(AchievementsOnAShortPhone, TheListAndItsPopupFit) {
    // Two swipes complete a level, so the list is pictured with a reward waiting.
    start(returningPlayer().with([] { achievement(kSwipes).currentCount = 2; }));
    openList();
    screenshot("achievements_short");
    player.tap("Find your first match");
    player.until("AchievementInfoPopup");
    player.wait(1);
    screenshot("achievement_info_short");
    player.back();
    // The popup has to be gone before the tutorial opens, or the two would overlap in the next
    // picture.
    player.untilGone("AchievementInfoPopup");
    HudLayer::get().showPopup(AchievementsTutorialMenu::create(), Show::AtOnce);
    player.until("Stars");
    player.wait(1);
    screenshot("achievements_tutorial_short");
}

}  // namespace
