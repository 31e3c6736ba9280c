/*
 * Drives the running game through the profile editor: opens it from the profile, edits name,
 * traits, sign and look, then checks what is shown, stored and sent to the server. Tests start a
 * sample player, open the editor, and press controls by name or visible text. The editor holds
 * changes until Save, so checks before it expect the old state and checks after it one request per
 * save. A shared counter tells whether a save announced a change, and restarts show that a saved
 * profile was kept. Derived fixtures repeat this for the look book, in Spanish and on a short
 * screen.
 */
#include <string>
#include <tuple>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "Base/layout/QELLayer.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/core/FileUtils.h"
#include "shell/state/PlayerState.h"
#include "tests/avatar/LookBookTest.h"
#include "tests/settings/profile/ProfileTest.h"
#include "tests/support/LabelFaults.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::Not;

namespace {

/// Counts the progress events that say the profile changed.
struct ProfileUpdates : ObserverEventHandler {
    // Starts at zero in each test, since the test framework builds a new fixture for each one.
    // Events before listen() are not counted.
    int count = 0;
    void listen() {
        // The callback captures this, so the counter has to outlive its registration and must not
        // be moved or copied meanwhile.
        addObserver("profileUpdated", [this] { ++count; });
    }
};

/// The running game, with the profile editor opened from the header's profile as a player opens it.
class ProfileEditor : public ProfileTest {
protected:
    using ProfileTest::ProfileTest;

    /// A player with three starting traits in her slots, one more trait won, and a sign.
    static SamplePlayer alex(bool reworked = false) {
        // The parameter hides the inherited function of the same name, so the call has to be
        // qualified with the class.
        return holding({kOwen, kPriya}).with(ProfileEditor::reworked(reworked)).with([] {
            PlayerState& player = PlayerState::get();
            player.playerName = "Alex";
            player.collectedTraits = {607};
            player.chosenTraits = {601, 602, 603};
            player.zodiacId = 505;
        });
    }
    // The quote as the parameters hold it, before any translation, so that it can be compared with
    // what is stored and sent in every language.
    static std::string quote(int index) {
        return valueVectorForKey(PlayerState::getParameters(), "quotes").at(index).asString();
    }

    // The button is found by its visible text, so a test in another language has to pass the
    // translated label. Listening begins last, so events from opening the screens do not count as
    // changes made in the editor.
    void openEditor(bool reworkedProfile = false, std::string_view button = "My profile") {
        openProfile(reworkedProfile ? "PlayerProfileMenuSide" : "PlayerProfileMenu");
        player.tap(button);
        player.until("PlayerProfileEditMenu");
        player.wait(1);
        updates.listen();
    }
    // The second after the tap lets the resulting motion end before the next step. Steps that look
    // at a screen in motion, or wait for a certain screen, use player.tap directly.
    void press(std::string_view target) {
        player.tap(target);
        player.wait(1);
    }
    // Types 32 backspaces, more than enough for "Alex", then the new name and a line end that
    // closes the input. An empty name therefore submits a cleared field.
    void rename(const std::string& name) {
        player.tap("nameField");
        player.type(std::string(32, '\b') + name + "\n");
        player.wait(0.5);
    }

    /// The faults that a shown name has: where the screen's edge cuts it, or where it lies over a text or a button.
    static std::vector<std::string> faultsOfTheName() {
        // Null counts as no name, so a fault without a node above it is judged by its label alone.
        const auto isName = [](const Node* node) {
            return node && (node->getName() == "nameLabel" || node->getName() == "characterName_0");
        };
        std::vector<std::string> faults;
        for (const LabelFault& fault : findLabelFaults()) {
            // Both sides are checked: the name may be the label that something covers, or the node
            // that covers another label.
            if (isName(fault.label) || isName(fault.above))
                faults.push_back(fault.what() + " under " + fault.aboveName());
        }
        return faults;
    }

    /// A name from a save, far longer than a typed one, on each face of the profile and through a save that leaves it
    /// as it was.
    void showTheLongNameCutAndKeepItThroughASave(bool reworked, const std::string& shot) {
        // The name is put straight into the state because typing would pass through the field. It
        // is long enough that any label which drew it whole would run off the screen.
        const std::string name(10000, 'W');
        // The ellipsis is one character added after the limit, so the shown text is one character
        // longer than kMaxNameLength.
        const std::string shown = std::string(PlayerState::kMaxNameLength, 'W') + "\u2026";
        start(alex(reworked).with([name] { PlayerState::get().playerName = name; }));
        openProfile(reworked ? "PlayerProfileMenuSide" : "PlayerProfileMenu");
        screenshot("long_name_" + shot);
        EXPECT_EQ(player.textOf("nameLabel"), shown);
        EXPECT_THAT(faultsOfTheName(), IsEmpty());

        // The editor is opened by hand here, not through openEditor(), because the profile and
        // both faces of the card are checked on the way. Listening therefore has to be started
        // separately, before the save.
        player.tap("My profile");
        player.until("PlayerProfileEditMenu");
        player.wait(1);
        screenshot("long_name_card_" + shot);
        EXPECT_THAT(faultsOfTheName(), IsEmpty());
        press("readMoreButton");
        screenshot("long_name_card_back_" + shot);
        EXPECT_EQ(player.textOf("characterName_0"), shown);
        EXPECT_THAT(faultsOfTheName(), IsEmpty());
        press("readMoreTouchArea_0");

        updates.listen();
        press("Edit profile");
        press("Save");
        // The cut is for display only: the state and the request must both carry all 10000
        // characters. If the shown text were saved instead, the player would lose the rest of the
        // name, and the update count would no longer be zero.
        EXPECT_EQ(PlayerState::get().playerName, name);
        EXPECT_THAT(sent(RequestType::ChangePlayerProfile), ElementsAre(HasField("name", name)));
        EXPECT_EQ(updates.count, 0);
        EXPECT_EQ(player.textOf("nameLabel"), shown);

        // A restart reads the profile back, which shows that loading does not shorten the name
        // either.
        restart();
        EXPECT_EQ(PlayerState::get().playerName, name);
    }

    // Shared by the helpers and the tests; it stays at zero until openEditor() or the long-name
    // helper calls listen().
    ProfileUpdates updates;
};

TEST_F(ProfileEditor, ANewNameAndATraitAreSavedTogetherInOneRequestAndSurviveARestart) {
    start(alex());
    openEditor();
    screenshot("profile_editor");
    press("Edit profile");
    screenshot("profile_editor_editing");
    rename("Mia");
    // The suffix is the slot's index from zero, so this is the third slot, which holds 603.
    // Bookish is trait 607, the one won but not yet worn.
    press("editTraitMenu_2");
    press("Bookish");
    EXPECT_EQ(PlayerState::get().chosenTraits[2], 603);  // Nothing is stored before saving.
    press("Save");

    // ElementsAre also fixes the number of requests at one. Only the changed slot is sent, as "2"
    // with 607; an outfit left alone goes as "-1", and the clothes are left out altogether.
    EXPECT_THAT(sent(RequestType::ChangePlayerProfile),
                ElementsAre(AllOf(HasField("name", "Mia"), HasField("changedTraits", ValueMap{{"2", 607}}),
                                  HasField("outfitProfileId", "-1"), HasField("sourceType", "ViewProfile"),
                                  Not(HasField("clothesDict")))));
    // Name and trait change together, yet the profile is announced only once.
    EXPECT_EQ(updates.count, 1);
    player.tap("backButton");
    player.untilGone("PlayerProfileEditMenu");
    EXPECT_EQ(player.textOf("nameLabel"), "Mia");  // The classic profile has been told.

    restart();
    EXPECT_EQ(PlayerState::get().playerName, "Mia");
    EXPECT_EQ(PlayerState::get().chosenTraits[2], 607);
}

TEST_F(ProfileEditor, ANameLongerThanATypedOneIsCutToItsFieldAndKeptWhole) {
    showTheLongNameCutAndKeepItThroughASave(/*reworked=*/false, "tall");
}

TEST_F(ProfileEditor, OnATallPhoneTheCardKeepsItsRowsTogether) {
    start(alex());
    openEditor();
    // In design points, from the foot of the quote to the top of the traits' first icon, and from the foot of its name
    // to the sign's caption.
    const auto gap = [this](std::string_view upper, std::string_view lower) {
        // World y grows upwards, so the foot of the upper node minus the top of the lower one is
        // the space between them. Dividing by the scale factor turns it into design points, which
        // keeps the limits independent of the screen's resolution.
        const Node& above = player.node(upper);
        const Node& below = player.node(lower);
        const float foot = above.convertToWorldSpace({0, 0}).y;
        const float top = below.convertToWorldSpace({0, below.getContentSize().height}).y;
        return (foot - top) / QELLayer::ipadRetinaScaleFactor;
    };
    EXPECT_LT(gap("favoriteQuoteLabel", "traitImage_0"), 150);
    EXPECT_LT(gap("label_0", "MY SIGN"), 150);
    // The card is shorter than the editor, but the tray under its buttons still reaches down to the footer, so that
    // the profile's tiles do not show between the two.
    constexpr float kNear = 24;
    // The footer's upper edge is the reference: the tray's lower edge must lie within 24 design
    // points of it, while the edit button must stay more than 24 above it.
    const float footer = player.node("footerSize").getWorldBoundingBox().maxY();
    EXPECT_NEAR(player.node("tray").getWorldBoundingBox().minY(), footer, QELLayer::scaled(kNear));
    EXPECT_GT(player.node("Edit profile").getWorldBoundingBox().minY(), footer + QELLayer::scaled(kNear));
}

TEST_F(ProfileEditor, AClearedNameComesBackAndTheDiceDrawFromTheParametersNames) {
    // With a single name in the list, the random draw can only give Zoe.
    start(alex().with([] {
        Parameters::get().parameterMaps["parameters"]["playerParameters"].asValueMap()["names"] = ValueVector{"Zoe"};
    }));
    openEditor();
    press("Edit profile");
    // Submitting an empty field restores the name it had instead of leaving the player nameless.
    rename("");
    EXPECT_EQ(player.textOf("nameField"), "Alex");

    press("randomizeButton");
    EXPECT_EQ(player.textOf("nameField"), "Zoe");
    // The drawn name is so far only in the field; the state takes it on Save.
    EXPECT_EQ(PlayerState::get().playerName, "Alex");
    press("Save");
    EXPECT_EQ(PlayerState::get().playerName, "Zoe");
    EXPECT_TRUE(player.sees("Zoe"));
}

// The sample player's sign 505 is shown as LEO. Picking Aries changes the card at once, so Cancel
// has to restore the card, while the state was never touched.
TEST_F(ProfileEditor, CancelBringsTheOldSignBackAndSendsNothing) {
    start(alex());
    openEditor();
    press("Edit profile");
    press("editZodiacMenu");
    press("Aries");
    EXPECT_TRUE(player.sees("ARIES"));
    press("Cancel");

    EXPECT_TRUE(player.sees("LEO"));
    EXPECT_FALSE(player.sees("ARIES"));
    EXPECT_EQ(PlayerState::get().zodiacId, 505);
    EXPECT_THAT(sent(RequestType::ChangePlayerProfile), testing::IsEmpty());
}

TEST_F(ProfileEditor, TheCardTurnsOverOnceAtATimeAndEditTurnsItBack) {
    start(alex().with([] { PlayerState::get().playerQuote = quote(2); }));
    openEditor();
    // The place is noted while the front is in sight, because the later tap has to land there in
    // the middle of a turn, when looking the button up might not work.
    const Vec2 front = player.placeOf("readMoreButton");
    press("readMoreButton");
    EXPECT_TRUE(player.sees("Flip back"));
    EXPECT_FALSE(player.sees("MY TRAITS"));
    screenshot("profile_editor_back");

    player.tap("readMoreTouchArea_0");
    player.wait(0.7);
    player.tapAt(front);  // The front is in sight again, but until the turn ends the editor takes no touch.
    // Had the early tap been taken, the card would have turned to its back by now and the traits
    // would be hidden.
    player.wait(1.5);
    EXPECT_TRUE(player.sees("MY TRAITS"));

    // Editing works on the front, so pressing Edit from the back has to turn the card first.
    press("readMoreButton");
    press("Edit profile");
    EXPECT_TRUE(player.sees("MY TRAITS"));
    EXPECT_FALSE(player.sees("Flip back"));
}

/// Items of the sample look book.
constexpr int kCopperBraids = 27113;  // A hairstyle of 20 gems.
constexpr int kGoldenHour = 14005;    // A free outfit.

/// The profile card's look book, opened from the avatar's edit control.
class ProfileEditorLookBook : public ProfileEditor {
protected:
    // Both uses press Edit profile first, since the avatar's edit control belongs to the editing
    // card.
    void openLookBook() {
        press("editAvatarMenu");
        player.until("LookBookMenu");
        player.wait(1);
    }
    void wear(ChangeAvatarType tab, int id) { wearInLookBook(player, tab, id); }
    // Looks for the file on disk, so it tells whether a picture was written, not whether one is
    // shown.
    static bool lookPictureExists() {
        return FileUtils::get().isFileExist(FileUtils::get().getWritablePath().append(AvatarCreator::kCurrentLookFile));
    }
};

TEST_F(ProfileEditorLookBook, ALookWaitsOnTheCardUntilSavedAndItsPriceIsToldWithEverySave) {
    start(alex().withGems(100));
    openEditor();
    press("Edit profile");
    // The reference follows the live state, while the two ids below are copies of the values
    // before any edit. After the restart the state is asked for afresh.
    const PlayerState& state = PlayerState::get();
    const int outfit = state.outfitProfileId;
    const int hairstyle = state.hairstyleProfileId;

    openLookBook();
    wear(ChangeAvatarType::Outfit, kGoldenHour);
    // A free outfit leaves the look book without a purchase popup, unlike the hairstyle further
    // on.
    player.tap("backButton");
    player.untilGone("LookBookMenu");
    screenshot("profile_editor_new_look");
    EXPECT_EQ(state.outfitProfileId, outfit);  // The card holds it.
    press("Cancel");
    EXPECT_EQ(state.outfitProfileId, outfit);

    press("Edit profile");
    openLookBook();
    wear(ChangeAvatarType::Hairstyle, kCopperBraids);
    player.tap("backButton");
    player.until("LookBookBuyPopup");
    player.wait(1);
    player.tap("Buy all");
    player.untilGone("LookBookMenu");
    // Buying charges at once, 100 - 20 = 80 gems, but the hairstyle itself still waits on the card
    // until Save.
    EXPECT_EQ(player.gems(), 80);
    EXPECT_EQ(state.hairstyleProfileId, hairstyle);
    // Removes the pictures made so far, so that the one found after Save must have been made by
    // it.
    AvatarCreator::deletePlayerImages();
    press("Save");
    EXPECT_EQ(state.hairstyleProfileId, kCopperBraids);
    EXPECT_TRUE(lookPictureExists());

    press("Edit profile");
    press("Save");
    // Two requests, one per Save; the cancelled edit sent none. The second save changes nothing,
    // so its hairstyle is "-1" and its clothes are left out, but the price of the hairstyle worn,
    // 20, is told again.
    EXPECT_THAT(
        sent(RequestType::ChangePlayerProfile),
        ElementsAre(
            AllOf(HasField("hairstyleProfileId", "27113"), HasField("hairPrice", "20"), HasField("clothesDict"),
                  HasField("skinsDict"), HasField("sourceType", "ViewProfile")),
            AllOf(HasField("hairstyleProfileId", "-1"), HasField("hairPrice", "20"), Not(HasField("clothesDict")))));

    restart();
    EXPECT_EQ(PlayerState::get().hairstyleProfileId, kCopperBraids);
}

/// The same in Spanish, where the card shows the quote translated.
class ProfileEditorInSpanish : public ProfileEditor {
protected:
    // The language has to be set after the base set-up and before start(), so that the game comes
    // up in Spanish.
    void SetUp() override {
        ProfileEditor::SetUp();
        java.language = "es";
    }
};

// The card shows a translation, but Save must send and keep the stored text. Writing back the
// shown text would change the quote and raise the update count. Ids of "-1" and absent fields mark
// what was not touched.
TEST_F(ProfileEditorInSpanish, SavingAnUntouchedProfileSendsTheStoredQuoteAndChangesNothing) {
    start(alex().with([] { PlayerState::get().playerQuote = quote(0); }));
    openEditor(/*reworkedProfile=*/false, "Mi perfil");
    EXPECT_TRUE(player.sees("Aquí por buenas historias y mejor café."));
    screenshot("profile_editor_es");
    press("Editar perfil");
    press("Guardar");

    EXPECT_THAT(
        sent(RequestType::ChangePlayerProfile),
        ElementsAre(AllOf(HasField("playerQuote", quote(0)), HasField("name", "Alex"), HasField("zodiacId", "505"),
                          HasField("skinProfileId", "-1"), HasField("hairstyleProfileId", "-1"),
                          HasField("backgroundProfileId", "-1"), Not(HasField("changedTraits")),
                          Not(HasField("clothesDict")), Not(HasField("skinsDict")))));
    const PlayerState& state = PlayerState::get();
    EXPECT_EQ(state.playerQuote, quote(0));
    EXPECT_EQ(state.playerName, "Alex");
    EXPECT_THAT(state.chosenTraits, ElementsAre(601, 602, 603));
    EXPECT_EQ(updates.count, 0);
}

// Runs on a 750 by 1334 screen, where height is about 1.78 times the width and the card has less
// room.
class ProfileEditorOnAShortPhone : public ProfileEditor {
protected:
    ProfileEditorOnAShortPhone() : ProfileEditor(Size(750, 1334)) {}
};

TEST_F(ProfileEditorOnAShortPhone, ANameLongerThanATypedOneIsCutToItsFieldAndKeptWhole) {
    showTheLongNameCutAndKeepItThroughASave(/*reworked=*/true, "short");
}

TEST_F(ProfileEditorOnAShortPhone, TheCardFitsAndClosingItBringsTheSidePanelBack) {
    start(alex(/*reworked=*/true));
    openEditor(/*reworkedProfile=*/true);
    screenshot("profile_editor_short");
    press("Edit profile");
    screenshot("profile_editor_editing_short");
    // Only the first entry names std::tuple; the bare braces after it are converted to the type
    // deduced from it.
    for (const auto& [control, picker, shot] : {std::tuple{"editQuoteMenu", "PickQuoteMenu", "pick_quote_short"},
                                                {"editTraitMenu_0", "PickTraitMenu", "pick_trait_short"},
                                                {"editZodiacMenu", "PickZodiacMenu", "pick_zodiac_short"}}) {
        press(control);
        screenshot(shot);
        // Leaves the picker without a choice, and waits until it is gone so that it cannot cover
        // the next control.
        player.back();
        player.untilGone(picker);
    }
    press("Cancel");
    press("readMoreButton");
    screenshot("profile_editor_back_short");

    // Opened from the side panel, the editor brings it back as it closes.
    player.tap("backButton");
    player.untilGone("PlayerProfileEditMenu");
    player.until("PlayerProfileMenuSide");
}

}  // namespace
