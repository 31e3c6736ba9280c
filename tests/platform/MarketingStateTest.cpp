#include <fmt/core.h>

#include "Base/content/Parameters.h"
#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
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

constexpr double kDay = 86400;

TEST(MarketingState, SurvivesSavingExceptForAdsThatArePendingSinceAWeek) {
    ManualClock clock(100 * kDay);
    MarketingState* before = makeAutoreleased<MarketingState>();
    before->addPendingAdReward(RewardVideoPlacement::NoMoreNpcMenu);
    before->addPendingUnreportedInterstitial(InterstitialPlacement::OutfitPicked);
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
    EXPECT_THAT(json,
                HasSubstr(R"("dailyInterstitialCounter":3,"dailyInterstitialCounterForPlacement":{"5":2,"6":1})"));

    MarketingState* after = makeAutoreleased<MarketingState>();
    Decoder decoder;
    decoder.loadFromString(json);
    after->initWithDecoder(decoder);
    EXPECT_EQ(after->popBackAdReward(), RewardVideoPlacement::LoveMeter);
    EXPECT_EQ(after->popBackAdReward(), RewardVideoPlacement::IAPMenu);
    EXPECT_EQ(after->popBackAdReward(), RewardVideoPlacement::DefaultRewardedVideo);
    EXPECT_THAT(after->pendingUnreportedInterstitials, IsEmpty());
    EXPECT_EQ(after->getDailyCountForInterstitialPlacement(InterstitialPlacement::ConversationEnter), 2);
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

    std::vector<ValueMap> sent(RequestType type) {
        player.background();
        return server.requests(type);
    }
};

TEST(MarketingState, SavesTheNewestSurveyPayoutsCreditedAndNoUnnamedOne) {
    constexpr int kCredited = static_cast<int>(MarketingState::kRememberedSurveyPayouts) + 1;
    MarketingState* before = makeAutoreleased<MarketingState>();
    for (int number = 1; number <= kCredited; ++number) before->surveyCompleted(fmt::format("survey-{}", number));
    before->surveyCompleted();

    Encoder encoder;
    encoder.encodeData(*before);
    MarketingState* after = makeAutoreleased<MarketingState>();
    Decoder decoder;
    decoder.loadFromString(encoder.createString(false).value());
    after->initWithDecoder(decoder);
    EXPECT_EQ(after->creditedSurveyPayouts.size(), MarketingState::kRememberedSurveyPayouts);
    EXPECT_FALSE(after->holdsSurveyPayout("survey-1"));
    EXPECT_TRUE(after->holdsSurveyPayout("survey-2"));
    EXPECT_TRUE(after->holdsSurveyPayout(fmt::format("survey-{}", kCredited)));
    EXPECT_FALSE(after->holdsSurveyPayout(""));
    EXPECT_EQ(after->dailySurveyCounter, kCredited + 1);
}

TEST_F(Marketing, TodaysCountsEndAtMidnight) {
    MarketingState& state = MarketingState::get();
    state.lastRefreshTimestamp = 90000;
    state.videoWatched(RewardVideoPlacement::IAPMenu);
    state.surveyCompleted();
    state.refreshDailyState(2 * kDay - 1);
    EXPECT_EQ(state.getDailyVideoCountForType(RewardVideoPlacement::IAPMenu), 1);

    state.refreshDailyState(2 * kDay);
    state.refreshDailyState(2 * kDay + 1);
    EXPECT_EQ(state.getDailyVideoCountForType(RewardVideoPlacement::IAPMenu) + state.dailySurveyCounter, 0);
    EXPECT_EQ(state.adsFinishedCount, 2);
    EXPECT_EQ(java.calls("MmpController.logDaysPlayed").size(), 1);
    EXPECT_THAT(sent(RequestType::DailyStateRefreshed), ElementsAre(HasField("timestamp", 2 * kDay)));
}

TEST_F(Marketing, ChapterMilestonesAreSentOnceFromWhereAnOlderVersionStopped) {
    ValueVector milestones;
    for (const int chapters : {1, 5, 30, 10, 20}) {
        milestones.push_back(ValueMap{{"chapterReadThreshold", chapters}, {"eventTimeExtension", chapters}});
    }
    Parameters::get().parameterMaps["parameters"]["afConversationCompletedEvent"] = milestones;
    Settings::get().setInt("kUserDefaultAFConversationCompletedSentIndex", 0);
    ActiveConversationsState::get().chaptersRead = 12;

    for (int round = 0; round < 2; ++round) {
        MarketingState::get().migrateAFSentIndex();
        MarketingState::get().onConversationCompleted();
    }
    EXPECT_THAT(java.texts("MmpController.logEvent"),
                ElementsAre("af_conversation_completed_5", "af_conversation_completed_10"));
    const auto index = [](int value) { return HasField("afConversationCompletedSentIndex", value); };
    EXPECT_THAT(sent(RequestType::SetAfConversationCompletedIndex), ElementsAre(index(0), index(1), index(3)));
}

}  // namespace
