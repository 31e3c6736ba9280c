/*
 * Runs the whole game on a simulated phone and checks what must hold around it: what a saved game
 * keeps over restarts and kills, the phone's own dialogs, sample players, a desktop window's
 * input, and when a phone refuses to start or opens no server. Most tests go through `GameTest`,
 * whose `player` acts on the same `phone` that `start()`, `restart()` and `terminate()` bring up
 * and down. The last two build phones of their own, because they vary what a phone is constructed
 * with.
 */
#include <sstream>
#include <stdexcept>

#include <SDL.h>

#include "Base/hud/HudLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/EditBox.h"
#include "host/app/Desktop.h"
#include "host/java/Dialogs.h"
#include "host/server/AIRelay.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/app/GameApp.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "tests/host/TimedEvents.h"
#include "tests/support/GameTest.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class Phones : public GameTest {};

// Two spends of 10 from 70 gems: the reload must show 60 and the restart 50, so neither may fall
// back to an earlier save or apply a spend twice.
TEST_F(Phones, TheSavedGameOutlivesAReloadAndARestart) {
    start(returningPlayer().withGems(70));
    EXPECT_THAT(player.describe(), HasSubstr("gems: 70"));

    PlayerState::get().spendPlayerGems(10);
    GameApp::get().reloadGame();
    player.untilGameStarts();
    EXPECT_EQ(player.gems(), 60);

    PlayerState::get().spendPlayerGems(10);
    restart();
    EXPECT_EQ(player.gems(), 50);
}

TEST_F(Phones, AKilledAppLosesWhatTheServerHadNotHeard) {
    start(returningPlayer().withGems(70));
    PlayerState::get().spendPlayerGems(10);
    // The kill follows the spend with no game time between them, so the server still holds 70 gems
    // and the next start shows those, not 60.
    phone.terminate();

    start();
    EXPECT_EQ(player.gems(), 70);
}

TEST_F(Phones, ThePhonesOwnDialogButtonsAreListedAmongWhatCanBeTappedAndTakeTheirTaps) {
    start(returningPlayer());
    std::string pressed;
    // Buttons are numbered in the order given here, so "Allow" is `dialogButton_1`, though the
    // list of what can be tapped names it first. Each handler appends to `pressed`, so a second or
    // a wrong press would show as well.
    java.dialogs().show(
        {.kind = "test",
         .title = "Allow notifications?",
         .buttons = {{"Don't allow", [&] { pressed += "no;"; }}, {"Allow", [&] { pressed += "yes;"; }}}});
    player.wait(0.1);
    EXPECT_THAT(player.describe(), HasSubstr("tappable: dialogButton_1 | dialogButton_0 | "));

    player.tap("dialogButton_1");
    player.wait(0.1);
    EXPECT_EQ(pressed, "yes;");
    // The dialog must also leave the overlay, not only run its handler.
    EXPECT_EQ(Director::get().getOverlay(), nullptr);
}

// The trial group's player: her account's remote configuration and the web shop's gift that her server holds are set
// on the phone before her first start, and the phone keeps them; the gift is hers once.
TEST_F(Phones, ASamplePlayersRemoteParametersAndWhatHerServerHoldsAreThereFromHerFirstStartOn) {
    constexpr double kDuringThePaidFrenzy = 1769256000;
    // Set before the start, so that the first launch already falls within the event.
    player.clock().setWallTime(kDuringThePaidFrenzy);
    start(host::sampleSaves().at("trial-group"));
    player.until("LumiqHubFreeGemsConfirmationPopup");
    EXPECT_TRUE(FrenzyOfferController::get().doesDiscountActivateWithFrenzyPackage());
    EXPECT_TRUE(PlayerProfileController::get().isProfileMenuReworkEnabled());
    player.tap("Collect");
    player.untilGone("LumiqHubFreeGemsConfirmationPopup");
    EXPECT_EQ(player.gems(), 10);

    restart();
    // An absence cannot be waited for with `until`, so the popup gets two seconds to appear before
    // the test says that it did not.
    player.wait(2);
    EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
    EXPECT_EQ(player.gems(), 10);
    EXPECT_TRUE(FrenzyOfferController::get().doesDiscountActivateWithFrenzyPackage());
    EXPECT_TRUE(PlayerProfileController::get().isProfileMenuReworkEnabled());
}

// The long chat's player: her phone's save and the relay's history of her chat with Juno end on the same answer.
TEST_F(Phones, ASamplePlayersLongAIChatEndsInTheChatListOnWhatTheRelayKeeps) {
    player.clock().setWallTime(kEveryEventsDay);
    start(host::sampleSaves().at("chatting"));
    std::istringstream way(kFirstStart + "back\n" + kToTheChats + "tap ChatsTab\n");
    std::ostringstream printed;
    player.play(way, printed);
    constexpr int kJuno = 88002;
    const std::vector<host::AIRelay::Interaction>& kept = server.relay().history(server.username(), kJuno);
    // `back()` on an empty history would be undefined, so the test stops here if the relay keeps
    // nothing.
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(player.sees(kept.back().aiMessages.back()));
    player.wait(1);
    screenshot("chat_list_long_ai_chat");
}

TEST_F(Phones, TenIdleMinutesKeepTheSameSession) {
    start(returningPlayer());
    // Taken before the wait, so that the check is on this very node and not on whatever HUD is
    // current ten minutes later.
    const AutoManagedPtr<Node> hud = &HudLayer::get();
    player.wait(600);

    EXPECT_TRUE(hud->isRunning());
    EXPECT_EQ(Director::get().getOverlay(), nullptr);
}

/// Takes every touch, and keeps what it saw of the last one.
class TouchPad : public Layer {
public:
    TouchPad() { setTouchEnabled(true), setKeyboardEnabled(true); }

    // Claiming the touch is what brings its end or its cancellation to this layer.
    bool onTouchBegan(const Touch&) override { return true; }
    // Keeps the way from where the touch began, not a position; the optional stays empty until a
    // touch ends like this.
    void onTouchEnded(const Touch& touch) override { ended = touch.getLocation() - touch.getStartLocation(); }
    void onTouchCancelled(const Touch& touch) override { cancelled = touch.getLocation() - touch.getStartLocation(); }
    void onKeyReleased(KeyCode) override { ++keys; }

    std::optional<Vec2> ended;
    std::optional<Vec2> cancelled;
    int keys = 0;
};

class Windows : public GameTest {
protected:
    void SetUp() override {
        // The window opens before the game starts, and the pad becomes the overlay last, over a
        // game that is already up.
        ASSERT_TRUE(phone.view.openWindow("Test"));
        start(returningPlayer());
        pad = makeAutoreleased<TouchPad>();
        Director::get().setOverlay(pad);
    }

    // Queues the event and runs one frame, which handles it. Returns what the frame does: true to
    // go on, false once the window is asked to quit.
    bool send(SDL_Event event) {
        SDL_PushEvent(&event);
        return desktop.frame();
    }

    host::Desktop desktop{phone};
    TouchPad* pad = nullptr;
};

TEST_F(Windows, TheMouseAndTheKeysStandForTheFingerAndThePhonesKeys) {
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 200}});
    ASSERT_TRUE(pad->ended);
    // The window's y grows downwards and the game's upwards, so a drag from 100 to 200 gives a
    // negative way, of at least 100 in the game's units.
    EXPECT_LE(pad->ended->y, -100);

    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
    // The wheel's turn is played as a drag over several frames, here half a second of the clock.
    // It ends cancelled, not ended, so that scrolling does not count as a tap on what lies
    // beneath.
    for (int frame = 0; frame < 10; ++frame) player.clock().advance(0.05), desktop.frame();
    ASSERT_TRUE(pad->cancelled);
    EXPECT_GT(pad->cancelled->y, 200);

    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(pad->keys, 1);

    EditBox* box = EditBox::create({300, 60});
    pad->addChild(box);
    // Typed text goes to the box whose keyboard is open. The backspace then takes off only the
    // "!", and the ë, two bytes in UTF-8, stays whole.
    box->openKeyboard();
    send({.text = {.type = SDL_TEXTINPUT, .text = "Zoë!"}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    EXPECT_EQ(box->getString(), "Zoë");

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(GameApp::get().isInBackground);
    EXPECT_TRUE(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}));
    EXPECT_FALSE(GameApp::get().isInBackground);
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

// The game measures the screen once in its process. A phone of another size started after it would show every
// screen laid out for the first one, so it refuses to start.
TEST(PhonesInOneProcess, APhoneOfAnotherSizeThanTheFirstDoesNotStart) {
    LogCapture log;
    TemporaryFolder data;
    // Starts a phone of this size and returns why it refused, or "" if the game came up. Each call
    // ends its phone, so the next one meets only what the process itself remembers.
    const auto refusal = [&](Size size) -> std::string {
        host::Player player({.dataFolder = data.path(), .contentFolder = buildPath("content"), .screenSize = size},
                            kTestStartTime);
        try {
            player.phone().launch(returningPlayer());
        } catch (const std::logic_error& error) {
            EXPECT_FALSE(player.phone().isRunning());
            return error.what();
        }
        player.untilGameStarts();
        player.phone().terminate();
        return "";
    };
    // The order matters: the first call settles the size for the process, the second shows that
    // the same size may start again, and the third differs. No phone of another size may have
    // started in this process before.
    EXPECT_EQ(refusal(Size(828, 1792)), "");
    EXPECT_EQ(refusal(Size(828, 1792)), "");
    EXPECT_THAT(refusal(Size(750, 1334)), HasSubstr("for a screen of 828 x 1792; a phone of 750 x 1334 needs"));
}

// A server of its own, such as a stand-in in another process, may be writing its files in the data folder's server/.
TEST(PhoneWithAServerOfItsOwn, OpensNoStandInThatWouldTouchThatServersFiles) {
    LogCapture log;
    TemporaryFolder data;
    // Named and filled like files that another process is halfway through writing. Building the
    // phone must leave both in place and add no account file beside them.
    const std::string drafts[] = {data.write("server/account.json.Zz09aB", "{"),
                                  data.write("server/savegame-player-1.json.x7Ab9Q", "{")};
    host::Phone phone(
        {.dataFolder = data.path(), .contentFolder = buildPath("content"), .serverUrl = "ws://127.0.0.1:9/v4"});
    EXPECT_FALSE(phone.usesStandInServer());
    EXPECT_THROW(phone.server(), std::logic_error);
    for (const std::string& draft : drafts) EXPECT_TRUE(isFile(draft)) << draft;
    EXPECT_FALSE(isFile(data / "server/account.json"));
}

}  // namespace
