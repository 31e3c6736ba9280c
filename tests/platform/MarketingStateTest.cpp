/*
 * Checks what the marketing state keeps through a save and a load, when its daily counts end and
 * which milestones it sends. The first tests work on bare states under a clock moved by hand,
 * writing a state to JSON and reading it into a fresh one. The others run in a started game and
 * read the calls recorded by the Java side and the server. Times are in seconds, mostly as
 * multiples of a day, so that ages and midnights can be worked out by hand.
 */
#include <fmt/core.h>

#include "Base/content/Parameters.h"
#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
#include "Base/server/CreditedRecords.h"
#include "Base/server/RequestType.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Settings.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/marketing/MarketingState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

// In seconds, so that day n begins at n times this value.
constexpr double kDay = 86400;

TEST(MarketingState, SurvivesSavingExceptForAdsThatArePendingSinceAWeek) {
    ManualClock clock(100 * kDay);
    MarketingState* before = makeAutoreleased<MarketingState>();
    before->addPendingAdReward(RewardVideoPlacement::NoMoreNpcMenu);
    before->addPendingUnreportedInterstitial(InterstitialPlacement::OutfitPicked);
    // The two ads noted so far are now a week old and are lost in the save and load below, while
    // the two rewards added next are still fresh and survive.
    clock.advance(7 * kDay);
    before->addPendingAdReward(RewardVideoPlacement::IAPMenu);
    before->addPendingAdReward(RewardVideoPlacement::LoveMeter);
    before->interstitialWatched(InterstitialPlacement::ConversationEnter);
    before->interstitialWatched(InterstitialPlacement::ConversationEnter);
    before->interstitialWatched(InterstitialPlacement::ConversationExit);
    before->setActiveCreatorCodeData("ROSE", "Rosa", "7", "video", 5);
    before->addEngagementCampaign(3);

    Encoder encoder;
    encoder.encodeData(*before);
    const std::string json = encoder.createString(false).value();
    // Placements are written as their numbers: entering a conversation is 5, watched twice, and
    // leaving one is 6, watched once. The total of 3 is their sum.
    EXPECT_THAT(json,
                HasSubstr(R"("dailyInterstitialCounter":3,"dailyInterstitialCounterForPlacement":{"5":2,"6":1})"));

    MarketingState* after = makeAutoreleased<MarketingState>();
    Decoder decoder;
    decoder.loadFromString(json);
    after->initWithDecoder(decoder);
    // Rewards come back last in, first out. Once the two fresh ones are taken, the default
    // placement is the answer for an empty list, which shows that the oldest reward is gone.
    EXPECT_EQ(after->popBackAdReward(), RewardVideoPlacement::LoveMeter);
    EXPECT_EQ(after->popBackAdReward(), RewardVideoPlacement::IAPMenu);
    EXPECT_EQ(after->popBackAdReward(), RewardVideoPlacement::DefaultRewardedVideo);
    EXPECT_THAT(after->pendingUnreportedInterstitials, IsEmpty());
    EXPECT_EQ(after->getDailyCountForInterstitialPlacement(InterstitialPlacement::ConversationEnter), 2);
    // It was never set, and has to come back as absent and not as profile 0.
    EXPECT_EQ(after->inAppSegmentProfileId, std::nullopt);
    EXPECT_EQ(after->activeCreatorCodeData.value().creatorName, "Rosa");
    EXPECT_EQ(after->engagementCampaignsState->profileId, 3);
}

class Marketing : public GameTest {
protected:
    void SetUp() override {
        start(returningPlayer());
        restart();  // Sends what the first start has queued.
        server.clearLog();
        java.forgetCalls();
    }

    // Going to the background makes the game send its queued requests, so they are read only
    // afterwards. As this takes the player out of the game, it belongs at the end of a test.
    std::vector<ValueMap> sent(RequestType type) {
        player.background();
        return server.requests(type);
    }
};

// Loads into a fresh state, so nothing can be carried over except through the JSON. The result is
// autoreleased and the caller does not own it. Times are judged by the clock as it stands at this
// call.
MarketingState* readBack(const std::string& json) {
    MarketingState* state = makeAutoreleased<MarketingState>();
    Decoder decoder;
    decoder.loadFromString(json);
    state->initWithDecoder(decoder);
    return state;
}

std::string saved(MarketingState& state) {
    Encoder encoder;
    encoder.encodeData(state);
    return encoder.createString(false).value();
}

// However many come at once, each is held until the server has not sent it for the time that the game remembers it.
TEST(MarketingState, HoldsEverySurveyPayoutUntilTheServerHasNotSentItForAMonth) {
    constexpr double kStart = 100 * kDay;
    ManualClock clock(kStart);
    MarketingState* state = makeAutoreleased<MarketingState>();
    for (int number = 1; number <= 250; ++number) {
        EXPECT_TRUE(state->noteSurveyPayout(fmt::format("survey-{}", number), kStart));
    }
    EXPECT_TRUE(state->noteSurveyPayout("", kStart)) << "a payout without an id is always new";
    EXPECT_TRUE(state->noteSurveyPayout("", kStart));

    // Sent again a day before it would go, it is held a month from then.
    const double renewed = kStart + kCreditedRecordsRememberedFor - kDay;
    // The payout is known, hence false, but the call still moves its last-sent time forward.
    EXPECT_FALSE(state->noteSurveyPayout("survey-7", renewed));
    // The clock has to reach the renewed time before the load, because a time ahead of the clock
    // is treated as damaged and replaced.
    clock.advance(renewed - kStart);
    state = readBack(saved(*state));
    // The two payouts without an id were accepted but not kept, so the count is 250 and not 252.
    EXPECT_EQ(state->creditedSurveyPayouts.size(), 250);
    EXPECT_FALSE(state->holdsSurveyPayout(""));

    // A month on, the payouts that come together are noted before the others go.
    const double aMonthOn = kStart + kCreditedRecordsRememberedFor;
    EXPECT_TRUE(state->noteSurveyPayout("survey-251", aMonthOn));
    // An id whose time is just up is still known until the call below drops it. That is why noting
    // comes first: the other way round, this payout would be credited twice.
    EXPECT_FALSE(state->noteSurveyPayout("survey-3", aMonthOn)) << "brought again after another";
    state->forgetSurveyPayoutsUnsentFor(aMonthOn);
    // Those last sent at the start are now exactly as old as the limit and go. The first two were
    // noted just now and the last a day before, so they stay.
    EXPECT_THAT(state->creditedSurveyPayouts, ElementsAre(Key("survey-251"), Key("survey-3"), Key("survey-7")));
    // One second short of the limit, counted from the renewal and not from the first sending.
    EXPECT_FALSE(state->noteSurveyPayout("survey-7", renewed + kCreditedRecordsRememberedFor - 1));
    EXPECT_TRUE(state->noteSurveyPayout("survey-1", aMonthOn)) << "gone, and credited again";
}

// A version that kept no times reads the ids as it wrote them; this one takes an id without a time as sent as it
// reads it.
TEST(MarketingState, SurveyPayoutsReadByAVersionWithoutTheirTimesAndFromOneOrWithTimesDamaged) {
    ManualClock clock(100 * kDay);
    MarketingState* state = makeAutoreleased<MarketingState>();
    state->noteSurveyPayout("survey-late", 100 * kDay + 5);
    state->noteSurveyPayout("survey-early", 100 * kDay);
    Decoder decoder;
    decoder.loadFromString(saved(*state));
    std::vector<std::string> asAnOlderVersionReadsThem;
    decoder.get(asAnOlderVersionReadsThem, "creditedSurveyPayouts");
    // The list holds plain ids, and the times are saved under a key of their own, so a reader that
    // knows only the ids is not disturbed.
    EXPECT_THAT(asAnOlderVersionReadsThem, ElementsAre("survey-early", "survey-late"));

    clock.advance(kDay);
    const MarketingState* older = readBack(R"({"dailySurveyCounter":2,"creditedSurveyPayouts":["survey-1",""]})");
    // The clock stands at day 101 during the load, so that is the time given to the id. The empty
    // id is dropped.
    EXPECT_THAT(older->creditedSurveyPayouts, ElementsAre(std::pair("survey-1", 101 * kDay)));
    EXPECT_EQ(older->dailySurveyCounter, 2);

    // A damaged time counts from the load too.
    const MarketingState* damaged =
        readBack(R"({"creditedSurveyPayouts":["none","ahead","kept"],)"
                 R"("creditedSurveyPayoutsLastSent":{"none":0,"ahead":1e300,"kept":8640000}})");
    // A time of 0 and one far ahead of the clock both become day 101, the moment of the load. The
    // third, 8640000, is exactly day 100 and is kept.
    EXPECT_THAT(
        damaged->creditedSurveyPayouts,
        ElementsAre(std::pair("ahead", 101 * kDay), std::pair("kept", 100 * kDay), std::pair("none", 101 * kDay)));
}

TEST_F(Marketing, TodaysCountsEndAtMidnight) {
    MarketingState& state = MarketingState::get();
    // This is one o'clock on day 1, so the refresh a second before day 2 still falls on the same
    // day and must leave the counts alone.
    state.lastRefreshTimestamp = 90000;
    state.videoWatched(RewardVideoPlacement::IAPMenu);
    state.surveyCompleted();
    state.refreshDailyState(2 * kDay - 1);
    EXPECT_EQ(state.getDailyVideoCountForType(RewardVideoPlacement::IAPMenu), 1);

    state.refreshDailyState(2 * kDay);
    // A second refresh on the same day must do nothing, which is why one call and one request are
    // expected below.
    state.refreshDailyState(2 * kDay + 1);
    EXPECT_EQ(state.getDailyVideoCountForType(RewardVideoPlacement::IAPMenu) + state.dailySurveyCounter, 0);
    // This count is not a daily one and still stands at 2 after midnight.
    EXPECT_EQ(state.adsFinishedCount, 2);
    EXPECT_EQ(java.calls("MmpController.logDaysPlayed").size(), 1);
    EXPECT_THAT(sent(RequestType::DailyStateRefreshed), ElementsAre(HasField("timestamp", 2 * kDay)));
}

TEST_F(Marketing, ChapterMilestonesAreSentOnceFromWhereAnOlderVersionStopped) {
    ValueVector milestones;
    // The thresholds are out of order on purpose, because the index that is sent is a position in
    // this list and not a rank.
    for (const int chapters : {1, 5, 30, 10, 20}) {
        milestones.push_back(ValueMap{{"chapterReadThreshold", chapters}, {"eventTimeExtension", chapters}});
    }
    Parameters::get().parameterMaps["parameters"]["afConversationCompletedEvent"] = milestones;
    Settings::get().setInt("kUserDefaultAFConversationCompletedSentIndex", 0);
    ActiveConversationsState::get().chaptersRead = 12;

    // The second round repeats both steps with nothing new read, and must send nothing more.
    for (int round = 0; round < 2; ++round) {
        MarketingState::get().migrateAFSentIndex();
        MarketingState::get().onConversationCompleted();
    }
    EXPECT_THAT(java.texts("MmpController.logEvent"),
                ElementsAre("af_conversation_completed_5", "af_conversation_completed_10"));
    const auto index = [](int value) { return HasField("afConversationCompletedSentIndex", value); };
    // Index 0 is the old setting taken over, so the milestone of 1 chapter is not sent again. With
    // 12 chapters read, 5 at index 1 and 10 at index 3 follow, while 30 at index 2 is passed over
    // as not yet reached.
    EXPECT_THAT(sent(RequestType::SetAfConversationCompletedIndex), ElementsAre(index(0), index(1), index(3)));
}

}  // namespace
