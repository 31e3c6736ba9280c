/*
 * Drives the look book by taps, from the profile page to the buy popup, and checks the outcome in
 * the menu, the saved player state and the server's log. Putting an item on changes the selection
 * in the book; leaving settles it. If all that is worn is owned or free, the look is stored and
 * sent at once, otherwise a popup offers the unowned items and the book stays open behind it.
 * Tests first start a sample player, then open the book, and let time pass after taps so that
 * moves and requests are done before they look.
 */
#include "tests/avatar/LookBookTest.h"

#include <fmt/format.h>

#include "Base/hud/HudLayer.h"
#include "avatar/look_book/LookBookMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/pictures/AvatarCreator.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "engine/core/FileUtils.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::Not;

namespace {

// Sold in the look book of the sample content.
constexpr int kCopperBraids = 27113;  // 20 gems
// Together with the hairstyle above it makes the 50 gems of the purchase test: 20 + 30.
constexpr int kFairground = 30009;    // 30 gems
constexpr int kStarlight = 14003;     // 25 gems
constexpr int kSundayMarket = 14004;  // What a returning player wears, free.
constexpr int kGoldenHour = 14005;    // Free.

/// The look book, opened from the profile's look-book page.
class LookBook : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    // A hundred gems cover both unowned items used below, so the purchase goes through and leaves
    // a balance that can be checked.
    static SamplePlayer dresser() { return holding({kOwen, kPriya}).withGems(100); }

    // The leading colons pick the free function from the header. Without them the name would find
    // this method, which takes no argument.
    void openLookBook() { ::openLookBook(player); }
    // Looks the node up at each call instead of keeping a reference, which would dangle once the
    // book is closed.
    LookBookMenu& menu() { return player.node<LookBookMenu>("LookBookMenu"); }

    // Tab nodes are named after the enum's number, so renumbering ChangeAvatarType changes the
    // names that are tapped here.
    void openTab(ChangeAvatarType tab) {
        player.tap(fmt::format("tab_{}", static_cast<int>(tab)));
        player.wait(1);
    }
    // The assertions inside the shared function return from that function alone. After a failed
    // one the calling test still runs on, so the first failure reported is the one to look at.
    void wear(ChangeAvatarType tab, int id) { wearInLookBook(player, tab, id); }
    // Waits a fixed time rather than until the menu is gone, because with unowned items on, the
    // book stays open under the popup. Tests that expect it to close wait for that themselves.
    void leave() {
        player.tap("backButton");
        player.wait(2);
    }

    static std::string lookPicture() {
        return FileUtils::get().getWritablePath().append(AvatarCreator::kCurrentLookFile);
    }
    /// The types of the profile's requests, in the order that they reached the server.
    std::vector<RequestType> profileRequests() {
        // Requests leave some time after the tap. Reading the log earlier could miss them, and a
        // test that expects none would then pass for the wrong reason.
        player.wait(kUntilEventsAreSent);
        std::vector<RequestType> types;
        for (const auto& request : server.log()) {
            // Keeps just the purchase and the profile change, so that their order can be compared
            // without other traffic in between.
            if (request.type == RequestType::ChangePlayerProfile ||
                request.type == RequestType::LookBookPremiumItemsPurchased) {
                types.push_back(request.type);
            }
        }
        return types;
    }
};

TEST_F(LookBook, ListsEachTabsItemsWithTheWornOneSelected) {
    start(dresser());
    openLookBook();
    screenshot("look_book");
    // No tab has been tapped yet, so this is the tab on which the book opens.
    EXPECT_EQ(menu().getCurrentTab(), ChangeAvatarType::Outfit);
    EXPECT_EQ(menu().getSelectedId(ChangeAvatarType::Outfit), kSundayMarket);

    const std::vector<int>& outfits = menu().getOptions(ChangeAvatarType::Outfit);
    EXPECT_NE(std::ranges::find(outfits, kStarlight), outfits.end());
    // The worn outfit must be listed exactly once; a second cell with the same id would make the
    // selection ambiguous.
    EXPECT_EQ(std::ranges::count(outfits, kSundayMarket), 1);
    const std::vector<int>& hairstyles = menu().getOptions(ChangeAvatarType::Hairstyle);
    EXPECT_EQ(std::ranges::count(hairstyles, PlayerState::get().hairstyleProfileId), 1);
    // In this content the hairstyle and the background that cost gems close their lists, after
    // what the player can wear already.
    EXPECT_EQ(hairstyles.back(), kCopperBraids);
    EXPECT_EQ(menu().getOptions(ChangeAvatarType::Background).back(), kFairground);

    openTab(ChangeAvatarType::Hairstyle);
    screenshot("look_book_hair");
    EXPECT_TRUE(player.sees("Select Hair"));
    openTab(ChangeAvatarType::Background);
    screenshot("look_book_background");
}

TEST_F(LookBook, ACollectedPostcardIsABackgroundWithTheExperiencesLogo) {
    constexpr int kShellPostcard = 86101;
    // The postcard is collected, not bought, so it can be worn and kept without the popup.
    start(dresser().with([] { ActiveDatingExperienceStates::get().addCollectedPostcardBackground(kShellPostcard); }));
    openLookBook();
    wear(ChangeAvatarType::Background, kShellPostcard);
    screenshot("look_book_postcard");
    // Cells carry the item's id as their tag, which is how a single item is found in the grid.
    const Node* cell = menu().node("itemsNode").getChildByTag(kShellPostcard);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(player.sees("bottomTagHolder"));

    // Waiting for the menu to go also proves that no purchase was asked for, since the popup would
    // have kept the book open.
    leave();
    player.untilGone("LookBookMenu");
    EXPECT_EQ(PlayerState::get().backgroundProfileId, kShellPostcard);
}

TEST_F(LookBook, TheSidePanelComesBackOnceTheBookAndTheTraitsPageAreLeft) {
    start(dresser().with([] {
        // The flag turns on the reworked profile, shown as a side panel. The controller has to
        // import the parameters again to take up the changed map.
        Parameters::get().parameterMaps["parameters"]["playerProfileMenuReworkEnabled"] = true;
        PlayerProfileController::get().importParameters();
    }));
    // Both pages are visited in one session, so the second pass also shows that the first left the
    // panel and the header's button working. The trace names the page in a failure.
    for (const std::string_view page : {"LookBookMenu", "TraitsMenu"}) {
        SCOPED_TRACE(page);
        player.tap("playerProfileButton");
        player.until("PlayerProfileMenuSide");
        player.wait(1);
        player.tap(page == "LookBookMenu" ? "Look book" : "Traits");
        player.until(page);
        player.wait(1);
        EXPECT_FALSE(player.sees("PlayerProfileMenuSide"));
        player.tap("backButton");
        player.untilGone(page);
        player.until("PlayerProfileMenuSide");
        player.wait(1);
        // Positions are fractions of the screen. This tap near the left edge closes the panel, so
        // the next pass can begin at the header's button.
        player.tapAt({0.1f, 0.5f});
        player.untilGone("PlayerProfileMenuSide");
        player.wait(1);
    }
}

TEST_F(LookBook, LeavingInOwnedAndFreeThingsSendsTheLookAtOnceAndStoresIt) {
    start(dresser());
    openLookBook();
    wear(ChangeAvatarType::Outfit, kGoldenHour);
    leave();
    EXPECT_FALSE(player.sees("LookBookBuyPopup"));
    player.untilGone("LookBookMenu");

    EXPECT_EQ(PlayerState::get().outfitProfileId, kGoldenHour);
    // Nothing was bought, so both prices go out as "0". The clothes are part of the request, but
    // no traits are, as those are changed on another page.
    EXPECT_THAT(sent(RequestType::ChangePlayerProfile),
                ElementsAre(AllOf(HasField("sourceType", "Lookbook"), HasField("outfitProfileId", "14005"),
                                  HasField("outfitPrice", "0"), HasField("hairPrice", "0"), HasField("clothesDict"),
                                  Not(HasField("changedTraits")))));
    // Starting the app again shows that the outfit was saved and not just held in memory.
    restart();
    EXPECT_EQ(PlayerState::get().outfitProfileId, kGoldenHour);
}

TEST_F(LookBook, UnownedItemsAreSoldTogetherAsTheBookIsLeft) {
    start(dresser());
    openLookBook();
    wear(ChangeAvatarType::Hairstyle, kCopperBraids);
    wear(ChangeAvatarType::Background, kFairground);
    screenshot("look_book_unowned");
    // Removes the pictures drawn so far, so that the file looked for at the end must have been
    // made after this point.
    AvatarCreator::deletePlayerImages();

    leave();
    player.until("LookBookBuyPopup");
    player.wait(1);
    screenshot("look_book_buy_popup");
    // One thumbnail for the hairstyle and one for the background, with a single total: 20 + 30 =
    // 50.
    EXPECT_EQ(player.count("cellThumb"), 2);
    EXPECT_TRUE(player.sees("50"));
    EXPECT_EQ(menu().getBottomNodePosition(), BottomNodePosition::Hidden);

    player.tap("Buy all");
    player.untilGone("LookBookMenu");
    EXPECT_EQ(player.gems(), 50);
    // The purchase has to reach the server before the look that wears the bought items.
    EXPECT_THAT(profileRequests(),
                ElementsAre(RequestType::LookBookPremiumItemsPurchased, RequestType::ChangePlayerProfile));
    // Ids and costs are numbers in this request, while the profile change below carries them as
    // text.
    EXPECT_THAT(server.requests(RequestType::LookBookPremiumItemsPurchased),
                ElementsAre(AllOf(HasField("hairstyleId", kCopperBraids), HasField("backgroundId", kFairground),
                                  HasField("costGemsHairstyle", 20), HasField("costGemsBackground", 30))));
    EXPECT_THAT(server.requests(RequestType::ChangePlayerProfile),
                ElementsAre(AllOf(HasField("sourceType", "Lookbook"), HasField("hairPrice", "20"),
                                  HasField("backgroundPrice", "30"), HasField("hairstyleProfileId", "27113"))));
    EXPECT_TRUE(FileUtils::get().isFileExist(lookPicture()));

    restart();
    EXPECT_EQ(PlayerState::get().hairstyleProfileId, kCopperBraids);
    EXPECT_EQ(PlayerState::get().backgroundProfileId, kFairground);
    // Owning is stored apart from wearing: the hairstyle must count as bought, besides being the
    // one in use.
    EXPECT_TRUE(PlayerState::get().isLookBookBoughtItem(ChangeAvatarType::Hairstyle, kCopperBraids));
}

TEST_F(LookBook, ClosingThePopupUnpaidKeepsTheBookOpenAndSendsNothing) {
    start(dresser());
    openLookBook();
    wear(ChangeAvatarType::Hairstyle, kCopperBraids);
    leave();
    player.until("LookBookBuyPopup");
    player.wait(1);
    player.tap("closeButton");
    player.untilGone("LookBookBuyPopup");
    player.wait(1);

    EXPECT_TRUE(player.sees("LookBookMenu"));
    // The panel was hidden for the popup and must come back when it is closed.
    EXPECT_EQ(menu().getBottomNodePosition(), BottomNodePosition::Resting);
    EXPECT_EQ(player.gems(), 100);
    EXPECT_THAT(profileRequests(), IsEmpty());
    // The hairstyle from before the visit. The braids were only tried on, so the stored look may
    // not change.
    EXPECT_EQ(PlayerState::get().hairstyleProfileId, 27101);
}

// Walks through the panel's three open positions: from Resting to ShowMore and back, then to
// Raised, from there straight to ShowMore, and at last from Raised to Resting by expandButton.
TEST_F(LookBook, ThePanelMovesAsItsButtonsAndTheModelAreTapped) {
    start(dresser());
    openLookBook();
    player.tap("moreButton");
    player.wait(1);
    EXPECT_EQ(menu().getBottomNodePosition(), BottomNodePosition::ShowMore);
    screenshot("look_book_more");
    player.tap("lessButton");
    player.wait(1);
    EXPECT_EQ(menu().getBottomNodePosition(), BottomNodePosition::Resting);
    player.tap("shrinkButton");
    player.wait(1);
    EXPECT_EQ(menu().getBottomNodePosition(), BottomNodePosition::Raised);
    screenshot("look_book_raised");
    EXPECT_FLOAT_EQ(menu().node("moreButton").getRotation(), 180) << "its arrow points down, where it takes the panel";
    player.tap("moreButton");
    player.wait(1);
    EXPECT_EQ(menu().getBottomNodePosition(), BottomNodePosition::ShowMore);
    // The half turn belongs to the Raised position. Both arrows must be back at 0 once the panel
    // has left it.
    EXPECT_FLOAT_EQ(menu().node("lessButton").getRotation(), 0);
    player.tap("lessButton");
    player.wait(1);
    EXPECT_FLOAT_EQ(menu().node("moreButton").getRotation(), 0);
    player.tap("shrinkButton");
    player.wait(1);
    player.tap("expandButton");
    player.wait(1);
    EXPECT_EQ(menu().getBottomNodePosition(), BottomNodePosition::Resting);
}

TEST_F(LookBook, TheFrenzysDiscountCutsThePricesAndMarksThemUntilItEnds) {
    // The sample's Frenzy, moved to 1 December 2025, before the winter events, and here for everybody's premium
    // content.
    constexpr double kFrenzyStart = 1764547200;
    // Five seconds before the start, so the Frenzy begins while the app is running. The clock is
    // set before start() so that the whole session uses this time.
    player.clock().setWallTime(kFrenzyStart - 5);
    start(dresser().with([] {
        SessionState::get().firstInstallTime = kFrenzyStart - 3 * kDay;
        UIGameState::get().dailyTasksPopupShownTimestamp = kFrenzyStart - 5;
        ValueMap& store = Parameters::get().parameterMaps["parameters"]["IAP"].asValueMap();
        // With its parameters emptied, the first purchase offer can't take the Frenzy's place.
        store["firstPurchaseOffer"] = ValueMap{};
        ValueMap& frenzy = store["frenzyParameters"].asValueMap();
        frenzy["startTimestamp"] = kFrenzyStart;
        frenzy["endTimestamp"] = kFrenzyStart + 5 * kDay;
        frenzy["discountAvailableOnlyForNpcIds"] = ValueVector{};
        // The controllers take their settings from the map when they import, so this has to follow
        // the edits above.
        FirstPurchaseOfferController::get().importParameters();
        FrenzyOfferController::get().importParameters();
    }));
    // The announcement lies over the screen and must be gone before the profile button can be
    // tapped.
    player.until("FreeFrenzyEventPopup");
    player.tap("See them");
    player.untilGone("FreeFrenzyEventPopup");
    player.wait(2);

    openLookBook();
    wear(ChangeAvatarType::Outfit, kStarlight);
    leave();
    player.until("LookBookBuyPopup");
    player.wait(1);
    screenshot("look_book_buy_popup_frenzy");
    EXPECT_TRUE(player.sees("frenzyDiscountTagMenu"));
    // The label holds the reduced price, 17, and the tag keeps the full 25 beside it.
    EXPECT_EQ(player.textOf("gemsLabel"), "17");
    EXPECT_EQ(player.textOf("frenzyDiscountTagPriceMenu"), "25");

    // The popup stays open while the clock moves on, so it must drop the tag and restore the full
    // price by itself.
    player.clock().advance(2 * kDay);
    player.wait(2);
    EXPECT_FALSE(player.sees("frenzyDiscountTagMenu"));
    EXPECT_EQ(player.textOf("gemsLabel"), "25");
}

/// The same in Spanish.
class LookBookInSpanish : public LookBook {
protected:
    // The language is set after the base has prepared the test and before start(), so the app
    // comes up in Spanish.
    void SetUp() override {
        LookBook::SetUp();
        java.language = "es";
    }
};

TEST_F(LookBookInSpanish, SaysEverythingInSpanish) {
    start(dresser());
    // The shared opening function taps the English label, so the way to the book is spelled out
    // here with the Spanish one.
    player.tap("playerProfileButton");
    player.until("PlayerProfileMenu");
    player.wait(1);
    player.tap("Estilos");
    player.until("LookBookMenu");
    player.wait(1);
    EXPECT_TRUE(player.sees("Elige la ropa"));
    screenshot("look_book_es");
    // Works in either language, as tabs are tapped by node name and cells are found by tag.
    wear(ChangeAvatarType::Background, kFairground);
    leave();
    player.until("LookBookBuyPopup");
    player.wait(1);
    EXPECT_TRUE(player.sees("Completa tu estilo"));
    screenshot("look_book_buy_popup_es");
}

class LookBookOnAShortPhone : public LookBook {
protected:
    // Hands a shorter screen to the inherited constructor; the tests' steps stay the same.
    LookBookOnAShortPhone() : LookBook(Size(750, 1334)) {}
};

// The screenshots show the layout. The steps themselves need the cell to be within reach of a tap
// and the popup to appear.
TEST_F(LookBookOnAShortPhone, Fits) {
    start(dresser());
    openLookBook();
    screenshot("look_book_short");
    wear(ChangeAvatarType::Hairstyle, kCopperBraids);
    screenshot("look_book_hair_short");
    leave();
    player.until("LookBookBuyPopup");
    player.wait(1);
    screenshot("look_book_buy_popup_short");
}

}  // namespace
