/*
 * Drives the menus that exist only on a developer's build, through taps, typed text and the texts
 * they show. The phone is marked as a developer's before the game starts, after which the flag
 * block and the debug buttons exist. One button opens the generic menu; the contextual one opens
 * the menu that suits the current screen, such as fan gifts or a conversation. The last tests
 * check that the menus fit a short phone and that the button never lies over another control.
 */
#include <sstream>

#include "Base/hud/HudLayer.h"
#include "Base/layout/QELLayer.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "host/driver/Screen.h"
#include "minigames/fan_gifts/info/FanGiftsWalletMenu.h"
#include "npcs/state/NPCState.h"
#include "platform/social/SignInMenu.h"
#include "settings/debug/DebugHudButton.h"
#include "settings/debug/DebugSettings.h"
#include "settings/debug/GenericDebugMenu.h"
#include "shell/app/GameApp.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "store/rewards/RewardType.h"
#include "tests/host/Openings.h"
#include "tests/minigames/MiniGamesTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"
#include "tests/texting/ChatTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The text colour that tells a switch in its first state from a flipped one.
constexpr Color3B kFirstStateColor{212, 6, 117};

class DebugMenus : public GameTest {
protected:
    using GameTest::GameTest;

    /// On a developer's build, which adds the flag block and the debug button that the game itself never makes.
    void startWithTheDebugButton() {
        // Has to come before the start, as the build is looked at while the game comes up.
        phone.developerBuild = true;
        start(returningPlayer());
        player.wait(1);
    }

    // Needs a developer's build that has been started: in the game itself get() returns null, and
    // this would dereference it.
    static DebugSettings& flags() { return *DebugSettings::get(); }

    /// The text of a switch's label, and whether it shows the first state.
    std::pair<std::string, bool> switchState(std::string_view label) {
        const Label& text = player.node<Label>(label);
        return {text.getString(), text.getTextColor() == Color4B(kFirstStateColor)};
    }
};

// The counterpart to the other tests: the same player on an ordinary build gets neither the flags
// nor the button.
TEST_F(DebugMenus, TheGameHasNoFlagBlockAndNoButton) {
    start(returningPlayer());
    EXPECT_EQ(DebugSettings::get(), nullptr);
    EXPECT_FALSE(player.sees("genericDebugButton"));
}

TEST_F(DebugMenus, TheGenericMenuShowsTheFlagsAndEachSwitchFlipsOne) {
    startWithTheDebugButton();
    player.tap("genericDebugButton");
    player.until("GenericDebugMenu");
    player.wait(1);
    screenshot("debug_generic_menu");

    using State = std::pair<std::string, bool>;
    EXPECT_EQ(switchState("toggleVideoLabel"), State("Disable Ads", true));
    // A label names what the next tap will do, not what holds now. Interstitials start disabled,
    // so this switch offers to enable them and starts out of its first state, unlike the other
    // three.
    EXPECT_EQ(switchState("toggleInterstitialLabel"), State("Enable Interstitials", false));
    EXPECT_EQ(switchState("toggleShowRequestRejectedLabel"), State("Don't show request rejected popup", true));
    EXPECT_EQ(switchState("toggleReloadGameIfQRSRejectsLabel"), State("Don't reload game if QRS rejects", true));
    EXPECT_TRUE(player.node<MenuItem>("toggleVideoButton").isSelected());
    EXPECT_EQ(player.textOf("abTestGroupText"), "None:None");
    // The buttons that share a row keep a gap between them.
    for (const auto& [left, right] : {std::pair{"resetSaveGameButton", "reloadGameButton"},
                                      std::pair{"showVideoButton", "showInterstitialButton"}}) {
        // The gap runs from the right edge of the left button to the left edge of the right one,
        // so overlapping buttons give a negative number and fail too.
        EXPECT_GE(player.node(right).getWorldBoundingBox().minX() - player.node(left).getWorldBoundingBox().maxX(),
                  QELLayer::scaled(12))
            << left;
    }

    for (const auto* button : {"toggleVideoButton", "toggleInterstitialButton", "toggleShowRequestRejectedButton",
                               "toggleReloadGameIfQRSRejectsButton"}) {
        player.tap(button);
    }
    // One tap on each flips all four, but the flags do not share a direction: the ads flag becomes
    // true, while the other three go from true to false.
    EXPECT_TRUE(flags().videoAdsDisabled);
    EXPECT_FALSE(flags().interstitialsDisabled);
    EXPECT_FALSE(flags().showRequestRejectedPopup);
    EXPECT_FALSE(flags().reloadGameIfServerRejects);
    EXPECT_EQ(switchState("toggleVideoLabel"), State("Enable Ads", false));
    EXPECT_EQ(switchState("toggleInterstitialLabel"), State("Disable Interstitials", true));
    EXPECT_EQ(switchState("toggleShowRequestRejectedLabel"), State("Show request rejected popup", false));
    EXPECT_EQ(switchState("toggleReloadGameIfQRSRejectsLabel"), State("Reload game if QRS rejects", false));
    EXPECT_FALSE(player.node<MenuItem>("toggleVideoButton").isSelected());

    player.tap("3x");
    EXPECT_EQ(GenericDebugMenu::s_animationSpeedFactor, 3);
    EXPECT_EQ(player.textOf("animationSpeedUpValue"), "3.0");
    // The factor is static and would outlast this test, so it is put back to normal speed.
    player.tap("1x");
}

TEST_F(DebugMenus, TheButtonStepsAsideWhileAPopupIsOnTopAndComesBackAfterIt) {
    startWithTheDebugButton();
    // Taken while the button still shows, since the tap below aims at the spot after the button
    // has gone.
    const Vec2 place = player.placeOf("genericDebugButton");
    HudLayer::get().showPopup(SignInMenu::create(), Show::AtOnce);
    player.until("SignInMenu");
    player.wait(1);
    EXPECT_FALSE(player.sees("genericDebugButton"));
    EXPECT_FALSE(player.sees("contextualDebugButton"));
    // An invisible button could still take touches. The tap must neither open the debug menu nor
    // close the popup.
    player.tapAt(place);
    player.wait(1);
    EXPECT_FALSE(player.sees("GenericDebugMenu")) << "the popup keeps the touches in its corner";
    EXPECT_TRUE(player.sees("SignInMenu"));

    player.tap("exitButton");
    player.untilGone("SignInMenu");
    player.tap("genericDebugButton");
    player.until("GenericDebugMenu");
}

TEST_F(DebugMenus, TheGemsAreSetOnlyToANumberThatIsNotNegative) {
    startWithTheDebugButton();
    player.tap("genericDebugButton");
    player.until("GenericDebugMenu");
    player.wait(1);  // Until it has dropped in, as a box that moves away under the finger takes no tap.
    player.tap("amountEditBox");
    player.type("-5\n");
    player.tap("Set gems");
    EXPECT_EQ(player.gems(), 100);

    player.tap("amountEditBox");
    // The refused "-5" is still in the box, so two backspaces clear it before 40 is typed.
    player.type("\b\b40\n");
    player.tap("Set gems");
    EXPECT_EQ(player.gems(), 40);
    // Exactly one request, for 40: the refused number never reached the server either.
    EXPECT_THAT(sent(RequestType::DebugGemsAmountChanged), ElementsAre(HasField("gems", 40)));
}

TEST_F(DebugMenus, ResettingTheSaveWipesTheDeviceAndLoadsAgain) {
    startWithTheDebugButton();
    // Set to true first, so that finding it false after the reload proves the save was wiped. The
    // flag block lives on through the reload and records the reset.
    UIGameState::get().trendingProfilesTutorialShown = true;
    player.tap("genericDebugButton");
    player.tap("Reset save");
    player.untilGameStarts();
    EXPECT_TRUE(flags().saveGameReset);
    EXPECT_FALSE(UIGameState::get().trendingProfilesTutorialShown) << "the device's UI save is gone";
}

TEST_F(DebugMenus, AnInterstitialThatIsNotThereIsSaidSo) {
    startWithTheDebugButton();
    player.tap("genericDebugButton");
    player.tap("Show interstitial");
    player.until("Interstitial not Available");
    player.tap("OK");
}

TEST_F(DebugMenus, TheFanGiftScreensOfferTheirMenuWhichSetsACountOfGifts) {
    startWithTheDebugButton();
    HudLayer::get().showMenu(FanGiftsWalletMenu::create("Debug", /*withFooter=*/true), Show::AtOnce);
    player.until("FanGiftsWalletMenu");
    player.tap("contextualDebugButton");
    player.until("FanGiftDebugMenu");
    player.wait(1);
    screenshot("debug_fan_gifts_menu");

    // The amount reads 0 after a reduction and not a negative number. From there two increases for
    // Image give the 2 that is saved.
    player.tap("reduceButton");
    EXPECT_EQ(player.textOf("giftPointsAmount"), "0");
    player.tap("freeImageButton");
    EXPECT_EQ(player.textOf("giftTypeLabel"), "Image");
    player.tap("increaseButton");
    player.tap("increaseButton");
    player.tap("Save");
    EXPECT_EQ(PlayerState::get().getGiftCountByType(RewardType::Image), 2);
    // The request carries the gift type as a number, which is 5 for Image.
    EXPECT_THAT(sent(RequestType::DebugGiftAmountChanged),
                ElementsAre(testing::AllOf(HasField("amount", 2), HasField("type", 5))));

    player.tap("freeVideoFragmentButton");
    EXPECT_EQ(player.textOf("giftTypeLabel"), "Video Fragment");
}

using DebugFanGifts = MiniGamesTest;

TEST_F(DebugFanGifts, TheMenuOfARunningGameOpensInFrontOfItsCards) {
    phone.developerBuild = true;
    start(miniGamesPlayer().with([] {
        // Marks the fan gifts as started and as already opened by themselves once, so that the
        // test enters the game on its own terms.
        PlayerState::get().fanGiftsStarted = true;
        UIGameState::get().didFanGiftsAutomaticOpen = true;
    }));
    enterTheFanGiftsGame();
    player.tap("contextualDebugButton");
    player.until("FanGiftDebugMenu");
    player.wait(1);
    screenshot("debug_fan_gifts_menu_over_the_game");
    EXPECT_FALSE(player.sees("contextualDebugButton")) << "the button steps aside while its menu is open";
    player.tap("increaseButton");
    EXPECT_EQ(player.textOf("giftPointsAmount"), "1");
    player.tap("closeButton");
    player.untilGone("FanGiftDebugMenu");
    // Closing the menu has to bring back both the cards beneath it and the button that had stepped
    // aside.
    EXPECT_TRUE(player.sees("cardButton_0"));
    EXPECT_TRUE(player.sees("contextualDebugButton"));
}

using DebugNotes = ChatTest;

TEST_F(DebugNotes, TheStorysMenuFlipsTheNoteFlagsAndSetsANote) {
    phone.developerBuild = true;
    start(chattingWithSam());
    openChat();
    player.tap("contextualDebugButton");
    player.tap("Show note saved");
    // The tap changes three things together: the flag, the label, which now offers the opposite,
    // and the button's selected look.
    EXPECT_TRUE(DebugSettings::get()->noteSavedShown);
    EXPECT_TRUE(player.sees("Hide note saved"));
    EXPECT_TRUE(player.node<MenuItem>("noteSavedButton").isSelected());
    player.wait(1);
    screenshot("debug_conversation_menu");
    EXPECT_GE(player.node("setButton").getWorldBoundingBox().minX() -
                  player.node("lovePointsPlusLevelButton").getWorldBoundingBox().maxX(),
              QELLayer::scaled(12));

    player.tap("Modify a note");
    player.until("DebugModifyNotePopup");
    player.wait(1);
    screenshot("debug_modify_note");
    player.tap("noteNameEditBox");
    player.type("metAtTheCafe\n");
    player.tap("noteValueEditBox");
    player.type("yes\n");
    player.tap("Save");
    // The note is looked up in Sam's own state; at() throws if Save did not store it under the
    // typed name.
    EXPECT_EQ(NPCState::get(kSam)->notes.at("metAtTheCafe"), "yes");
}

class DebugMenusOnAShortPhone : public DebugMenus {
protected:
    DebugMenusOnAShortPhone() : DebugMenus(Size(750, 1334)) {}
};

TEST_F(DebugMenusOnAShortPhone, BothMenusFit) {
    startWithTheDebugButton();
    player.tap("genericDebugButton");
    player.until("GenericDebugMenu");
    player.wait(1);
    screenshot("debug_generic_menu_short");
    // The screen is 1334 high with y counting upwards, so the menu fits if its lowest button stays
    // at 0 or above and its close button ends at 1334 or below.
    EXPECT_GE(player.node("speedFastestButton").getWorldBoundingBox().minY(), 0);
    EXPECT_LE(player.node("closeButton").getWorldBoundingBox().maxY(), 1334);
    player.tap("closeButton");
    player.untilGone("GenericDebugMenu");

    HudLayer::get().showMenu(FanGiftsWalletMenu::create("Debug", /*withFooter=*/true), Show::AtOnce);
    player.tap("contextualDebugButton");
    player.until("FanGiftDebugMenu");
    player.wait(1);
    screenshot("debug_fan_gifts_menu_short");
    EXPECT_GE(player.node("freeOutfitDateFragmentButton").getWorldBoundingBox().minY(), 0);
}

/// The way of a developer's build among random play's openings, and on through the tabs, on each phone.
class DebugButtonOnEachPhone : public GameTest, public testing::WithParamInterface<Size> {
protected:
    DebugButtonOnEachPhone() : GameTest(GetParam()) {}

    /// Where the button shows, it lies over nothing else that takes a tap.
    void expectTheButtonToCoverNothing(const std::string& step) {
        const host::Screen screen;
        const std::vector<host::Screen::Sighting> inSight = screen.all();
        // Finds the button by its type and not by its name. Screens without one pass at once,
        // which is why the test ends by checking that the button was really there.
        const auto sighted = std::ranges::find_if(
            inSight, [](const host::Screen::Sighting& seen) { return dynamic_cast<DebugHudButton*>(seen.node); });
        if (sighted == inSight.end()) return;
        const Node* button = sighted->node;
        const Rect place = button->getWorldBoundingBox();
        for (const host::Screen::Sighting& seen : screen.tappable()) {
            // Climbs from the tappable node towards the root. Meeting the button on the way means
            // that the node is the button or a part of it, which may of course overlap it; running
            // out of parents means it is something else.
            const Node* part = seen.node;
            while (part && part != button) part = part->getParent();
            if (part) continue;
            EXPECT_FALSE(seen.node->getWorldBoundingBox().intersects(place))
                << "after \"" << step << "\" it covers " << seen.node->getName() << " "
                << host::Screen::textOf(*seen.node);
        }
    }
};

// Names the cases by their index, giving Tall for the first and Short for the second. GoogleTest
// wants the names to be unique, so a further size needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Phones, DebugButtonOnEachPhone, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(DebugButtonOnEachPhone, CoversNothingThatCanBeTappedOnTheScreensThatHaveADebugMenu) {
    // Looks the opening up by its name, so renaming it in the list stops the test at the check
    // below.
    const auto opening = std::ranges::find(kOpenings, std::string_view("a developer's build"), &Opening::name);
    ASSERT_NE(opening, kOpenings.end());
    // The opening's phone and clock are set before the start, so that its save is loaded under the
    // conditions it was written for.
    opening->setUpPhone(phone);
    player.clock().setWallTime(opening->clock);
    start(host::sampleSaves().at(opening->save));
    std::ostringstream printed;
    const host::Script script = player.script(printed);
    // After the way, Sam's chat with a gift and its choices, and the tabs.
    std::istringstream way(opening->way +
                           "tap closeButton\nwait 1\ntap That's a very literate elbow.\nwait 3\n"
                           "tap Tap to open your gift\nuntil Tap anywhere to collect\ntap Tap anywhere to collect\n"
                           "wait 2\ntap backButton\nuntil They remember you\ntap Skip\nwait 1\ntap Games\nwait 1\n"
                           "tap Shop\nwait 1\ntap Match\nwait 1\ntap TrendingTab\nwait 1\n");
    // The overlap is checked after each line, waits included, so screens passed through on the way
    // count as much as the last one.
    for (std::string step; std::getline(way, step);) {
        script.runLine(step);
        expectTheButtonToCoverNothing(step);
    }
    // Guards against an empty pass: had the button never shown, the checks above would all have
    // returned early.
    EXPECT_TRUE(player.sees("genericDebugButton"));
}

}  // namespace
