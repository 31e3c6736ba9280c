/*
 * Walks through both forms of the player's profile, the classic page and the side panel, and
 * checks how each opens, leads to other pages and comes back. The flag given to alex() picks the
 * form before the game starts, and openProfile() then reaches it from the header. After a page
 * closes, the classic profile is the top menu again, whereas the panel leaves before its page
 * shows and returns afterwards. One test skips the screens and calls lookChanged() directly, then
 * compares the player's state and the picture file.
 */
#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/QELLayer.h"
#include "avatar/looks/PlayerLook.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/core/FileUtils.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "tests/settings/profile/ProfileTest.h"

using namespace engine;

namespace {

class PlayerProfile : public ProfileTest {
protected:
    using ProfileTest::ProfileTest;

    static SamplePlayer alex(bool reworked) {
        // The parameter hides the inherited function of the same name, so the call has to be
        // qualified.
        return holding({kOwen, kPriya}).with(PlayerProfile::reworked(reworked)).with([] {
            PlayerState::get().playerName = "Alex";
        });
    }
    static MenuType top() { return HudLayer::get().getTopMenuType(); }
};

TEST_F(PlayerProfile, TheClassicProfileOpensFromTheHeaderAndItsPagesReturnToIt) {
    start(alex(false).with([] { PlayerState::get().unseenTraits = {620}; }));
    openProfile("PlayerProfileMenu");
    screenshot("player_profile");
    EXPECT_TRUE(player.sees("Alex"));
    EXPECT_TRUE(player.sees("traitsBtnNotificator"));
    EXPECT_FALSE(player.sees("achievementsBtnNotificator"));
    // The wallet is not hers yet, so the two other tiles of its row stand in the middle.
    EXPECT_FALSE(player.sees("walletBtn"));
    const Node& traits = player.node<Node>("traitsBtn");
    const Node& settings = player.node<Node>("settingsBtn");
    // Two tiles placed evenly about the middle have positions that add up to the row's width: in a
    // row 600 wide, 200 and 400 make 600.
    EXPECT_NEAR(traits.getPositionX() + settings.getPositionX(), traits.getParent()->getContentSize().width, 1);

    player.tap("Achievements");
    player.until("AchievementsMenu");
    player.wait(1);
    player.tap("backButton");
    player.untilGone("AchievementsMenu");
    player.wait(1);
    EXPECT_EQ(top(), MenuType::PlayerProfileMenu);

    PlayerState::get().unseenTraits.clear();
    // The test changes the state directly, so this notification is what tells the open menu to
    // look at it again.
    postNotification("playerProfileMenuNotificatorUpdated");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("traitsBtnNotificator"));
}

TEST_F(PlayerProfile, TheSidePanelOpensItsPageOnceItHasGoneAndComesBackAfterIt) {
    start(alex(true));
    openProfile("PlayerProfileMenuSide");
    screenshot("player_profile_side");
    EXPECT_TRUE(player.sees("Alex"));

    player.tap("Achievements");
    player.until("AchievementsMenu");
    player.wait(1);
    EXPECT_FALSE(player.sees("PlayerProfileMenuSide"));
    screenshot("player_profile_side_achievements");
    EXPECT_LT(player.placeOf("Your achievements").y, 0.16f) << "the list starts under the header, as with a footer";

    player.tap("backButton");
    player.untilGone("AchievementsMenu");
    // Nothing taps the header here: the panel has to return by itself once the page is gone.
    player.until("PlayerProfileMenuSide");

    player.wait(1);
    player.tap("settingsButton");
    player.until("SettingsMenu");
    EXPECT_FALSE(player.sees("PlayerProfileMenuSide"));
    player.tap("backButton");
    player.untilGone("SettingsMenu");
    player.until("PlayerProfileMenuSide");
    player.wait(1);

    player.tapAt({0.1f, 0.5f});  // Beside the panel: it leaves, and opens nothing.
    player.untilGone("PlayerProfileMenuSide");
    player.wait(1);
    // The second look, after a pause, makes sure that neither the panel nor the page opened
    // earlier from it comes back late.
    EXPECT_FALSE(player.sees("PlayerProfileMenuSide"));
    EXPECT_FALSE(player.sees("AchievementsMenu"));
}

TEST_F(PlayerProfile, TheSidePanelsButtonsBounceOneAfterAnotherAndComeBackToTheirOwnScale) {
    start(alex(true));
    // openProfile() would not do here, as its closing wait of one second would run past the start
    // of the bounces.
    player.tap("playerProfileButton");
    player.until("PlayerProfileMenuSide");

    // The bounces wait 0.3 s after the panel opens, so the buttons are still at rest here.
    struct Button {
        const Node* node;
        // The scale at rest, which need not be 1 or the same for all buttons; the swell is
        // measured as a ratio to it.
        Vec2 scale;
        float peak = 0;
        int peakFrame = 0;
    };
    std::vector<Button> buttons;
    const auto add = [&](const Node& button) {
        buttons.push_back({&button, {button.getScaleX(), button.getScaleY()}});
    };
    // The order of this list is the order in which the buttons are expected to bounce, with the
    // settings button last.
    for (const Node* button : player.node<Node>("btnMenu").getChildren()) add(*button);
    add(player.node<Node>("settingsButton"));
    ASSERT_EQ(buttons.size(), 7u);

    // Ninety frames are 1.5 s. The seventh button starts about 0.3 + 6 × 0.05 = 0.6 s after the
    // opening, near frame 36, which leaves time for it to settle before the final scales are
    // compared.
    for (int frame = 1; frame <= 90; ++frame) {
        player.step();
        for (Button& button : buttons) {
            const float swell = button.node->getScaleX() / button.scale.x;
            EXPECT_NEAR(button.node->getScaleY() / button.scale.y, swell, 1e-3f) << frame;
            // Being strictly greater, the comparison keeps the first frame at which the highest
            // swell is reached.
            if (swell > button.peak) {
                button.peak = swell;
                button.peakFrame = frame;
            }
        }
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Button& button = buttons[index];
        EXPECT_FLOAT_EQ(button.node->getScaleX(), button.scale.x) << index;
        EXPECT_FLOAT_EQ(button.node->getScaleY(), button.scale.y) << index;
        EXPECT_NEAR(button.peak, 1.1f, 0.01f) << index;
        // A frame is a sixtieth of a second, and each button bounces 0.05 s after the one before.
        if (index > 0) {
            // 0.05 s at 60 frames a second make 3 frames; the tolerance of one allows for a peak
            // that falls between two frames.
            EXPECT_NEAR(button.peakFrame - buttons[index - 1].peakFrame, 3, 1) << index;
        }
    }
}

TEST_F(PlayerProfile, ALookThatIsAlreadyWornStoresNothingAndANewOneIsRenderedAndStored) {
    start(alex(false));
    PlayerState& state = PlayerState::get();
    const std::string picture = FileUtils::get().getWritablePath().append(AvatarCreator::kCurrentLookFile);
    // Any picture from before is removed, so a file found later can only come from a look rendered
    // in this test.
    AvatarCreator::deletePlayerImages();
    const int outfit = state.outfitProfileId;

    Model& same = *Model::create(*state.currentPlayerLook);
    // The outfit id differs although the look does not, which shows that the comparison of looks
    // decides: with an equal look even the new id is not stored.
    PlayerProfileController::lookChanged(same, state.skinProfileId, state.hairstyleProfileId, outfit + 1,
                                         state.backgroundProfileId);
    EXPECT_EQ(state.outfitProfileId, outfit);
    EXPECT_FALSE(FileUtils::get().isFileExist(picture));

    // Work on a copy, or taking off a garment would change the worn look as well and the two would
    // still be equal.
    PlayerLook& other = *state.currentPlayerLook->copy();
    // Erasing the first element of an empty list is undefined, so the test stops here if nothing
    // is worn.
    ASSERT_FALSE(other.clothes.empty());
    other.clothes.erase(other.clothes.begin());
    Model& dressed = *Model::create(other);
    PlayerProfileController::lookChanged(dressed, state.skinProfileId, state.hairstyleProfileId, outfit + 1,
                                         state.backgroundProfileId);
    EXPECT_EQ(state.outfitProfileId, outfit + 1);
    EXPECT_TRUE(state.currentPlayerLook->isEqual(other));
    // The state has changed by the time the call returns, but the picture is given a second to be
    // written.
    player.wait(1);
    EXPECT_TRUE(FileUtils::get().isFileExist(picture));
}

class PlayerProfileOnAShortPhone : public PlayerProfile {
protected:
    PlayerProfileOnAShortPhone() : PlayerProfile(Size(750, 1334)) {}
};

TEST_F(PlayerProfileOnAShortPhone, BothProfilesFit) {
    start(alex(false));
    openProfile("PlayerProfileMenu");
    screenshot("player_profile_short");
    player.tap("backButton");
    player.untilGone("PlayerProfileMenu");

    // The game is already running, so the flag is set on the controller itself rather than through
    // the parameters, and the next opening follows it.
    PlayerProfileController::get().playerProfileMenuReworkEnabled = true;
    openProfile("PlayerProfileMenuSide");
    screenshot("player_profile_side_short");
}

}  // namespace
