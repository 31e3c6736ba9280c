/*
 * Drives the profile's traits page by taps: listing the traits, putting one into a slot, and
 * marking new ones as seen. The edited slot is the page's central state: while it is set, a tap on
 * a suitable trait fills that slot and sends the change, and while it is -1, a tap describes the
 * trait. Tests start a sample player, open the page, and compare what it shows with the saved
 * state and the sent requests. Further fixtures repeat this in Spanish and on a shorter screen.
 */
#include <map>
#include <string>

#include "Base/content/GameProfile.h"
#include "Base/hud/MenuOpenCause.h"
#include "avatar/traits/TraitProfile.h"
#include "avatar/traits/TraitsMenu.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/state/PlayerState.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::Not;

namespace {

// Every player starts with Curious, Kind and Funny.
constexpr int kCurious = 601;
// Collected by the sample player but in no slot, which makes it the one trait that can be chosen.
constexpr int kBold = 605;
// Not owned by the sample player.
constexpr int kDreamy = 606;
constexpr int kBookish = 607;

/// The profile's traits page, reached from the header's profile button.
class TraitsPage : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    /// Has collected Bold, and not looked at it yet.
    static SamplePlayer collector() {
        // Both lists are replaced, not added to. With the three traits from the start the player
        // then owns four.
        return holding({kOwen, kPriya}).with([] {
            PlayerState::get().collectedTraits = {kBold};
            PlayerState::get().unseenTraits = {kBold};
        });
    }

    void openTraits() {
        // Leaving the traits page may lead back to the profile, so the header's button is tapped
        // only if the profile isn't showing. This lets a test open the page more than once.
        if (!player.sees("PlayerProfileMenu")) {
            player.tap("playerProfileButton");
            player.until("PlayerProfileMenu");
            player.wait(1);
        }
        player.tap("Traits");
        player.until("TraitsMenu");
        player.wait(1);
    }
    void leave() {
        player.tap("backButton");
        player.untilGone("TraitsMenu");
    }
    /// A chosen trait's name is in the header too, so a cell is tapped by its place.
    void tapCell(int traitId) {
        // The cell has to be in sight already, as nothing is scrolled here. A missing cell ends
        // this method but not the test that called it.
        const Node* cell = page().node("traitsMenu").getChildByTag(traitId);
        ASSERT_TRUE(cell);
        const Vec2 middle = cell->getWorldBoundingBox().center();
        const Size screen = Director::get().getWinSize();
        // World coordinates count up from the bottom and taps count down from the top, so the
        // height is turned round.
        player.tapAt({middle.x / screen.width, 1 - middle.y / screen.height});
        player.wait(1);
    }
    TraitsMenu& page() { return player.node<TraitsMenu>("TraitsMenu"); }
};

TEST_F(TraitsPage, ListsTheOwnedTraitsFirstAndCountsThem) {
    start(collector());
    openTraits();
    screenshot("traits_menu");

    ASSERT_GE(page().getTraits().size(), 4u);
    EXPECT_EQ(page().getTraits().front()->profileId, kBold);
    // Four owned: Bold and the three from the start, out of 17 in all.
    EXPECT_TRUE(player.sees("4"));
    EXPECT_TRUE(player.sees("/17"));
}

TEST_F(TraitsPage, AnOwnedTraitTakesTheEditedSlotAndIsSentAloneAndKept) {
    start(collector());
    openTraits();
    player.tap("editTraitButton_1");
    player.wait(1);
    EXPECT_EQ(page().getEditedSlot(), 1);
    screenshot("traits_menu_editing");

    // A tap on a trait that can't be used must neither fill the slot nor end the editing, so slot
    // 1 is still being edited after both.
    tapCell(kDreamy);  // Not the player's.
    EXPECT_EQ(page().getEditedSlot(), 1);
    tapCell(kCurious);  // In a slot already.
    EXPECT_EQ(page().getEditedSlot(), 1);
    EXPECT_THAT(sent(RequestType::ChangePlayerProfile), IsEmpty());

    tapCell(kBold);
    // A valid choice ends the editing at once; -1 means that no slot is being edited.
    EXPECT_EQ(page().getEditedSlot(), -1);
    EXPECT_EQ(player.node<Label>("traitName_1").getString(), "Bold");
    screenshot("traits_menu_chosen");
    // Only the changed slot is sent, as its number in text with the trait's id: "1" to 605. The
    // clothes stay out of the request, so changing a trait doesn't send the look again.
    EXPECT_THAT(sent(RequestType::ChangePlayerProfile),
                ElementsAre(AllOf(HasField("changedTraits", ValueMap{{"1", kBold}}), Not(HasField("clothesDict")),
                                  HasField("sourceType", "ViewProfile"), HasField("outfitPrice", "0"))));

    // The choice must come back from storage after a new start.
    restart();
    EXPECT_EQ(PlayerState::get().chosenTraits[1], kBold);
}

TEST_F(TraitsPage, TappingSlotsSwitchesAndEndsTheEditing) {
    start(collector());
    openTraits();
    player.tap("editTraitButton_0");
    player.wait(1);
    // Tapping another slot moves the editing there without ending it first; tapping the same slot
    // again ends it.
    player.tap("editTraitButton_2");
    player.wait(1);
    EXPECT_EQ(page().getEditedSlot(), 2);
    player.tap("editTraitButton_2");
    player.wait(1);
    EXPECT_EQ(page().getEditedSlot(), -1);

    player.tap("Bookish");  // Outside editing, a tap describes the trait.
    player.until("TraitInfoPopup");
    EXPECT_THAT(sent(RequestType::ChangePlayerProfile), IsEmpty());
}

TEST_F(TraitsPage, LeavingMarksTheUnseenTraitsSeenOnce) {
    start(collector());
    openTraits();
    leave();
    // Opening and leaving is enough: no trait has to be tapped to count as seen.
    EXPECT_THAT(PlayerState::get().unseenTraits, IsEmpty());
    EXPECT_FALSE(player.sees("traitsBtnNotificator"));

    openTraits();
    leave();
    // Exactly one request after two visits, since the second found nothing unseen.
    EXPECT_THAT(sent(RequestType::TraitsSeen), ElementsAre(testing::_));

    restart();
    EXPECT_THAT(PlayerState::get().unseenTraits, IsEmpty());
}

TEST_F(TraitsPage, AFirstTimeOnlyTraitIsListedOnlyOnceOwned) {
    // The flag is set on the shared profile, so the page finds it when it builds its list. Dreamy
    // isn't owned and drops out: 17 - 1 = 16.
    start(collector().with([] { GameProfile::get().getProfile(kDreamy, tables::kTraits)->ftueOnly = true; }));
    openTraits();
    EXPECT_FALSE(player.sees("Dreamy"));
    EXPECT_EQ(page().getTraits().size(), 16u);
    leave();

    // Added while the page is closed. Opening it again builds the list anew, now with all 17.
    PlayerState::get().collectedTraits.push_back(kDreamy);
    openTraits();
    EXPECT_TRUE(player.sees("Dreamy"));
    EXPECT_EQ(page().getTraits().size(), 17u);
}

TEST_F(TraitsPage, OpensScrolledToTheTraitItWasAskedFor) {
    constexpr int kGenerous = 612;  // The last of the grid.
    start(collector());
    // Goes straight to the page, not by way of the profile, and names the trait to scroll to.
    PlayerProfileController::get().openTraits(/*throughProfile=*/false, "TraitPopUp", MenuOpenCause::Direct, kGenerous);
    player.until("TraitsMenu");
    player.wait(1);
    EXPECT_TRUE(player.sees("Generous"));
    // Owned traits come first, so Bold is at the top and must have scrolled out of sight.
    EXPECT_FALSE(player.sees("Bold"));
}

/// The same in Spanish.
class TraitsPageInSpanish : public TraitsPage {
protected:
    // Has to happen before start(), so that the app comes up in Spanish.
    void SetUp() override {
        TraitsPage::SetUp();
        java.language = "es";
    }
    // The inherited way in taps an English label and would find nothing here.
    void openTraitsInSpanish() {
        player.tap("playerProfileButton");
        player.until("PlayerProfileMenu");
        player.wait(1);
        player.tap("Rasgos");
        player.until("TraitsMenu");
        player.wait(1);
    }
};

TEST_F(TraitsPageInSpanish, SaysEverythingInSpanish) {
    start(collector());
    openTraitsInSpanish();
    player.tap("editTraitButton_0");
    player.wait(1);
    EXPECT_TRUE(player.sees("Ahora toca uno de tus rasgos"));
    EXPECT_TRUE(player.sees("Todos los rasgos"));
    screenshot("traits_menu_es");
}

TEST_F(TraitsPageInSpanish, NamesEveryTraitAsAQualityThatSuitsEveryPlayer) {
    // Nouns, whatever the player's gender: an adjective would have to agree with her.
    const std::map<int, std::string> names = {
        {601, "Curiosidad"},   {602, "Bondad"},      {603, "Humor"},  {604, "Creatividad"}, {605, "Audacia"},
        {606, "Ensueño"},      {607, "Lectura"},     {608, "Música"}, {609, "Pasión"},      {610, "Aventura"},
        {611, "Ambición"},     {612, "Generosidad"}, {620, "Osadía"}, {621, "Encanto"},     {622, "Sociabilidad"},
        {623, "Romanticismo"}, {624, "Suerte"}};
    // Owning 620 and 624 moves them to the front of the list, where the last two checks can see
    // them without scrolling.
    start(collector().with([] { PlayerState::get().collectedTraits = {kBold, 620, 624}; }));
    openTraitsInSpanish();
    screenshot("traits_menu_names_es");
    // Collected by id, so the order of the list doesn't matter, while a missing, extra or
    // differently named trait makes the maps differ.
    std::map<int, std::string> shown;
    for (const TraitProfile* trait : page().getTraits()) shown[trait->profileId] = trait->traitName;
    EXPECT_EQ(shown, names);
    EXPECT_TRUE(player.sees("Osadía"));
    EXPECT_TRUE(player.sees("Suerte"));
}

class TraitsPageOnAShortPhone : public TraitsPage {
protected:
    TraitsPageOnAShortPhone() : TraitsPage(Size(750, 1334)) {}
};

TEST_F(TraitsPageOnAShortPhone, Fits) {
    // Fills all three slots, with Bold in the middle one, so that the header is at its fullest on
    // the small screen.
    start(collector().with([] { PlayerState::get().chosenTraits = {601, kBold, 603}; }));
    openTraits();
    screenshot("traits_menu_short");
    player.tap("editTraitButton_0");
    player.wait(1);
    screenshot("traits_menu_editing_short");
    EXPECT_TRUE(player.sees("Now tap a trait of yours"));
}

}  // namespace
