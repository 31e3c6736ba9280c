/*
 * Runs banners in a started game and checks where they enter and rest, how long they stay, what
 * they report and what a tap on them opens. Some tests let the game bring Sam's banner itself, by
 * starting with his chapter finished and waiting; others build a banner and hand it to the HUD
 * layer, or call the notification controller's events directly. The controller's active
 * notification tells when a banner is up, and its turning null tells that the banner has left. The
 * checks that run on two window sizes live in the base fixture, from which the short-phone one
 * derives.
 */
#include <fmt/format.h>

#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "engagement/achievements/Achievement.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "host/java/classes/MmpController.h"
#include "npcs/state/NPCState.h"
#include "platform/banners/InGameNotificationMenu.h"
#include "platform/notifications/InGameNotificationController.h"
#include "tests/texting/ChatTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;

namespace {

// The inherited constructors let a derived fixture pass its own window size, while tests on this
// one run with the default.
class InGameBanners : public ChatTest {
protected:
    using ChatTest::ChatTest;

    /// Sam has finished his chapter and is offline for a minute.
    void startWithSamAway() {
        // The chapter is finished at the current server time, so that Sam has only just left and
        // his banner is still to come when a test begins to wait for it.
        start(returningPlayer().with([] {
            startChatWith(kSam).finishConversation(QRSTime::currentTimeServer());
            NPCState::get(kSam)->lastMessage = "Back soon!";
        }));
    }
    void waitForSamOnTheChatList() {
        startWithSamAway();
        openChatList();
        // No banner may be up yet, so that the one a caller then waits for is known to have come
        // after this point, and its entry can be watched from the start.
        EXPECT_FALSE(player.sees("InGameNotificationMenu"));
    }

    std::vector<ValueMap> analytics(std::string_view event) {
        return java.get<host::java::MmpController>().events(event);
    }

    static InGameNotificationController& banners() { return InGameNotificationController::get(); }

    /// A chapter banner comes down from just above the window, and any other up from just below it, wherever it is
    /// to rest: high or low on the screen. It keeps its place across the window on the way.
    void expectEachKindToEnterFromItsSide(const std::string& phone) {
        using Kind = InGameNotificationMenuType;
        // With a chat in the list, whose rows a banner may lie on; the empty list's words stand where it would rest.
        start(returningPlayer().matchedWith("Sam"));
        openChatList();
        // World coordinates grow upwards from the window's lower edge, so the window's height is
        // also the y of its upper edge.
        const float top = Director::get().getWinSize().height;
        for (const Kind kind :
             {Kind::General, Kind::NPC, Kind::CustomDate, Kind::FanGifts, Kind::DatingExperiences, Kind::DatingShow}) {
            for (const bool high : {true, false}) {
                // The kind, the height and the phone all go into the name, so that the twelve
                // passes on each phone write separate screenshots.
                const std::string name =
                    fmt::format("banner_entering_{}_{}_{}", static_cast<int>(kind), high ? "high" : "low", phone);
                SCOPED_TRACE(name);
                // With autoClose off the banner stays until the loop dismisses it, so no timer can
                // move it while it is measured. The pointer holds it beyond its time in the scene,
                // because its parent is still asked for after it has left.
                const AutoManagedPtr<InGameNotificationMenu> banner(InGameNotificationMenu::create(
                    "Test", LocalizedText::createWithoutTranslating("A banner"),
                    LocalizedText::createWithoutTranslating("On its way in"), {}, nullptr, 0, /*autoClose=*/false,
                    /*vibrate=*/false, kind, {}));
                ASSERT_TRUE(banner);
                Node& panel = banner->rootNode();
                // Its holder lies at the window's origin.
                panel.setPositionY(top * (high ? 0.7f : 0.3f));
                // The resting place has to be set before this call, which moves the panel outside
                // the window and starts it on its way back. On a window 1334 high the two places
                // are y 933.8 and y 400.2.
                HudLayer::get().showNotification(banner.get());
                // Read before a frame has passed, so this is the box at the very start of the
                // entry.
                const Rect first = panel.getWorldBoundingBox();
                // Long enough to catch the banner on its way for the screenshot; the 0.4 s after
                // it bring it to rest.
                player.wait(0.12);
                screenshot(name);
                player.wait(0.4);
                const Rect rest = panel.getWorldBoundingBox();
                // If the banner rested elsewhere, the high and the low pass could test the same
                // case, so the check ends here instead of going on to the sides.
                ASSERT_EQ(rest.center().y > top / 2, high) << "rests where it was laid, at y " << rest.minY();

                // These three kinds come from above and start with their lower edge on the
                // window's upper edge. The others start with their upper edge at y 0. One unit is
                // allowed for rounding.
                if (kind == Kind::NPC || kind == Kind::CustomDate || kind == Kind::FanGifts) {
                    EXPECT_NEAR(first.minY(), top, 1) << "just above the window";
                } else {
                    EXPECT_NEAR(first.maxY(), 0, 1) << "just below the window";
                }
                EXPECT_FLOAT_EQ(first.minX(), rest.minX());

                // Nothing else closes this banner, and it must be out of the scene before the next
                // pass shows another.
                banner->exitMenu();
                player.until([&] { return !banner->getParent(); }, "the banner to leave");
            }
        }
    }
    /// The deck mimes a swipe after the player has left it alone a while; Sam's banner, which comes later, rests
    /// where it hides none of the hint's words, and lies on none of the deck's buttons.
    void expectSamsBannerToLeaveTheSwipeHintReadable(const std::string& shot) {
        startWithSamAway();
        // The hint has to be up before the banner comes, since the check is about both being on
        // the screen together.
        player.until("Swipe left to pass");
        player.until([] { return banners().getActiveNotification() != nullptr; }, "Sam's banner on the deck");
        // The box is only worth comparing once the entry is over; on its way down the banner lies
        // higher than where it will rest.
        player.wait(1);
        screenshot(shot);
        const Rect banner = banners().getActiveNotification()->rootNode().getWorldBoundingBox();
        for (const char* words : {"Swipe left to pass", "Swipe right to like"}) {
            EXPECT_FALSE(banner.intersects(player.node(words).getWorldBoundingBox())) << words;
        }
        for (const char* button : {"swipeLeftBtn", "swipeRightBtn", "playerProfileButton", "SwipingTab"}) {
            EXPECT_FALSE(banner.intersects(player.node(button).getWorldBoundingBox())) << button;
        }
    }
};

TEST_F(InGameBanners, AnNPCOnlineBannerEntersFromTheTopAndLeavesByItself) {
    waitForSamOnTheChatList();
    player.until([] { return banners().getActiveNotification() != nullptr; }, "Sam's banner");
    EXPECT_THAT(analytics("NotificationShown"), ElementsAre(HasField("Name", "MatchOnline")));
    const double shownAt = QRSTime::currentTimeServer();
    // Taken in the moment the banner becomes active, this is the height it starts from. Since y
    // grows upwards, any smaller value later means that it has moved down.
    const float outside = player.node("InGameNotificationMenu").getChildren().front()->getPositionY();
    player.wait(0.1);
    EXPECT_LT(player.node("InGameNotificationMenu").getChildren().front()->getPositionY(), outside)
        << "coming down from above";

    player.wait(0.2);
    EXPECT_TRUE(player.sees("Sam is online"));
    // Unlike a node's y, this place is a fraction of the window counted from the top, so less than
    // 0.5 is the upper half.
    EXPECT_LT(player.placeOf("Sam is online").y, 0.5f) << "in the upper half";
    screenshot("banner_npc_online");
    // With the 0.1 s and 0.2 s above this makes 4.8 s, shortly before the stay of about 5.25 s
    // ends.
    player.wait(4.5);
    EXPECT_TRUE(player.sees("Sam is online")) << "still fading at 4.8 s";
    player.until([] { return banners().getActiveNotification() == nullptr; }, "the banner to leave");
    EXPECT_NEAR(QRSTime::currentTimeServer() - shownAt, 5.25, 0.2) << "counted in frames";
    EXPECT_FALSE(player.sees("Sam is online"));
    EXPECT_EQ(banners().getActiveNotification(), nullptr);
}

TEST_F(InGameBanners, AnNPCOnlineBannerKeepsItsStayAcrossAChangeOfTab) {
    startWithSamAway();
    player.until([] { return banners().getActiveNotification() != nullptr; }, "Sam's banner on the deck");
    const double shownAt = QRSTime::currentTimeServer();
    player.wait(1);
    player.tap("Chats");
    player.wait(2);
    EXPECT_TRUE(player.sees("Sam is online")) << "3 s after it came";
    player.until([] { return banners().getActiveNotification() == nullptr; }, "the banner to leave");
    // The time runs from the first showing. Had the change of tab begun the stay anew, the banner
    // would have left at least a second later, well outside the 0.2 s allowed.
    EXPECT_NEAR(QRSTime::currentTimeServer() - shownAt, 5.25, 0.2);
}

TEST_F(InGameBanners, AnNPCOnlineBannerLeavesAsThePlayersProfileOpensOverIt) {
    startWithSamAway();
    player.until([] { return banners().getActiveNotification() != nullptr; }, "Sam's banner on the deck");
    const double shownAt = QRSTime::currentTimeServer();
    player.wait(1);
    player.tap("playerProfileButton");
    player.until("PlayerProfileMenu");
    player.until([] { return banners().getActiveNotification() == nullptr; }, "the banner to leave");
    // The tap comes one second in and an undisturbed stay lasts about 5.25 s, so leaving within 3
    // s is the profile's doing and not the timer's.
    EXPECT_LT(QRSTime::currentTimeServer() - shownAt, 3) << "before its stay is over";
}

TEST_F(InGameBanners, AChapterBannerEntersFromTheTopAndAnyOtherFromTheBottomWhereverItRests) {
    expectEachKindToEnterFromItsSide("tall");
}

TEST_F(InGameBanners, AnNPCOnlineBannerLeavesTheDecksSwipeHintReadable) {
    expectSamsBannerToLeaveTheSwipeHintReadable("banner_npc_online_over_the_swipe_hint");
}

// A banner that asks for it vibrates the phone as it enters, unless the player has turned vibration off.
TEST_F(InGameBanners, ABannerVibratesAsItEntersWhereItAsksAndThePlayerLetsIt) {
    start(returningPlayer());
    openChatList();
    struct Case {
        bool asks;
        bool vibrationOn;
        std::size_t vibrations;
    };
    // The first case meets both conditions; each of the others takes one away, which shows that
    // neither is enough alone.
    for (const Case& sitting : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(fmt::format("asks {}, vibration on {}", sitting.asks, sitting.vibrationOn));
        Settings::get().setBool("settingsVibrationOn", sitting.vibrationOn);
        // The log is emptied for each case, so that the count below belongs to this banner alone.
        java.forgetCalls();
        const AutoManagedPtr<InGameNotificationMenu> banner(InGameNotificationMenu::create(
            "Test", LocalizedText::createWithoutTranslating("A banner"), LocalizedText::createWithoutTranslating("Bzz"),
            {}, nullptr, 0, /*autoClose=*/true, sitting.asks, InGameNotificationMenuType::NPC, {}));
        HudLayer::get().showNotification(banner.get());
        // No frame passes between showing and counting, so the vibration has to be asked for
        // within the call that shows the banner.
        EXPECT_EQ(java.calls("EngineHelper.performHapticFeedback").size(), sitting.vibrations);
        player.until([&] { return !banner->getParent(); }, "the banner to leave");
    }
}

TEST_F(InGameBanners, ATapOnTheNPCBannerOpensThatChat) {
    waitForSamOnTheChatList();
    player.until("Sam is online");
    // Lets the banner come to rest first, so that the tap is aimed at a button that no longer
    // moves.
    player.wait(0.5);
    player.tap("openButton");
    player.until("TextingMenu");
    EXPECT_THAT(analytics("NotificationClicked"), ElementsAre(HasField("Name", "MatchOnline")));
}

class InGameBannersOnAShortPhone : public InGameBanners {
protected:
    InGameBannersOnAShortPhone() : InGameBanners(Size(750, 1334)) {}
};

TEST_F(InGameBannersOnAShortPhone, BannersWaitTheirTurnAndAnAchievementWithoutATraitShowsNoName) {
    start(returningPlayer());
    openChatList();
    Achievement unknown;
    unknown.achievementId = 999999;
    unknown.currentLevel = 5;
    // Both events arrive without a frame between them. The first banner becomes active at once,
    // and the pending count covers only those behind it, hence 1 and not 2.
    banners().onAchievementLevelCompleted(unknown);
    banners().onFanGiftsAvailable();
    EXPECT_EQ(banners().getPendingCount(), 1u) << "the fan-gifts banner waits";

    player.wait(0.5);
    EXPECT_TRUE(player.sees("Top level reached!")) << "the third record, though the level is past it";
    EXPECT_TRUE(player.sees("You mastered . Collect your reward."));
    EXPECT_GT(player.placeOf("Top level reached!").y, 0.5f) << "a general banner sits above the footer";
    screenshot("banner_achievement_short");

    // The fan-gifts banner may come only after the first has gone, so the order of these two waits
    // is part of the check.
    player.untilGone("Top level reached!");
    player.until("Your fans sent gifts!");
    player.wait(0.5);
    screenshot("banner_fan_gifts_short");
    player.tap("openButton");
    player.until("MatchTabbedMenu");
    EXPECT_THAT(analytics("NotificationClicked"), ElementsAre(HasField("Name", "FanGiftsFree1")));
}

TEST_F(InGameBannersOnAShortPhone, AChapterBannerEntersFromTheTopAndAnyOtherFromTheBottomWhereverItRests) {
    expectEachKindToEnterFromItsSide("short");
}

TEST_F(InGameBannersOnAShortPhone, AnNPCOnlineBannerLeavesTheDecksSwipeHintReadable) {
    expectSamsBannerToLeaveTheSwipeHintReadable("banner_npc_online_over_the_swipe_hint_short");
}

}  // namespace
