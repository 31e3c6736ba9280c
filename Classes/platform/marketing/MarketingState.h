#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"
#include "platform/creator_codes/CreatorCodeData.h"
#include "platform/marketing/AdPlacements.h"

class EngagementCampaignsState;

/// The saved record of the player's ads and marketing: what was watched today, which ads were started but not yet
/// settled, where the install came from, and the creator code and campaign that apply. Times are server seconds.
class MarketingState : public Saved<engine::Ref> {
public:
    static MarketingState& get();

    MarketingState();
    ~MarketingState() override;

    void interstitialWatched(InterstitialPlacement placement);
    void videoWatched(RewardVideoPlacement placement);
    /// Today's count of surveys and the count of ads over the whole game, as a survey's payout is credited.
    void surveyCompleted();
    /// Notes that the server sent the survey payout that it names `payoutId` at server time `now`, and says whether it
    /// is one that this state does not hold, which is then to be credited (or refused) once. One that it holds credits
    /// nothing, and is held from now on. A payout without an id is never held: it is credited each time that it comes.
    bool noteSurveyPayout(const std::string& payoutId, double now);
    /// Forgets the payouts that the server has not sent for `kCreditedRecordsRememberedFor` before `now`.
    void forgetSurveyPayoutsUnsentFor(double now);
    /// Whether the survey's payout of that id came, and was credited or refused; never for an empty one.
    bool holdsSurveyPayout(std::string_view payoutId) const;
    int getDailyCountForInterstitialPlacement(InterstitialPlacement placement) const;
    int getDailyVideoCountForType(RewardVideoPlacement placement) const;
    /// Starts today's counts afresh if `time` lies on a later day than the last reset.
    void refreshDailyState(double time);

    // Popping takes the newest entry, and gives the default placement when there is none. Cleaning drops the entries
    // that are a week old.
    void addPendingAdReward(RewardVideoPlacement placement);
    RewardVideoPlacement popBackAdReward();
    void cleanPendingAdRewards();
    void addPendingUnreportedInterstitial(InterstitialPlacement placement);
    InterstitialPlacement popBackUnreportedInterstitial();
    void cleanPendingUnreportedInterstitials();

    /// Sends the attribution events for the numbers of chapters that the player has now reached.
    void onConversationCompleted();
    /// Moves the index that older versions kept in the settings store into the saved game.
    void migrateAFSentIndex();

    void setCampaignAndNetwork();
    void addEngagementCampaign(int campaignId);
    void setActiveCreatorCodeData(std::string code, std::string creatorName, std::string creatorId,
                                  std::string platform, double activationTime);

    void listFields(FieldList& field) override;

    std::string networkName;
    std::string campaignType;
    std::vector<std::pair<RewardVideoPlacement, double>> pendingAdRewards;
    std::vector<std::pair<InterstitialPlacement, double>> pendingUnreportedInterstitials;
    std::map<RewardVideoPlacement, int> dailyRewardedVideoCounter;
    std::map<InterstitialPlacement, int> dailyInterstitialCounterForPlacement;
    int dailyInterstitialCounter = 0;
    int dailySurveyCounter = 0;
    /// The survey payouts that the server named, credited or refused, with the server time at which it last sent each.
    std::map<std::string, double, std::less<>> creditedSurveyPayouts;
    double lastRefreshTimestamp = 0;
    int afConversationCompletedSentIndex = -1;
    int marketingCreativesUnfinishedLevelIndex = 0;
    std::optional<int> inAppSegmentProfileId;
    std::optional<CreatorCodeData> activeCreatorCodeData;
    /// Interstitials, videos and surveys over the whole game.
    int adsFinishedCount = 0;
    std::unique_ptr<EngagementCampaignsState> engagementCampaignsState;

private:
    void checkConversationCompleted();
    void listCreditedSurveyPayouts(FieldList& field);
};
