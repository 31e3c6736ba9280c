/*
 * Walks through Sam's profile in the running game: the gallery tabs, the photo viewer, purchases,
 * the collection reward, bonus scenes, unmatching and resetting. Tests start through startOwning,
 * which decides what is already bought, and most then open the profile directly with openProfile.
 * Results are read from the screen, the gems, Sam's state and the requests sent. Positions given
 * to tapAt and drag are fractions of the screen, so they depend on the layout.
 */
#include "Base/hud/HudLayer.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "npcs/profile/NPCProfileMenuFull.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "shell/state/SessionState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kSam = 1001;
// The three photos that the gallery counts as "1/3" to "3/3", then a video, a voice message and an
// aspiration. They have to exist in the content the game runs with.
constexpr int kLoaf = 50001, kRooftop = 50002, kPark = 50003, kClip = 51001, kVoice = 52001, kBakery = 53001;

class NPCGallery : public GameTest {
protected:
    using GameTest::GameTest;

    // Looks the state up at every call, so it stays right after a restart. The result is
    // dereferenced unchecked, so Sam must be matched when this is called.
    static NPCState& sam() { return *NPCState::get(kSam); }

    /// Starts as Sam's match, who has been shown a voice message and an aspiration.
    void startOwning(std::vector<int> bought) {
        // The list is captured by value because the change runs as part of the start. Discovery
        // comes before buying, so an item in both lists ends up bought.
        start(returningPlayer().matchedWith("Sam").with([bought] {
            for (const int id : {kVoice, kBakery}) sam().addToDiscoveredCollectibles(id, /*skipDiscovered=*/false);
            for (const int id : bought) sam().addToBoughtCollectibles(id);
        }));
    }

    // Shows the menu without going through the chat list and without its entrance, then gives the
    // page a second to settle.
    void openProfile(GalleryTab tab = GalleryTab::Photos) {
        HudLayer::get().showMenu(NPCProfileMenuFull::create(*sam().npcProfile, tab, MenuOpenCause::Direct),
                                 Show::AtOnce);
        player.until("NPCProfileMenuFull");
        player.wait(1);
    }

    // The target may be a text or the name of a menu or node, and may hold a * as a wildcard. The
    // 0.8 s after it appears let movement end before the picture.
    void expectToSee(std::string_view target, const std::string& picture) {
        player.until(target);
        player.wait(0.8);
        screenshot("gallery_" + picture);
    }

    // Hides the base class's function of the same name, so these tests can name a request by its
    // number.
    auto sent(int requestType) { return GameTest::sent(static_cast<RequestType>(requestType)); }
};

class NPCGalleryOnASmallPhone : public NPCGallery {
protected:
    NPCGalleryOnASmallPhone() : NPCGallery({750, 1334}) {}
};

TEST_F(NPCGalleryOnASmallPhone, EveryTabOpensAndWhatStayedInViewIsReported) {
    startOwning({kLoaf});
    openProfile();
    expectToSee("1/3", "photos");
    player.wait(3);
    // Each love points icon comes with four little hearts. After three seconds of swaying, a heart
    // missing from the count has left the list.
    EXPECT_EQ(player.count("heartIcon_*"), 4 * player.count("lovePointsIcon"))
        << "The little hearts over the top row, as they sway, stay inside the list";

    // The photos are tab_0, which is open already, so the table begins at tab_1 and pairs each
    // button with the title its page shows.
    const std::pair<const char*, const char*> tabs[] = {{"tab_1", "VIDEOS"},       {"tab_2", "AUDIOS"},
                                                        {"tab_3", "ASPIRATIONS"},  {"tab_4", "PERSONAL INFO"},
                                                        {"tab_5", "BONUS SCENES"}, {"tab_6", "DATES"}};
    for (const auto& [button, title] : tabs) {
        player.tap(button);
        expectToSee(title, button);
        player.wait(2);
    }
    // Both were discovered but unseen at the start. Keeping their tabs open for nearly three
    // seconds is what marks them as seen.
    EXPECT_TRUE(sam().isCollectibleSeen(kVoice));
    EXPECT_TRUE(sam().isCollectibleSeen(kBakery));
    EXPECT_THAT(sent(1261), testing::Not(IsEmpty()));

    player.tap("datePin_0");
    expectToSee("Dinner on the roof", "date");
    player.tapAt({0.5f, 0.3f});
    player.untilGone("NPCDateInfoMenu");
    player.tap("tab_0");
    player.back();
    player.untilGone("NPCProfileMenuFull");
}

// Sam starts with two of the three photos, so the reward button only explains what is missing and
// the gems stay at 100. The third photo is added straight to the state, which costs nothing, so
// the later 110 are the reward of 10 alone.
TEST_F(NPCGallery, TheCollectionRewardIsPaidOnceAndOnlyWhenComplete) {
    startOwning({kLoaf, kRooftop});
    openProfile();
    player.tap("inactiveRewardButton");
    expectToSee("Unlock all photos to win", "reward_incomplete");
    restart();
    EXPECT_EQ(player.gems(), 100);

    sam().addToBoughtCollectibles(kPark);
    openProfile();
    player.tap("activeRewardButton");
    expectToSee("Photos reward", "reward");
    player.tap("collectButton");
    player.until("AnimatedGift");
    player.wait(5);
    // The first tap opens the gift; this one, once the animation has played, takes the reward and
    // closes the menu.
    player.tap("collectButton");
    player.untilGone("CollectibleRewardMenu");
    EXPECT_EQ(player.gems(), 110);
    EXPECT_FALSE(player.sees("activeRewardButton"));
    EXPECT_THAT(sent(1245), SizeIs(1));

    // The second restart shows that the collected mark was saved: no second payment and no active
    // button.
    restart();
    openProfile();
    EXPECT_EQ(player.gems(), 110);
    EXPECT_FALSE(player.sees("activeRewardButton"));
}

TEST_F(NPCGallery, TheViewerPagesOnALongDragAndStopsAtTheEnds) {
    startOwning({kLoaf});
    openProfile();
    player.tapAt({0.18f, 0.47f});  // The first photo.
    expectToSee("OpenPhotoMenu", "viewer");
    // The first drag asks for a page before the first photo and stays there. The second covers 0.4
    // of the width and is too short to turn a page; the third covers 0.8 and turns it. That is why
    // exactly two views are reported, the owned first photo and the unowned second one.
    for (const auto& [from, to] : {std::pair{0.1f, 0.9f}, {0.7f, 0.3f}, {0.9f, 0.1f}}) {
        player.drag({from, 0.5f}, {to, 0.5f});
        player.wait(0.5);
    }
    screenshot("gallery_viewer_for_sale");
    EXPECT_THAT(sent(1301), ElementsAre(HasField("category", "Owned"), HasField("category", "Unowned")));

    // Tapping the photo that is for sale buys it, for 25 of the 100 gems.
    player.tapAt({0.5f, 0.5f});
    player.wait(1);
    EXPECT_EQ(player.gems(), 75);
    EXPECT_TRUE(sam().isCollectibleBought(kRooftop));

    player.tapAt({0.5f, 0.92f});
    player.untilGone("OpenPhotoMenu");
    EXPECT_TRUE(player.sees("2/3"));
}

TEST_F(NPCGallery, APhotoAndAnAspirationAreBoughtFromTheirCells) {
    // With the other two owned, the loaf photo is the only one left with a buy button. It costs 20
    // of the 100 gems and brings love points too.
    startOwning({kRooftop, kPark});
    openProfile();
    screenshot("gallery_for_sale");
    player.tap("buyButton");
    expectToSee("3/3", "bought");
    EXPECT_EQ(player.gems(), 80);
    EXPECT_THAT(sent(1211), SizeIs(1));
    EXPECT_GT(sam().lovePoints, 0);

    player.tap("tab_3");
    player.tap("aspirationImage");
    expectToSee("Unlock Aspiration?", "aspiration_offer");
    player.tap("UNLOCK*");
    expectToSee("AspirationRewardMenu", "aspiration_won");
    expectToSee("AspirationRewardPopup", "aspiration_popup");
    player.tapAt({0.5f, 0.92f});
    player.untilGone("AspirationRewardPopup");
    EXPECT_TRUE(sam().isCollectibleBought(kBakery));
}

// The only test here that reaches the profile by way of the chat list, where Sam must be gone
// after the unmatching.
TEST_F(NPCGallery, TheChatListOpensTheProfileWhereSamCanBeUnmatched) {
    startOwning({});
    player.tap("Chats");
    player.tap("avatar*");
    player.tap("unmatchButton");
    expectToSee("Are you sure?", "unmatch");
    player.tap("UNMATCH");
    player.untilGone("NPCProfileMenuFull");
    EXPECT_THAT(sent(1224), SizeIs(1));
    EXPECT_FALSE(player.sees("Sam*"));
}

TEST_F(NPCGallery, AVoiceMessageAndAClipPlayToTheirEnds) {
    startOwning({kVoice, kClip});
    openProfile(GalleryTab::Audios);
    player.tap("audiovaweBack");
    expectToSee("Morning.*", "voice");
    EXPECT_TRUE(player.sees("stopBtn"));
    // The play button returns when the message has run out, so the test waits for that and not for
    // a fixed time. The clip below is followed the same way, by its pause button disappearing.
    player.until("playBtn");
    player.tapAt({0.5f, 0.95f});

    player.tap("tab_1");
    player.tap("playButton");
    expectToSee("pauseButton", "clip");
    player.untilGone("pauseButton");
    player.back();
    player.untilGone("NPCSpineFullScreen");
    EXPECT_THAT(sent(1301), ElementsAre(HasField("name", "Audio"), HasField("name", "Video")));
}

TEST_F(NPCGallery, ResettingStartsTheMatchOver) {
    startOwning({});
    openProfile();
    player.tap("resetButton");
    expectToSee("Start over?", "reset");
    player.tap("RESET");
    player.untilGone("NPCProfileMenuFull");
    EXPECT_THAT(sent(1283), SizeIs(1));
    // Either sign of a new match will do. On a failure the description of the screen tells what
    // was shown instead.
    EXPECT_TRUE(player.sees("*MatchPopup*") || player.sees("Chat now")) << player.describe();
}

TEST_F(NPCGallery, ABonusSceneSaysWhatItTakesAndOffersARepeatOnceFinished) {
    startOwning({});
    openProfile(GalleryTab::BonusScenes);
    player.tap("tooltipButton");
    expectToSee("*Friends*", "bonus_locked");

    const BonusSceneParameters& scene = sam().npcProfile->bonusScenes.front();
    // Asks the controller anew at each call, so every expectation sees the change made to Sam just
    // before it. Reaching level index 1 is not enough while Sam is online; only going offline
    // makes the scene available.
    const auto status = [&] { return BonusScenesController::get().getBonusSceneStatus(scene, &sam()); };
    sam().intimacyLevelIndex = 1;
    EXPECT_EQ(status(), BonusSceneStatus::NPCOnline);
    sam().onlineStatus = false;
    EXPECT_EQ(status(), BonusSceneStatus::Available);

    sam().finishedBonusSceneIds.insert(scene.bonusSceneId);
    // Leaves the tab and returns, so that the page is shown again with the scene finished.
    player.tap("tab_0");
    player.tap("tab_5");
    expectToSee("Repeat", "bonus_finished");
    EXPECT_TRUE(player.sees("1/1"));
}

TEST_F(NPCGallery, AnEarlyPlayerIsToldOfBonusScenesOnce) {
    startOwning({});
    // Both conditions are set by hand: an early first install and a popup not yet shown. The first
    // call then marks it as shown, which silences the second.
    SessionState::get().firstInstallVersion = "1.13.5";
    BonusScenesUIState::get().oldUserBonusScenePopupShown = false;
    BonusScenesController::get().showOldUsersInformativePopup();
    expectToSee("New: Bonus Scenes", "bonus_info");
    player.tap("confirmButton");

    BonusScenesController::get().showOldUsersInformativePopup();
    player.wait(2);
    EXPECT_FALSE(player.sees("New: Bonus Scenes"));
}

}  // namespace
