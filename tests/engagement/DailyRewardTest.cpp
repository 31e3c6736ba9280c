/*
 * Checks the daily reward in its two forms, the calendar popup and the shop's gift, and the banner
 * that tells a payer about it. The calendar tests empty the calendar's requirements so that it
 * applies to the player; without that, the reward is in the shop. Game time is moved on by waiting
 * or staying away, which is how midnights, missed days and the 24 hours between gifts are reached.
 * The banner tests measure its box frame by frame against the deck's buttons, on a tall and on a
 * short phone.
 */
#include <fmt/format.h>

#include "Base/content/Parameters.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/server/RequestType.h"
#include "Base/util/TimeHelpers.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engagement/daily_reward/DailyRewardState.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemSprite.h"
#include "platform/banners/InGameNotificationMenu.h"
#include "platform/notifications/InGameNotificationController.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/UIGameState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

// In seconds: how long watchAVideo() waits before it closes the ad.
constexpr double kAdLength = 15;
constexpr double kDay = kSecondsPerDay;

class DailyReward : public GameTest {
protected:
    using GameTest::GameTest;

    /// A player for whom the calendar's requirements hold, as an empty map does.
    static SamplePlayer onTheCalendar(SamplePlayer sample = returningPlayer()) {
        return sample.with([] { calendar()["requirements"] = ValueMap{}; });
    }
    // A reference into the parameters themselves, so an assignment through it changes what the
    // game reads.
    static ValueMap& calendar() {
        return Parameters::get().parameterMaps["parameters"]["dailyRewardsCalendar"].asValueMap();
    }
    static DailyRewardState& state() { return DailyRewardState::get(); }

    // In seconds of server time. A test that has to be past midnight adds a second, so as not to
    // stop right on the boundary.
    double untilMidnight() const {
        const double now = QRSTime::currentTimeServer();
        return nextServerMidnight(now) - now;
    }
    // The ad counts down to its reward, so it is closed only after its full length has gone by.
    void watchAVideo() {
        player.tap("rewardButton");
        player.until("*Your reward is ready in*");
        player.wait(kAdLength);
        player.tap("Close");
    }
    void closeTheCalendar() {
        player.tap("closeButton");
        player.untilGone("DailyRewardCalendarPopup");
    }

    /// A payer's banner, which waits to be tapped, comes as the game starts, before the deck under it has laid out its
    /// card and its buttons: once they are there, it lies on neither like nor pass, and a tap on like likes.
    void expectTheRewardBannerToLeaveTheDeckFree(const std::string& shot) {
        // Having spent any gems' worth of money is what makes this player a payer, whom the banner
        // addresses.
        start(returningPlayer().with([] { UserPurchaseState::get().totalMoneySpentGems = 20; }));
        player.until("Your daily reward is ready");
        player.until("swipeRightBtn");
        player.wait(1);
        screenshot(shot);
        const Rect banner =
            player.node<InGameNotificationMenu>("InGameNotificationMenu").rootNode().getWorldBoundingBox();
        for (const char* button : {"swipeLeftBtn", "swipeRightBtn"}) {
            EXPECT_FALSE(banner.intersects(player.node(button).getWorldBoundingBox())) << button;
        }

        // The tap goes through the window at like's centre rather than to the button by name, so a
        // banner lying over it would take the tap.
        const Vec2 like = player.node("swipeRightBtn").getWorldBoundingBox().center();
        const Size window = Director::get().getWinSize();
        player.tapAt({like.x / window.width, 1 - like.y / window.height});
        player.wait(2);
        // The banner leads to the shop, so still being on the match tab, with one like sent, shows
        // that the button got the tap.
        EXPECT_EQ(MainMenuFooter::get().getCurrentTab(), MainFooterTab::Match);
        EXPECT_THAT(sent(RequestType::NpcSwipedRight), SizeIs(1));
    }

    static SamplePlayer aPayer() {
        return returningPlayer().with([] { UserPurchaseState::get().totalMoneySpentGems = 20; });
    }
    // Boxes measure y from the bottom in world units, while tapAt() takes fractions from the top.
    // In a window 1792 high, a centre at y 448 is a quarter of the way up, which gives 1 - 0.25 =
    // 0.75.
    static Vec2 placeOnScreen(const Rect& box) {
        const Size window = Director::get().getWinSize();
        return {box.center().x / window.width, 1 - box.center().y / window.height};
    }
    /// Plays frames until the game has faded in over the loading screen, the moment the player first sees it.
    void untilTheGameIsOnShow() {
        // exists() is asked first, so get() is reached only once there is a scene. Existing is not
        // enough: the scene must also be the one the director runs.
        player.until([] { return GameScene::exists() && Director::get().getRunningScene() == &GameScene::get(); },
                     "the game to be on show");
    }

    /// The payer's banner is raised as the game fades in, while the deck has yet to lay out its buttons. No frame
    /// shows it before it moves in, from just below the window, straight to a place clear of like and pass, where it
    /// stays; and no tap where like is, at any moment of its entry, reaches the banner: one during the move-in reaches
    /// nothing, and one after it likes.
    void expectTheRewardBannerToComeInBeforeItTakesATap(const std::string& shot) {
        // A quarter of a second at 60 frames a second.
        constexpr int kFramesOfTheEntry = 15;
        start(aPayer());
        untilTheGameIsOnShow();
        // The pointer is read at every step of the loop below, which works because this banner
        // stays until it is tapped or closed.
        const InGameNotificationMenu* banner = InGameNotificationController::get().getActiveNotification();
        ASSERT_TRUE(banner) << "raised as the game starts";
        std::vector<Rect> frames;
        // The entry's 15 frames and 60 more, so that the banner is also watched at rest for about
        // a second.
        for (int frame = 0; frame < kFramesOfTheEntry + 60; ++frame) {
            // Frames in which the banner is hidden are left out, so the first box is the first one
            // the player could see.
            if (banner->isVisible()) frames.push_back(banner->rootNode().getWorldBoundingBox());
            player.step();
        }
        screenshot(shot);
        ASSERT_FALSE(frames.empty());
        // The upper edge at 0 means that the whole banner lies under the window's bottom.
        EXPECT_NEAR(frames.front().maxY(), 0, 1) << "first drawn just below the window";
        for (std::size_t frame = 1; frame < frames.size(); ++frame) {
            // The banner rises, so its lower edge may grow or stand still from one frame to the
            // next, but never drop.
            EXPECT_GE(frames[frame].minY(), frames[frame - 1].minY()) << "frame " << frame << " turns back";
        }
        const Rect rest = frames.back();
        // Box 20, five after the entry's length, already has the height of the last one, so
        // nothing moves the banner later, such as the deck laying out its buttons.
        EXPECT_FLOAT_EQ(frames[kFramesOfTheEntry + 5].minY(), rest.minY()) << "where it comes to, it stays";
        for (const char* button : {"swipeLeftBtn", "swipeRightBtn"}) {
            EXPECT_FALSE(rest.intersects(player.node(button).getWorldBoundingBox())) << button;
        }

        // The entry lasts a quarter of a second, from the game's first frame on show.
        for (const double moment : {0.0, 0.05, 0.1, 0.15, 0.2, 0.3, 0.5}) {
            SCOPED_TRACE(fmt::format("a tap {} s after the game is on show", moment));
            // Likes add up over the restarts, so each round compares with the count before it.
            // Taps at 0 to 0.2 s add none; the one at 0.3 s adds the first, and the one at 0.5 s
            // raises the count from 1 to 2.
            const std::size_t likes = sent(RequestType::NpcSwipedRight).size();
            // Each moment needs an entry of its own, so the game starts again and the clock runs
            // from its first frame on show.
            restart();
            untilTheGameIsOnShow();
            // For moment 0 no time may pass at all, so the wait is left out.
            if (moment > 0) player.wait(moment);
            player.tapAt(placeOnScreen(player.node("swipeRightBtn").getWorldBoundingBox()));
            player.wait(1);
            EXPECT_EQ(MainMenuFooter::get().getCurrentTab(), MainFooterTab::Match) << "the banner's shop opened";
            EXPECT_THAT(sent(RequestType::NpcSwipedRight), SizeIs(likes + (moment > 0.25 ? 1 : 0)));
        }
    }
};

TEST_F(DailyReward, TheFirstDayOpensTheCalendarAndAVideoAddsToItsGems) {
    start(onTheCalendar(returningPlayer().withGems(100)));
    player.until("DailyRewardCalendarPopup");
    player.wait(1);
    EXPECT_TRUE(player.sees("DAY 1"));
    screenshot("daily_calendar_first_day");
    // The tall phone scales the layout: a day's ground, set anew for the day's state, still holds its words.
    for (int day = 0; day < 7; ++day) {
        const Rect ground = player.node<MenuItemSprite>(fmt::format("daily_popup_cell_{}", day))
                                .getNormalImage()
                                ->getWorldBoundingBox();
        const Rect label = player.node(fmt::format("weekly_reward_day_{}", day)).getWorldBoundingBox();
        // The union of two boxes equals the first only if the second lies wholly inside it, so a
        // label sticking out on any side fails.
        EXPECT_EQ(ground.united(label), ground) << "DAY " << day + 1;
    }
    // The first day starts the streak without raising it, so no update is sent.
    EXPECT_THAT(sent(RequestType::CalendarStreakUpdated), IsEmpty());

    // Cells count from 0, so this is day 1, the same day the collect request gives as rewardIndex
    // 0.
    player.tap("daily_popup_cell_0");
    player.until("Watch for more");
    watchAVideo();
    player.wait(2);
    screenshot("daily_calendar_gift");
    player.tap("Collect");
    player.untilGone("DailyRewardCalendarPopup");
    // The day's gems and the video's addition come together: 100 and 15 make 115.
    EXPECT_EQ(player.gems(), 115);
    EXPECT_THAT(sent(RequestType::CalendarRewardCollected),
                ElementsAre(AllOf(HasField("rewardIndex", 0), HasField("isMonthly", false))));
    EXPECT_THAT(server.requests(RequestType::RewardedVideoStarted), ElementsAre(HasField("rewardedVideoType", 3)));
    EXPECT_THAT(server.requests(RequestType::RewardedVideoWatched), SizeIs(1));
}

TEST_F(DailyReward, MidnightRaisesTheStreakOnceAndAMissedDayStartsItAgain) {
    start(onTheCalendar());
    closeTheCalendar();
    // Starting the game may already refresh the daily state, so the count is taken here and
    // midnight must add exactly one to it.
    const size_t refreshes = sent(RequestType::DailyStateRefreshed).size();

    player.wait(untilMidnight() + 1);
    EXPECT_EQ(state().currentStreak, 2);
    // Day 1 was closed without being collected, so its reward is still open beside that of day 2.
    EXPECT_THAT(state().unlockedWeeklyRewards, ElementsAre(0, 1));
    EXPECT_THAT(sent(RequestType::CalendarStreakUpdated), SizeIs(1));
    EXPECT_THAT(server.requests(RequestType::DailyStateRefreshed), SizeIs(refreshes + 1));
    screenshot("daily_calendar_second_day");

    // Two days away skip a whole server day. The streak falls back to 1 and only the first reward
    // is open, while the highest streak keeps its 2.
    player.stayAway(2 * kDay);
    player.wait(2);
    EXPECT_EQ(state().currentStreak, 1);
    EXPECT_EQ(state().highestStreak, 2);
    EXPECT_THAT(state().unlockedWeeklyRewards, ElementsAre(0));
}

TEST_F(DailyReward, TheCalendarOpeningByItselfIsNotedOnTheDeviceAtOnceSoThatAKillDoesNotBringItBack) {
    start(onTheCalendar());
    player.until("DailyRewardCalendarPopup");
    // Nothing runs between the popup's appearance and the kill, so the note that it was shown must
    // already be written by then.
    phone.terminate();

    start(onTheCalendar(newPlayer()));
    // An absence can't be waited for by name, so the popup is given three seconds in which it
    // could open.
    player.wait(3);
    EXPECT_FALSE(player.sees("DailyRewardCalendarPopup"));
}

TEST_F(DailyReward, TheShopsReward24HoursApartWhereTheCalendarIsNotForThePlayer) {
    // The calendar's requirements are left as they are here, and this player doesn't meet them, so
    // the gift is in the shop.
    start(returningPlayer().withGems(100));
    EXPECT_FALSE(DailyRewardController::get().isCalendarMode());
    player.tap("Shop");
    player.scrollTo("dailyCollectButton");
    screenshot("daily_reward_shop");
    player.tap("dailyCollectButton");
    player.until("AnimatedGift");
    player.tap("Tap anywhere to collect");
    player.untilGone("AnimatedGift");
    EXPECT_EQ(player.gems(), 105);
    EXPECT_THAT(sent(RequestType::DailyRewardCollected), SizeIs(1));

    const double collected = state().streakIncreasedTimestamp;
    // Counts from the moment of collecting, since the gift's animation has used up some time.
    // Collected at 1000 with the clock now at 1010, the wait is 1000 + 86400 - 1 - 1010 = 86389 s.
    // That ends one second short of the full day, and the next second completes it.
    player.wait(collected + kDay - 1 - QRSTime::currentTimeServer());
    EXPECT_FALSE(DailyRewardController::get().canCollectReward());
    player.wait(1);
    EXPECT_TRUE(DailyRewardController::get().canCollectReward());
    // Collecting in the shop moved the reward on, so the next one belongs to day 2.
    EXPECT_EQ(DailyRewardController::get().getCurrentDay(), 2);
}

TEST_F(DailyReward, APayerIsToldOfACollectableRewardAndTheBannerOpensTheShop) {
    start(returningPlayer().with([] { UserPurchaseState::get().totalMoneySpentGems = 20; }));
    player.until("Your daily reward is ready");
    player.wait(6);
    EXPECT_TRUE(player.sees("Your daily reward is ready")) << "it waits to be closed or tapped";
    screenshot("banner_daily_reward");
    player.tap("openButton");
    player.wait(1);
    EXPECT_EQ(MainMenuFooter::get().getCurrentTab(), MainFooterTab::Shop);
    player.scrollTo("dailyCollectButton");
}

// The banner waits to be tapped over every screen that welcomes banners: a change between two of them keeps it, and
// the shop, which does not, closes it for good.
TEST_F(DailyReward, ThePayersBannerStaysAcrossTheTabsThatWelcomeBannersAndLeavesAtTheShop) {
    // A regular, for the games tab; what would open by itself on the way is behind her.
    start(host::regularPlayer().with([] {
        UserPurchaseState::get().totalMoneySpentGems = 20;
        UIGameState::get().didFanGiftsAutomaticOpen = true;
        UIGameState::get().aiCharactersTutorialShown = true;
        DatingExperienceUIState::get().featureIntroPopupShown = true;
    }));
    // The daily tasks still open by themselves for this player and have to be closed before the
    // banner is looked for.
    player.until("DailyTasksMenu");
    player.tap("exitButton");
    player.until("Your daily reward is ready");
    // Each round changes screens twice, to the tab and back to the deck, and the banner has to
    // live through both.
    for (const char* tab : {"Chats", "Games"}) {
        SCOPED_TRACE(tab);
        player.tap(tab);
        player.wait(5);
        EXPECT_TRUE(player.sees("Your daily reward is ready"));
        player.tap("Match");
        player.wait(2);
        EXPECT_TRUE(player.sees("Your daily reward is ready")) << "back on the deck";
    }
    screenshot("banner_daily_reward_back_on_the_deck");

    player.tap("Shop");
    player.untilGone("Your daily reward is ready");
    // The deck welcomes banners, so going back there would show one that the shop had merely
    // hidden.
    player.tap("Match");
    player.wait(2);
    EXPECT_FALSE(player.sees("Your daily reward is ready")) << "a banner is never shown twice";
}

TEST_F(DailyReward, ThePayersBannerLeavesTheDecksButtonsFree) {
    expectTheRewardBannerToLeaveTheDeckFree("banner_daily_reward_deck");
}

TEST_F(DailyReward, ThePayersBannerComesInBeforeItTakesATap) {
    expectTheRewardBannerToComeInBeforeItTakesATap("banner_daily_reward_entry");
}

class DailyRewardOnAShortPhone : public DailyReward {
protected:
    // The fixture's own window gives way to a shorter one, where the banner and the buttons have
    // less height to share.
    DailyRewardOnAShortPhone() : DailyReward(Size(750, 1334)) {}
};

TEST_F(DailyRewardOnAShortPhone, ThePayersBannerComesInBeforeItTakesATap) {
    // The same checks as on the tall phone, with a picture of their own so that neither overwrites
    // the other.
    expectTheRewardBannerToComeInBeforeItTakesATap("banner_daily_reward_entry_short");
}

TEST_F(DailyRewardOnAShortPhone, ThePayersBannerLeavesTheDecksButtonsFree) {
    expectTheRewardBannerToLeaveTheDeckFree("banner_daily_reward_deck_short");
}

TEST_F(DailyRewardOnAShortPhone, TheCalendarFitsWithAWeekHalfCollected) {
    start(onTheCalendar().with([] {
        // Three days into the week, with only index 2, day 3, still to collect. The last rise lies
        // a full day back, so the start brings the player to day 4.
        state().currentStreak = 3;
        state().highestStreak = 3;
        state().streakIncreasedTimestamp = QRSTime::currentTimeServer() - kDay;
        state().unlockedWeeklyRewards = {2};
    }));
    player.until("DailyRewardCalendarPopup");
    player.wait(1);
    screenshot("daily_calendar_short");
    EXPECT_TRUE(player.sees("DAY 4"));
    // Day 1 isn't among the unlocked rewards, so its cell takes no tap, while cell 3, today's,
    // does.
    EXPECT_FALSE(player.node<MenuItem>("daily_popup_cell_0").isEnabled());
    EXPECT_TRUE(player.node<MenuItem>("daily_popup_cell_3").isEnabled());
}

}  // namespace
