/*
 * Plays the first chapter of the dating show and checks the banners that follow: one for a
 * finished task, and one for the second chapter once its delay is over. The tests look at where a
 * banner appears, whether it leaves the buttons beneath it free, and where its open button leads.
 * The banners come one after the other, so tests about the chapter's banner first let the task's
 * banner go.
 */
#include "Base/hud/footer/MainMenuFooter.h"
#include "dating_show/DatingShowController.h"
#include "host/java/classes/MmpController.h"
#include "platform/banners/InGameNotificationMenu.h"
#include "tests/dating_show/DatingShowTest.h"

using namespace engine;
using testing::Contains;

namespace {

class DatingShowBanners : public DatingShowTest {
protected:
    using DatingShowTest::DatingShowTest;

    // Gives the recorded NotificationShown events as maps, so a test can match on a field such as
    // "Name".
    std::vector<ValueMap> bannersShown() const {
        return java.get<host::java::MmpController>().events("NotificationShown");
    }

    /// From the end of the first chapter back to the intro menu, until the second chapter opens and its banner has
    /// come in.
    void waitOnTheIntroForTheSecondChapter() {
        start(contestant(/*tutorialSeen=*/true));
        openIntro();
        playFirstChapter();
        player.tap("exitButton");
        player.untilGone("Task completed!");
        // The delay is asked for only now, since it exists once the first chapter is done. Waiting
        // stops a second short of it, and until() then picks up the banner as it appears.
        player.wait(DatingShowController::get().getNextConversationUnlockDelayIfLocked() - 1);
        player.until("The second chapter of the show is open.");
        player.wait(0.5);
    }

    void expectTheBannerClearOf(std::initializer_list<const char*> buttons) {
        // Both rectangles are in world coordinates, so the banner and the buttons can be compared
        // although they sit under different parents.
        const Rect banner =
            player.node<InGameNotificationMenu>("DatingShowInGameNotificationMenu").rootNode().getWorldBoundingBox();
        for (const char* button : buttons) {
            EXPECT_FALSE(banner.intersects(player.node(button).getWorldBoundingBox())) << button;
        }
    }
};

// Shared by both screen sizes, so that the tall and the short phone are held to the same buttons.
constexpr std::initializer_list<const char*> kIntroButtons = {"playButton", "replayButton", "tasksButton",
                                                              "infoButton"};

TEST_F(DatingShowBanners, TheNextChapterIsAnnouncedWhenItOpensAndTheBannerLeadsToTheGamesTab) {
    start(contestant(/*tutorialSeen=*/true));
    openIntro();
    playFirstChapter();
    player.tap("exitButton");
    player.untilGone("Task completed!");
    // The first exit leaves the chapter for the intro menu, and this one leaves the intro for the
    // main menu.
    player.tap("exitButton");
    player.tap("tab_1");
    player.wait(DatingShowController::get().getNextConversationUnlockDelayIfLocked() - 1);
    player.until("The second chapter of the show is open.");
    player.wait(0.5);
    screenshot("banner_dating_show_chapter");
    expectTheBannerClearOf({"swipeLeftBtn", "swipeRightBtn"});

    player.tap("openButton");
    // The banner's own text has to go first, and the extra second lets the page change before the
    // current tab is read.
    player.untilGone("The dating show goes on");
    player.wait(1);
    EXPECT_EQ(MainMenuFooter::get().getCurrentTab(), MainFooterTab::MiniGames);
}

TEST_F(DatingShowBanners, OverTheIntroMenuTheChapterBannerRisesAboveItsButtons) {
    waitOnTheIntroForTheSecondChapter();
    screenshot("banner_dating_show_intro");
    expectTheBannerClearOf(kIntroButtons);
    player.tap("Play");
    player.until("Sun, sand and a sandcastle contest.");
}

TEST_F(DatingShowBanners, ATaskDoneInAChapterIsAnnouncedBackInTheMainMenuAndOpensTheTasks) {
    start(contestant(/*tutorialSeen=*/true));
    openIntro();
    playFirstChapter();
    // The task is already done at this point, but its banner is held back until the player leaves
    // the chapter.
    EXPECT_FALSE(player.sees("Task completed!")) << "not over the chapter";
    player.tap("exitButton");
    player.until("Task completed!");
    player.wait(0.5);
    screenshot("banner_dating_show_task");

    player.tap("openButton");
    player.until("Get the first rose");
    EXPECT_THAT(bannersShown(), Contains(HasField("Name", "DatingShowTask")));
}

class DatingShowBannersOnAShortPhone : public DatingShowBanners {
protected:
    // On a height of 1334 there is less room between the banner and the buttons, so the layout is
    // tested again here.
    DatingShowBannersOnAShortPhone() : DatingShowBanners(Size(750, 1334)) {}
};

TEST_F(DatingShowBannersOnAShortPhone, TheTaskBannerFits) {
    start(contestant(/*tutorialSeen=*/true));
    openIntro();
    playFirstChapter();
    player.tap("exitButton");
    player.until("Task completed!");
    player.wait(0.5);
    screenshot("banner_dating_show_task_short");
}

TEST_F(DatingShowBannersOnAShortPhone, OverTheIntroMenuTheChapterBannerRisesAboveItsButtons) {
    waitOnTheIntroForTheSecondChapter();
    screenshot("banner_dating_show_intro_short");
    expectTheBannerClearOf(kIntroButtons);
}

}  // namespace
