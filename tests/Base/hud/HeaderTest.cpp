/*
 * Checks that the header shows the buttons, title and gem balance that the topmost screen asks
 * for. Tests put blank screens with chosen header settings on the HUD, or change the state
 * controller directly, and then look at named nodes. Many changes are animated, so a test either
 * lets everything settle first or waits a set time to catch a state halfway.
 */
#include "Base/hud/header/HudHeader.h"
#include "Base/hud/header/HudHeaderStateController.h"
#include "engine/scene/MenuItem.h"
#include "shell/state/PlayerState.h"
#include "tests/support/HudTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Header : public HudTest {
protected:
    static HudHeader& header() { return HudHeader::get(); }

    /// What is in sight once everything has come to rest.
    std::vector<std::string> shown() {
        settle();
        std::vector<std::string> names;
        // Names are collected in this fixed order, whatever their place on the screen, so
        // expectations must list them in the same order.
        for (const char* name :
             {"playerProfileButton", "backButton", "exitButton", "SpriteTitleHeader", "gems_label"}) {
            if (player.sees(name)) names.emplace_back(name);
        }
        return names;
    }

    static int backButtonOpacity() { return header().node("backButton").getOpacity(); }
};

TEST_F(Header, FollowsTheScreenOnTop) {
    // The pointer keeps the tab alive, so its counter can still be read after other screens have
    // come and gone.
    const AutoManagedPtr<BlankScreen> tab = BlankScreen::create(ReturnButtonType::PlayerProfile);
    hud().showTab(tab);
    EXPECT_THAT(shown(), ElementsAre("playerProfileButton"));

    BlankScreen* settings = BlankScreen::create(ReturnButtonType::Back);
    settings->centre = HeaderMenuState::Achievements;
    settings->right = HeaderRightState::ShowGems;
    hud().showMenu(settings, Show::AtOnce);
    EXPECT_THAT(shown(), ElementsAre("backButton", "SpriteTitleHeader", "gems_label"));
    EXPECT_GT(header().getCurrentHeaderHeight(), 0);
    screenshot("header_with_title");

    BlankScreen* popup = BlankScreen::create(ReturnButtonType::Exit);
    hud().showPopup(popup, Show::AtOnce);
    // The popup asks for neither title nor gems, so those of the menu below give way until it
    // closes.
    EXPECT_THAT(shown(), ElementsAre("exitButton"));
    EXPECT_EQ(header().getCurrentHeaderHeight(), 0);

    player.tap("exitButton");
    EXPECT_THAT(shown(), ElementsAre("backButton", "SpriteTitleHeader", "gems_label"));
    player.tap("backButton");
    EXPECT_THAT(shown(), ElementsAre("playerProfileButton"));
    // Closing the popup uncovered the settings, not the tab, so the tab has come back on top just
    // once.
    EXPECT_EQ(tab->timesBackOnTop, 1);

    tab->exitMenu();
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Header, KeepsItsCentreWhileTheStateStaysTheSame) {
    auto& states = HudHeaderStateController::get();
    states.setMenuState(HeaderMenuState::Settings);
    // Holding the old title keeps its memory in use. Otherwise a new title could get the same
    // address and the last comparison would mean nothing.
    const AutoManagedPtr<Node> title = header().getHeaderNode();

    states.setMenuState(HeaderMenuState::Settings);
    EXPECT_EQ(header().getHeaderNode(), title.get());
    states.setMenuState(HeaderMenuState::Wallet);
    EXPECT_NE(header().getHeaderNode(), title.get());
    // The old title must be taken out when the new one goes in, not left beneath it.
    EXPECT_EQ(header().getHeaderCenter().getChildrenCount(), 1);
}

TEST_F(Header, TakesNoTapsWhileItsButtonGrows) {
    const AutoManagedPtr<BlankScreen> menu = BlankScreen::create(ReturnButtonType::Exit);
    hud().showMenu(menu, Show::AtOnce);
    // The exit button is still growing at this moment, so the tap must not close the menu.
    player.wait(0.4);
    player.tapOver("exitButton");
    EXPECT_TRUE(menu->isRunning());

    settle();
    player.tapOver("exitButton");
    EXPECT_FALSE(menu->isRunning());
}

TEST_F(Header, ShowsTheBalanceAndComesBackAtOnceFromAHalfDoneFade) {
    header().showGems(false);
    PlayerState::get().setPlayerGems(12345);
    EXPECT_EQ(player.textOf("gems_label"), "12345");

    header().hideGems(true, 0.5f);
    // The button stops taking taps at once, although the fade itself waits for the delay of 0.5
    // seconds.
    EXPECT_FALSE(header().node<MenuItem>("gemsButton").isEnabled());
    player.wait(0.45);
    EXPECT_EQ(header().getGemsNode().getOpacity(), 255);
    player.wait(0.2);
    EXPECT_LT(header().getGemsNode().getOpacity(), 255);

    header().showGems(true);
    EXPECT_EQ(header().getGemsNode().getOpacity(), 255);
    // The list is read after everything has settled, so a leftover of the interrupted fade would
    // show up here as a missing label.
    EXPECT_THAT(shown(), ElementsAre("gems_label"));
}

TEST_F(Header, TheAvatarWearsABadgeWhileATraitIsUnseen) {
    hud().showTab(BlankScreen::create(ReturnButtonType::PlayerProfile));
    // Both values run on the same header, so the second round proves that an existing badge is
    // taken away again.
    for (const bool unseen : {true, false}) {
        PlayerState::get().unseenTraits = unseen ? std::set{1} : std::set<int>{};
        postNotification("playerProfileMenuNotificatorUpdated");
        settle();
        EXPECT_EQ(player.sees("playerProfileNotificator"), unseen);
    }
}

TEST_F(Header, TheBackButtonDimsAfterATapAndVanishesUnderAHint) {
    hud().showMenu(BlankScreen::create(ReturnButtonType::Back), Show::AtOnce);
    HudHeaderStateController::get().onHudHeaderTapped();
    player.wait(4.5);
    EXPECT_EQ(backButtonOpacity(), 255);
    // The dimming falls between 4.5 and 6.5 seconds after the tap.
    player.wait(2);
    EXPECT_EQ(backButtonOpacity(), 127);

    postNotification("hintBubbleShown");
    HudHeaderStateController::get().onHudHeaderTapped();
    player.wait(1.5);
    // The tap brought the button back from 127 to full opacity. Under a hint it then shrinks to
    // nothing within 3.5 seconds.
    EXPECT_EQ(backButtonOpacity(), 255);
    player.wait(2);
    EXPECT_EQ(header().node("backButton").getScale(), 0);
}

TEST_F(Header, InAClosetTheBackButtonReturnsTenSecondsAfterTheLastTap) {
    hud().showMenu(BlankScreen::create(ReturnButtonType::Back), Show::AtOnce);
    postNotification("closetEnter");
    player.wait(8);
    postNotification("tapInClosetMenu");
    // That makes 16 seconds since entering but 8 since the tap, so the button is still away
    // because the tap restarted the wait.
    player.wait(8);
    EXPECT_FALSE(player.sees("backButton"));

    player.wait(3);
    settle();
    EXPECT_TRUE(player.sees("backButton"));
    EXPECT_EQ(backButtonOpacity(), 127);
}

}  // namespace
