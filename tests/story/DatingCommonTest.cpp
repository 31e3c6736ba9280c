/*
 * Checks the rules that timed dates share: which looks the closet offers, whom the story's
 * character ids stand for, how placeholders in a text turn into names, and which look is stored
 * and which is reported. A stub controller answers the abstract questions from plain members, so a
 * test sets a member, calls the shared code and reads the members back, with no story running. The
 * outfit lists are parsed on their own, from values built in the test. The last tests put two of a
 * date's menus on the HUD and drive them as a player would.
 */
#include "avatar/closet/LookIdWithReward.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "shell/state/PlayerState.h"
#include "story/dating_common/DateOutfitLists.h"
#include "story/dating_common/LowIntimacyLevelPopup.h"
#include "story/dating_common/PCToNPCClosetTransitionMenu.h"
#include "story/dating_common/TimedDatingController.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/HudTest.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

/// A timed date with its state in plain members, as a feature keeps it in its saved state.
class SomeEventsDate : public TimedDatingController {
public:
    // The operations that each feature answers for itself
    int getReadingStoryId() const override { return 1; }
    int getReadingConversationIndex() const override { return 0; }
    void reportConversationEntered(double, ConversationState&, int, int) override {}
    void resumeStory() override {}
    void continueDating() override {}
    void sendConversationResetRequest(int) override {}
    void resetActiveConversationState() override {}
    void endConversation() override {}
    void exitToMainMenu() override {}
    void makeNote(const std::string&, const std::string&, bool, bool) override {}
    void choiceMade(const MadeChoice&) override {}
    bool isChoiceAlreadyBought(int) const override { return false; }
    void premiumChoiceBought(int, int, std::string_view, int, bool) const override {}
    void sendPremiumChoiceInsufficientCurrency(int, int, std::string_view) const override {}
    std::string getPremiumPurchaseAnalyticsType() const override { return "Test"; }
    void setCharacterClothes(int, const CharacterOutfitProfile&) override {}
    void setCharacterSkin(int, const PlayerLook&) override {}
    void playerLookChosen(ChangeLookType, int, int, int, int) override {}
    bool isLookBought(ChangeLookType, int) const override { return false; }
    void premiumLookPurchased(int, int, ChangeLookType, int, bool, bool) override {}
    void sendPremiumLookInsufficientCurrency(int, int, ChangeLookType, int, bool) override {}

    // The date's partner, which the shared code asks for through dateNPCId(). Character 99999 has
    // to come out as this id.
    std::optional<int> npcId = 1001;
    int outfitId = 0;
    int hairstyleId = 0;
    Notes notes;
    // Each call of reportPlayerLookChanged(), in order, with the id as it was handed over.
    // Compared with outfitId and hairstyleId, it tells what was reported from what was stored.
    std::vector<std::pair<ChangeLookType, int>> reported;

protected:
    // There is no conversation behind this date, so tests must keep to operations that manage
    // without its state.
    ConversationState* dateConversationState() const override { return nullptr; }
    std::optional<int> dateNPCId() const override { return npcId; }
    int datePlayerOutfitId() const override { return outfitId; }
    int datePlayerHairstyleId() const override { return hairstyleId; }
    // Whatever is not an outfit lands in hairstyleId, so storing a third type of look here would
    // overwrite the hairstyle.
    void storeDatePlayerLook(ChangeLookType type, int lookId) override {
        (type == ChangeLookType::Outfit ? outfitId : hairstyleId) = lookId;
    }
    const Notes* dateNotes() const override { return &notes; }
    // Knows a single key and answers the others with an empty text, which leaves a key such as
    // playerName to the shared code.
    std::string expandFeatureNote(const std::string& key) const override { return key == "dateMood" ? "Cosy" : ""; }
    void startConversation() override {}
    void reportPaused(double, ConversationState&) override {}
    void reportPlayerLookChanged(ChangeLookType type, int lookId) override { reported.emplace_back(type, lookId); }
};

class TimedDate : public GameStateTest {
protected:
    SomeEventsDate date;
};

// Body type 1 lies between the listed 0 and 2 and gets an empty list, while -1, 3 and 7 lie
// outside and get the list of type 0. A gap within the range is thus not treated like a number
// beyond it.
TEST(DateOutfits, AManWhoseBodyTypeHasNoListGetsThatOfBodyTypeZero) {
    const DateOutfitLists lists = DateOutfitLists::parse(
        engine::ValueMap{{"female", engine::ValueVector{1, 2}},
                         {"male", engine::ValueMap{{"0", engine::ValueVector{10}}, {"2", engine::ValueVector{}}}}});
    EXPECT_THAT(lists.female, ElementsAre(1, 2));
    EXPECT_THAT(lists.forMaleBodyType(0), ElementsAre(10));
    EXPECT_THAT(lists.forMaleBodyType(1), IsEmpty());
    EXPECT_THAT(lists.forMaleBodyType(2), IsEmpty()) << "an empty list of its own is no reason to fall back";
    for (const int outside : {-1, 3, 7}) EXPECT_THAT(lists.forMaleBodyType(outside), ElementsAre(10)) << outside;
}

// A default LookIdWithReward stands for the player's own hairstyle. It is put in front when the
// offered looks lack it, so that {5} becomes {own, 5}, and is not added again when it is already
// there. Outfits get no such entry.
TEST_F(TimedDate, TheHairstyleClosetOffersThePlayersOwnHairstyleFirstAndOnce) {
    EXPECT_THAT(date.getLooksForCloset(ChangeLookType::Hairstyle, {{.lookId = 5}}),
                ElementsAre(LookIdWithReward{}, LookIdWithReward{.lookId = 5}));
    EXPECT_THAT(date.getLooksForCloset(ChangeLookType::Hairstyle, {{}, {.lookId = 5}}),
                ElementsAre(LookIdWithReward{}, LookIdWithReward{.lookId = 5}));
    EXPECT_THAT(date.getLooksForCloset(ChangeLookType::Outfit, {{.lookId = 5}}),
                ElementsAre(LookIdWithReward{.lookId = 5}));
}

TEST_F(TimedDate, TheStoryNamesTheDatesNPCWithCharacter99999) {
    EXPECT_EQ(date.getCharacterId(99999), 1001);
    EXPECT_EQ(date.getCharacterId(1002), 1002);
}

// The same two keys are expanded before and after the story makes notes of them. At first the
// feature answers Cosy and the player's state Alex, then the notes win. The lookup has to go by
// whether a note exists, not by whether it has any text.
TEST_F(TimedDate, ANoteThatTheStoryMadeHidesTheOtherMeaningsOfItsNameEvenWhenEmpty) {
    PlayerState::get().playerName = "Alex";
    EXPECT_EQ(date.expandNotesForKey("dateMood"), "Cosy");
    EXPECT_EQ(date.expandNotesForKey("playerName"), "Alex");
    date.notes = {{"dateMood", ""}, {"playerName", "Al"}};
    EXPECT_EQ(date.expandNotesForKey("dateMood"), "");
    EXPECT_EQ(date.expandNotesForKey("playerName"), "Al");
}

// Both calls change their argument in place, hence the two copies. The test needs kMaxNameLength
// to stay below 40, or there would be nothing to cut.
TEST_F(TimedDate, ANameLongerThanATypedOneIsCutInATextToReadAndKeptWholeInOneToKeep) {
    PlayerState::get().playerName = std::string(40, 'W');
    std::string read = "Hi [playerName]!";
    std::string kept = read;
    date.expandNotes(read);
    date.expandNotesWhole(kept);
    EXPECT_EQ(read, "Hi " + std::string(PlayerState::kMaxNameLength, 'W') + "\u2026!");
    EXPECT_EQ(kept, "Hi " + std::string(40, 'W') + "!");
}

// Id 0 means what the player has on: 14001 and 27109 are taken from PlayerState and stored, while
// the report still carries the 0. The hairstyle is set without sending, so it must be missing from
// the reports.
TEST_F(TimedDate, LookZeroStoresWhatThePlayerWearsButReportsZero) {
    PlayerState::get().outfitProfileId = 14001;
    PlayerState::get().hairstyleProfileId = 27109;
    date.setPlayerLook(ChangeLookType::Outfit, 0, /*sendToServer=*/true);
    date.setPlayerLook(ChangeLookType::Hairstyle, 0, /*sendToServer=*/false);
    EXPECT_EQ(date.outfitId, 14001);
    EXPECT_EQ(date.hairstyleId, 27109);
    EXPECT_THAT(date.reported, ElementsAre(std::pair{ChangeLookType::Outfit, 0}));
}

// Ids without a record must neither undress the look nor replace it: the same object comes back
// with item 42 still on. Working on a copy keeps the default look as it is for whoever uses it
// next.
TEST_F(TimedDate, AnOutfitWithoutARecordLeavesTheLookInItsOwnClothes) {
    PlayerLook& look = *PlayerLook::getDefaultLook(PlayerLook::kFemaleSkeleton)->copy();
    look.setClothesId(42, "top");
    date.outfitId = 999999;
    date.hairstyleId = 999998;
    EXPECT_EQ(date.setAndGetPlayerLook(look, /*includeHair=*/true), &look);
    EXPECT_TRUE(look.getAllItems().contains(42));
}

class DateScreens : public HudTest {
protected:
    using HudTest::HudTest;
};

// The callback counts rather than sets a flag, so that a second call would show. The back key
// comes first, while the menu is still open, and the menu must outlast it; one tap must then both
// run the callback and close the menu.
TEST_F(DateScreens, TheCardBetweenTheClosetsGoesOnAtATapAndNotAtTheBackKey) {
    int continued = 0;
    hud().showMenu(PCToNPCClosetTransitionMenu::create([&] { ++continued; }, "someFeatureEnded"), Show::AtOnce);
    settle();
    screenshot("date_pc_to_npc");
    player.back();
    settle();
    EXPECT_TRUE(player.sees("PCToNPCClosetTransitionMenu"));
    player.tapAt({0.5f, 0.7f});
    settle();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(player.sees("PCToNPCClosetTransitionMenu"));
}

using LowIntimacy = GameTest;

// The required level 4 has to appear by its name, Crush. The popup learns the event's name when it
// is created, and posting that event closes it without a tap.
TEST_F(LowIntimacy, ThePopupNamesTheStatusAndLeavesWithTheFeature) {
    start(returningPlayer().matchedWith("Sam"));
    const NPCProfile& sam = *GameProfile::get().getNPCWithId(1001);
    HudLayer::get().showPopup(
        LowIntimacyLevelPopup::create({.npc = sam, .requiredLevel = 4, .featureEndedEvent = "ended"}), Show::AtOnce);
    player.wait(1);
    screenshot("date_low_intimacy");
    EXPECT_TRUE(player.sees("Become “Crush” to go on a date together."));
    postNotification("ended");
    player.wait(1);
    EXPECT_FALSE(player.sees("LowIntimacyLevelPopup"));
}

}  // namespace
