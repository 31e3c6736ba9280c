/*
 * Checks the saved progress of the custom-date event by calling CustomDatesState directly, without
 * screens. A date is created, given its partner and ended, and the tests look at what is kept,
 * cleared or counted after that. The rest covers a new event's reset, a swapped NPC and the
 * reading of partial saves.
 */
#include "custom_dates/model/CustomDatesState.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationState.h"
#include "tests/support/GameStateTest.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

class CustomDatesProgress : public GameStateTest {
protected:
    // A reference to the game's own state, which is also what the calls under test change.
    CustomDatesState& state = CustomDatesState::get();
};

TEST_F(CustomDatesProgress, ADateKeepsItsStoryAndLooksUntilItEndsAndEndingTwiceCountsTwice) {
    PlayerState::get().hairstyleProfileId = 27101;
    state.createDateState(11001, 14102, 0, "Romantic", 85001, 14201);
    EXPECT_EQ(state.PCHairstyleId, 27101) << "no hairstyle is the player's own";
    EXPECT_EQ(state.getActiveConversationId(), 11001);
    // Creating a second date while one is active changes nothing: story 11001, its mood and its
    // outfit all stay.
    state.createDateState(11002, 14103, 27104, "Cosy", 85002, 0);
    EXPECT_EQ(state.getActiveConversationId(), 11001);
    EXPECT_EQ(state.activeMood, "Romantic");
    EXPECT_EQ(state.PCOutfitId, 14102);

    // createDateState takes no NPC, so the partner is set separately, before onDateEnd records it.
    state.activeNPCId = 1001;
    state.notes["wish"] = "stars";
    state.onDateEnd();
    // The same date, mood and partner again: the count goes to 2, while the lists of moods and
    // partners keep one entry.
    state.createDateState(11001, 0, 0, "Romantic", 85001, 0);
    state.activeNPCId = 1001;
    state.onDateEnd();
    EXPECT_EQ(state.finishedDatesCount, 2);
    EXPECT_THAT(state.finishedDates[85001], ElementsAre("Romantic"));
    EXPECT_TRUE(state.isDateWithMoodFinished(85001, "Romantic"));
    EXPECT_FALSE(state.isDateWithMoodFinished(85001, "Daring"));
    EXPECT_EQ(state.getActiveConversationId(), -1);
    EXPECT_FALSE(state.activeNPCId);
    EXPECT_THAT(state.notes, IsEmpty());
    EXPECT_THAT(state.datedNPCs, ElementsAre(1001));
}

TEST_F(CustomDatesProgress, ANewEventStartsOverButKeepsTheTimeOfTheOffersPurchase) {
    state.lovePointsCollected = 120;
    state.offerPurchaseTimestamp = 1765800000;
    state.boughtItems = {14102};
    state.challengeRewardCollected = true;
    state.resetState();
    EXPECT_EQ(state.lovePointsCollected, 0);
    EXPECT_EQ(state.offerPurchaseTimestamp, 1765800000);
    EXPECT_THAT(state.boughtItems, IsEmpty());
    EXPECT_FALSE(state.challengeRewardCollected);
}

TEST_F(CustomDatesProgress, ACounterpartTakesOverTheDatesNPC) {
    state.activeNPCId = 1003;
    // Another NPC is swapped here, so the date's partner 1003 stays; the next call names 1003 and
    // replaces it with 1004.
    state.onSwitchCounterPart(1004, 1005);
    EXPECT_EQ(state.activeNPCId, 1003);
    state.onSwitchCounterPart(1003, 1004);
    EXPECT_EQ(state.activeNPCId, 1004);
}

TEST_F(CustomDatesProgress, ASaveWithoutTheNPCLeavesItAndOneWithNullEmptiesIt) {
    state.activeNPCId = 1001;
    // A key that is absent leaves its field alone, while an explicit null clears it.
    decode(state, R"({"lovePointsCollected": 40})");
    EXPECT_EQ(state.activeNPCId, 1001);
    EXPECT_EQ(state.lovePointsCollected, 40);
    decode(state, R"({"activeNPCId": null})");
    EXPECT_FALSE(state.activeNPCId);
}

}  // namespace
