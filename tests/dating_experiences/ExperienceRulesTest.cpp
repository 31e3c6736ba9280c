/*
 * Tests the rules of dating experiences by calling them directly. The first tests pass plain
 * numbers and names to free functions for prices, waits, file names and swipes. The
 * ExperienceRules tests work on small tables and parameters set up in the fixture's constructor:
 * they register a state in the shared ActiveDatingExperienceStates, change it, and read the
 * outcome through the controller or from the state itself. The last test also sends states through
 * JSON and back.
 */
#include "Base/server/QRSTime.h"
#include "dating_experiences/control/DatingExperienceCooldowns.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_experiences/postcards/PostcardFiles.h"
#include "dating_experiences/ui/CarouselSwipe.h"
#include "tests/support/GameStateTest.h"

using namespace dating_experience_cooldowns;
using testing::ElementsAre, testing::Optional;

namespace {

constexpr int kHour = 3600;

TEST(ExperiencePrices, TheFirstSegmentStrictlyBelowTheWaitLeftSetsThePrice) {
    // With 30 hours left, 48 is not below the wait but 24 is, so the price is 20. With exactly 24
    // hours left the 24-hour segment no longer counts and the last one gives 10. At 0 seconds not
    // even the threshold of 0 is below the wait, so there is no price.
    const std::vector<UnlockPriceSegment> falling{{48 * kHour, 30}, {24 * kHour, 20}, {0, 10}};
    const struct {
        double secondsLeft;
        std::optional<int> price;
    } cases[] = {{30 * kHour, 20}, {600, 10}, {24 * kHour, 10}, {49 * kHour, 30}, {0, std::nullopt}};
    for (const auto& [secondsLeft, price] : cases) {
        // No matching segment comes back as a null pointer, which is turned into nullopt here so
        // that one comparison serves both outcomes.
        const UnlockPriceSegment* segment = findCurrentSegment(falling, secondsLeft);
        EXPECT_EQ(segment ? std::optional(segment->gemCost) : std::nullopt, price) << secondsLeft;
    }
    // The search follows list order and does not look for the closest threshold. At 30 hours the
    // segment at 0 already matches, so 10 wins over 20. Segments therefore have to be listed from
    // the highest threshold down if a longer wait is to cost more.
    const std::vector<UnlockPriceSegment> rising{{0, 10}, {24 * kHour, 20}, {48 * kHour, 30}};
    EXPECT_EQ(findCurrentSegment(rising, 30 * kHour)->gemCost, 10) << "the first that applies wins";
    EXPECT_EQ(findCurrentSegment({}, kHour), nullptr);
}

TEST(ExperiencePrices, TheWaitLeftIsShownInWholeMinutesAndNeverBelowZero) {
    // Minutes are rounded to the nearest one: 89 seconds are about 1.48 minutes and give 1, while
    // 90 are 1.5 and give 2. No wait at all gives nullopt, not 0.
    EXPECT_THAT(remainingMinutes(89), Optional(1));
    EXPECT_THAT(remainingMinutes(90), Optional(2));
    EXPECT_EQ(remainingMinutes(0), std::nullopt);
    // A delay of 600 from 1000 ends at 1600. At 1900 that is 300 seconds ago, which is cut off to
    // 0, and at 1300 there are 300 seconds to go.
    EXPECT_EQ(secondsUntilUnlock(600, 1000, 1900), 0);
    EXPECT_EQ(secondsUntilUnlock(600, 1000, 1300), 300);
}

TEST(ExperiencePostcards, ABlurredTwinReplacesTheFirstExtensionOnly) {
    // The suffix goes in before the first ".webp", and a name without that extension comes back
    // unchanged.
    EXPECT_EQ(blurredPostcardFileName("86101_postcard.webp"), "86101_postcard_blured.webp");
    EXPECT_EQ(blurredPostcardFileName("a.webp.webp"), "a_blured.webp.webp");
    EXPECT_EQ(blurredPostcardFileName("postcard.png"), "postcard.png");
}

TEST(ExperienceCarousel, OnlyADragOfMoreThanHalfTheWindowTurnsIt) {
    // Half of 750 is 375, so 400 turns the carousel and exactly 375 does not. The result has the
    // opposite sign to the drag: a positive offset gives -1.
    EXPECT_EQ(carouselSwipeDirection(400, 750), -1);
    EXPECT_EQ(carouselSwipeDirection(-400, 750), 1);
    EXPECT_EQ(carouselSwipeDirection(375, 750), 0);
    EXPECT_EQ(carouselSwipeDirection(-100, 750), 0);
}

class ExperienceRules : public GameStateTest {
protected:
    ExperienceRules() {
        // Conversation 11 has no delay and 12 waits 60 minutes. They are the two chapters of
        // experience 1, so only its second chapter has a wait to test. Its first postcard needs
        // two milestones and its second just one, while experience 2 has no conversations and so
        // no postcards.
        useTable(tables::kConversations.name, R"([{"profileId": 11}, {"profileId": 12, "startDelayMinutes": 60}])");
        useTable(tables::kDatingExperiences.name, R"([
            {"profileId": 1, "startTimestamp": 100, "conversations": [
                {"conversationId": 11, "postcardRewards": [{"postcardId": 7, "milestoneTriggers": ["a", "b"]}]},
                {"conversationId": 12, "postcardRewards": [{"postcardId": 9, "milestoneTriggers": ["c"]}]}]},
            {"profileId": 2, "startTimestamp": 100},
            {"profileId": 3, "startTimestamp": 50}])");
        // The single segment has a threshold of 0, so a wait of any length above zero costs 5
        // gems.
        useParameters(R"({"datingExperiences": {"startTimestamp": 1, "endTimestamp": 9e9, "displayCooldown": 1,
            "unlockPriceSegments": [{"thresholdHours": 0, "gemCost": 5}]}})");
    }

    static DatingExperiencesController& controller() { return DatingExperiencesController::get(); }
    // Returns the same object that it registers, so what a test changes through the reference is
    // what the controller sees afterwards.
    static DatingExperienceState& startedState(int experienceId) {
        DatingExperienceState* state = DatingExperienceState::create({.experienceId = experienceId, .npcId = 17});
        ActiveDatingExperienceStates::get().addDatingExperienceState(*state);
        return *state;
    }
};

TEST_F(ExperienceRules, APostcardIsWonOnceAllItsMilestonesAreReached) {
    DatingExperienceState& state = startedState(1);
    state.addToAccomplishedMilestones("a");
    state.addToAccomplishedMilestones("c");
    // "c" completes postcard 9, but "a" is only half of what postcard 7 needs, hence one of two.
    EXPECT_EQ(controller().getCollectedAndTotalPostcardsCountForExperienceId(1), std::pair(1, 2));
    EXPECT_FALSE(state.addToAccomplishedMilestones("a")) << "a milestone is reached once";
    state.addToAccomplishedMilestones("b");
    EXPECT_TRUE(controller().hasCollectedAllPostcardsForExperienceId(1));
    // The photo index runs on across chapters. Chapter 0 holds one postcard, so index 1 falls on
    // the first postcard of chapter 1, and index 2 is past the end and gives a null postcard.
    const auto [chapter, postcard] = controller().getPostcardInfoForPhotoIndex(1, 1);
    EXPECT_EQ(chapter, 1);
    ASSERT_TRUE(postcard);
    EXPECT_EQ(postcard->postcardId, 9);
    EXPECT_EQ(controller().getPostcardInfoForPhotoIndex(1, 2).second, nullptr);
}

TEST_F(ExperienceRules, AnExperienceWithoutPostcardsHasNoGiftUntilItIsPlayed) {
    EXPECT_FALSE(controller().hasCollectedAllPostcardsForExperienceId(2));
    controller().onAllPostcardsRewardCollected(2, 30, "ExperienceCard");  // Changes nothing, and does not crash.
    startedState(2);
    // With no postcards to miss, the existence of a state is what turns the answer from false to
    // true.
    EXPECT_TRUE(controller().hasCollectedAllPostcardsForExperienceId(2));
}

TEST_F(ExperienceRules, AChapterThatWaitsCostsTheSegmentsPriceAndOpensAtItsTime) {
    DatingExperienceState& state = startedState(1);
    // One completed conversation makes the one at index 1 next, which is conversation 12 with its
    // delay. The wait counts from the last interaction, so setting that to the current time leaves
    // the full hour.
    state.completedConversationCount = 1;
    state.lastInteractionTimestamp = QRSTime::currentTimeServer();
    EXPECT_TRUE(controller().isNextConversationLocked(1));
    EXPECT_EQ(controller().getNextConversationUnlockPriceIfLocked(1), 5);
    // Rounding to the nearest minute keeps this at 60 even if a few seconds pass since the
    // timestamp was taken: 3595 seconds are still 60 minutes.
    EXPECT_THAT(controller().getRemainingCooldownMinutes(1), Optional(60));
    EXPECT_FALSE(controller().scheduleNextConversation(1, QRSTime::currentTimeServer(), true));
    // The time is passed in, so the test can move an hour ahead without waiting. The successful
    // call records index 1 as unlocked, and from then on the price is 0 although the real clock
    // has hardly moved.
    EXPECT_TRUE(controller().scheduleNextConversation(1, QRSTime::currentTimeServer() + kHour, true));
    EXPECT_EQ(state.lastUnlockedConversationIndex, 1);
    EXPECT_EQ(controller().getNextConversationUnlockPriceIfLocked(1), 0);
}

TEST_F(ExperienceRules, ARestartKeepsWhatWasUnlockedReachedAndCollected) {
    DatingExperienceState& state = startedState(1);
    state.completedConversationCount = 2;
    state.lastUnlockedConversationIndex = 1;
    state.accomplishedMilestones = {"a"};
    state.boughtChoices = {4};
    state.notes["mood"] = "sunny";
    // The reset clears what belongs to one run, such as the completed count, the chosen NPC and
    // the notes, and raises the playthrough number. The unlocked index, the milestones and the
    // bought choices span all runs, so a replay must not lose them.
    state.reset();
    EXPECT_EQ(state.completedConversationCount, 0);
    EXPECT_EQ(state.playthroughNumber, 2);
    EXPECT_EQ(state.chosenNPCId, 0);
    EXPECT_TRUE(state.notes.empty());
    EXPECT_EQ(state.lastUnlockedConversationIndex, 1);
    EXPECT_THAT(state.accomplishedMilestones, ElementsAre("a"));
    EXPECT_THAT(state.boughtChoices, ElementsAre(4));
}

TEST_F(ExperienceRules, TheSavedStatesKeepTheirOrderAndTheirUnsetChoices) {
    ActiveDatingExperienceStates& states = ActiveDatingExperienceStates::get();
    // The repeated 7 is kept once, at its latest place, so 7, 9, 7 reads back as 9, 7.
    for (const int postcard : {7, 9, 7}) states.addCollectedPostcardBackground(postcard);
    startedState(1).notes["key"] = "value";
    // Decoding goes into a separate object, so the values checked below come from the JSON and not
    // from the shared instance.
    ActiveDatingExperienceStates& read = *engine::makeAutoreleased<ActiveDatingExperienceStates>();
    decode(read, encoded(states));
    EXPECT_THAT(read.collectedPostcardBackgrounds, ElementsAre(9, 7));
    ASSERT_TRUE(read.getDatingExperienceState(1));
    EXPECT_EQ(read.getDatingExperienceState(1)->notes.at("key"), "value");

    DatingExperienceUIState ui;
    ui.addOrReplaceDateCreationState(1).chosenNPCId = 17;
    const std::string json = encoded(ui);
    // The outfits were not set and must be left out of the JSON, while a timestamp of 0 is still
    // written. The experience's id becomes a string because JSON object keys are strings.
    EXPECT_THAT(json, testing::HasSubstr(R"("1":{"__class__":"DatingExperienceCreationUIState","chosenNPCId":17,)"
                                         R"("lastInteractionTimestamp":0})"));
    DatingExperienceUIState back;
    // An explicit null and a missing key both have to read as unset, not as an outfit with the id
    // 0.
    decode(back, R"({"dateCreationStates": {"1": {"chosenNPCId": 17, "chosenNPCOutfitId": null}}})");
    EXPECT_THAT(back.getChosenNPCId(1), Optional(17));
    EXPECT_EQ(back.getChosenNPCOutfitId(1), std::nullopt);
    EXPECT_EQ(back.getChosenPlayerOutfitId(1), std::nullopt);
}

}  // namespace
