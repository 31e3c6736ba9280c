#include "Base/alerts/NativeAlertHandler.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/localization/LocalizationController.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/app/GameApp.h"
#include "shell/language/ChangeLanguageMenu.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"
#include "tests/support/Memory.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Loading : public GameTest {};

TEST_F(Loading, ANewPlayerWatchesTheBarFillAndGetsTheStartingGems) {
    phone.launch();
    EXPECT_TRUE(player.sees("0%"));
    EXPECT_TRUE(player.sees("v" + IosFunctions::getBundleVersion()));
    EXPECT_NE(player.textOf("loadingLabel"), "");

    player.until("100%");
    EXPECT_EQ(player.textOf("userID"), server.username());
    screenshot("loading");
    player.untilGameStarts();

    // The fallback of -1 makes a missing parameter fail the check, as no player has that many
    // gems.
    EXPECT_EQ(player.gems(), intForKey(Parameters::get().getParameters(), "startPlayerGems", -1));
}

TEST_F(Loading, WithoutAServerThePlayerIsToldAndTheGameGoesOnWhenItIsBack) {
    server.setOnline(false);
    phone.launch(returningPlayer());
    player.until("Play online");
    screenshot("play_online");

    server.setOnline(true);
    player.untilGameStarts();
    EXPECT_FALSE(player.sees("Play online"));
}

TEST_F(Loading, AVersionThatIsTooOldLeadsOnlyToTheStore) {
    server.answerWith(RequestType::SessionInit, ResponseType::SessionInit, {{"status", 115}});
    phone.launch();
    player.until("To continue playing, you must update your game!");
    player.tap("Update");
    // Leaves ample time for a start that must not happen, and for a second opening of the store.
    player.wait(30);

    EXPECT_THAT(java.calls("OrvaAndroidFunctions.openURL"), SizeIs(1));
    EXPECT_FALSE(GameApp::get().gameStarted);
}

TEST_F(Loading, ASecondDeviceEndsTheSessionUntilThePlayerTriesAgain) {
    start(returningPlayer());
    // Clears the first start's session request, so that the counts below cover only what follows
    // the push.
    server.clearLog();
    server.push(ResponseType::OpenedOnOtherDevice);
    player.until("Oops");
    EXPECT_THAT(server.requests(RequestType::SessionInit), IsEmpty());

    player.tap("Try again");
    player.until("LoadingSceneProgress");
    player.untilGameStarts();
    EXPECT_THAT(server.requests(RequestType::SessionInit), SizeIs(1));
}

TEST_F(Loading, AnAlertThatWaitedIsShownAfterTheFirstIsAnswered) {
    start(returningPlayer());
    const auto text = LocalizedText::createWithoutTranslating;
    NativeAlertHandler::get().show({text("First"), text("One"), text("Next")});
    NativeAlertHandler::get().show({text("Second"), text("Two"), text("Done")});

    player.tap("Next");
    player.until("Second");
    // The block has to last from the first alert until none is active, not end when the first is
    // answered.
    EXPECT_TRUE(GameApp::get().blockGLResume);
    player.tap("Done");
    player.until([] { return !NativeAlertHandler::get().isAlertActive(); });
    EXPECT_FALSE(GameApp::get().blockGLResume);
}

TEST_F(Loading, AReloadJustBeforeTheStartDoesNotStartAGameThatIsNotLoaded) {
    phone.launch(returningPlayer());
    player.until("100%");
    player.step();
    ASSERT_FALSE(GameApp::get().gameStarted) << "The logo should still be playing";

    // With no answers from the server the reload cannot finish, so a game that starts in the next
    // two seconds could only come from the load before it.
    server.silent = true;
    GameApp::get().reloadGame();
    player.wait(2);
    EXPECT_FALSE(GameApp::get().gameStarted);
}

TEST_F(Loading, AMenuThatALinkAsksForOpensOnce) {
    // The request is consumed by the first start; otherwise the restart would open the shop again
    // instead of the Match tab.
    Settings::get().setString("openMenuType", "Shop");
    start(returningPlayer());
    EXPECT_EQ(MainMenuFooter::get().getCurrentTab(), MainFooterTab::Shop);

    restart();
    EXPECT_EQ(MainMenuFooter::get().getCurrentTab(), MainFooterTab::Match);
}

class Backgrounding : public GameTest {
protected:
    void SetUp() override {
        start(returningPlayer());
        // Keeps hold of the layer of this session, so that a test can ask later whether that same
        // layer is still running.
        hud = &HudLayer::get();
    }
    void TearDown() override {
        // Lets go of the layer before the base class takes the game down.
        hud.reset();
        GameTest::TearDown();
    }

    // Tests that expect a reload reset this first, so that the old layer is not kept alive by the
    // test itself.
    AutoManagedPtr<Node> hud;
};

TEST_F(Backgrounding, SavesAndUploadsTheUIStateAndThenEndsTheSession) {
    server.clearLog();
    player.background();
    server.settle();

    EXPECT_TRUE(isFile(phone.appFolder() + "gameUI.sav"));
    std::vector<RequestType> farewell;
    // Other requests may come in between, so only these two kinds are kept, in the order they
    // arrived. The upload has to come before the session ends.
    for (const host::Request& request : server.log()) {
        if (request.type == RequestType::UiSaveGame || request.type == RequestType::SessionEnd) {
            farewell.push_back(request.type);
        }
    }
    EXPECT_THAT(farewell, ElementsAre(RequestType::UiSaveGame, RequestType::SessionEnd));
}

TEST_F(Backgrounding, AShortStayKeepsTheScreenAndALongOneLoadsAgain) {
    player.stayAway(60);
    player.wait(1);
    EXPECT_TRUE(hud->isRunning());

    hud.reset();
    // One hour away loads the game again, where one minute did not.
    player.stayAway(3600);
    EXPECT_TRUE(player.sees("LoadingSceneProgress"));
    player.untilGameStarts();
    EXPECT_EQ(player.gems(), 100);
}

TEST_F(Backgrounding, BehindANativeDialogTheSessionGoesOnHoweverLong) {
    server.clearLog();
    // The same hour that otherwise causes a reload must change nothing while the block is set.
    java.callNative("Tessarine.blockGLResume", true);
    player.stayAway(3600);

    EXPECT_TRUE(hud->isRunning());
    EXPECT_THAT(server.requests(RequestType::SessionEnd), IsEmpty());
}

TEST_F(Backgrounding, TwentyReloadsLeaveNothingBehind) {
    hud.reset();
    const auto reload = [&](int times) {
        for (int i = 0; i < times; ++i) {
            GameApp::get().reloadGame();
            player.untilGameStarts();
        }
        // The wait lets delayed work finish, and the logs are emptied because the test's own
        // records would otherwise count as growth.
        player.wait(15);
        server.clearLog();
        java.forgetCalls();
        return allocatedBytes();
    };
    // Two reloads first fill whatever is kept for good. Twenty more may then add less than 5
    // percent in total: from 100 MB, the result must stay below 105 MB.
    const double settled = reload(2);
    EXPECT_LT(reload(20), settled * 1.05);
}

class Languages : public GameTest {};

TEST_F(Languages, ConfirmingAnotherOneReloadsTheGameInIt) {
    start(returningPlayer());
    HudLayer::get().showPopup(ChangeLanguageMenu::create(), Show::Queued);
    // Confirming the language already in use only closes the menu, without a reload.
    player.tap("Confirm");
    player.untilGone("ChangeLanguageMenu");
    EXPECT_TRUE(GameApp::get().gameStarted);

    HudLayer::get().showPopup(ChangeLanguageMenu::create(), Show::Queued);
    player.tap("es");
    player.wait(0.5);
    screenshot("language");
    player.tap("Confirm");
    // The loading screen, laid out before the language changed, speaks it too.
    player.until("ID de jugador");
    EXPECT_TRUE(player.sees("LoadingSceneProgress"));
    screenshot("loading_spanish");
    player.untilGameStarts();

    HudLayer::get().showPopup(ChangeLanguageMenu::create(), Show::Queued);
    player.until("Elige tu idioma");
}

// Eleven flags give rows of 4, 3 and 4, so the shorter row lies between longer ones. No flags give
// no rows, not one empty row.
TEST(LanguageFlags, FillEvenRowsWithTheLongerOutermost) {
    EXPECT_THAT(ChangeLanguageMenu::flagsPerRow(0), IsEmpty());
    EXPECT_THAT(ChangeLanguageMenu::flagsPerRow(4), ElementsAre(4));
    EXPECT_THAT(ChangeLanguageMenu::flagsPerRow(7), ElementsAre(4, 3));
    EXPECT_THAT(ChangeLanguageMenu::flagsPerRow(11), ElementsAre(4, 3, 4));
}

}  // namespace
