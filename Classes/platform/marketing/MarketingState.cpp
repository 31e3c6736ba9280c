/*
 * Holds the saved marketing side of a player: ads watched, rewards owed, survey payouts credited,
 * the active creator code and the campaign. The daily counters are emptied by refreshDailyState
 * when the day changes, while adsFinishedCount runs on. Pending ads are lists of placement and
 * time, added to and taken from the end, and cleaned of entries that are a week old. listFields
 * serves both reading and writing the save, so a member and its key are named once for both.
 */
#include "platform/marketing/MarketingState.h"

#include <algorithm>
#include <cmath>

#include "Base/content/Parameters.h"
#include "Base/saving/FieldList.h"
#include "Base/server/CreditedRecords.h"
#include "Base/server/QRSTime.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "engine/core/Settings.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/marketing/QRSMarketing.h"
#include "shell/state/SessionState.h"

using namespace engine;

namespace {

constexpr double kDay = 86400;
constexpr double kPendingAdLifetime = 7 * kDay;
constexpr const char* kOldSentIndexKey = "kUserDefaultAFConversationCompletedSentIndex";

const FactoryRegister<MarketingState> registration("MarketingState");

template <class Placement>
using PendingAds = std::vector<std::pair<Placement, double>>;

template <class Placement>
Placement popNewest(PendingAds<Placement>& ads) {
    // Gives the placement with the value 0, the default one, so the result alone does not tell an
    // empty list from a pending default placement.
    if (ads.empty()) return {};
    const Placement placement = ads.back().first;
    ads.pop_back();
    return placement;
}

template <class Placement>
void dropExpired(PendingAds<Placement>& ads) {
    const double now = QRSTime::currentTimeServer();
    // An entry exactly 604800 seconds old is dropped; one second younger, it stays.
    std::erase_if(ads, [now](const auto& ad) { return now - ad.second >= kPendingAdLifetime; });
}

template <class Placement>
int countFor(const std::map<Placement, int>& counts, Placement placement) {
    // The check comes first because at throws for a missing key, and a placement not counted yet
    // has none.
    return counts.contains(placement) ? counts.at(placement) : 0;
}

}  // namespace

// Both are defined here, where EngagementCampaignsState is a complete type, so that the member
// holding it can be destroyed.
MarketingState::MarketingState() = default;
MarketingState::~MarketingState() = default;

void MarketingState::interstitialWatched(InterstitialPlacement placement) {
    ++adsFinishedCount;
    ++dailyInterstitialCounter;
    ++dailyInterstitialCounterForPlacement[placement];
}

void MarketingState::videoWatched(RewardVideoPlacement placement) {
    ++adsFinishedCount;
    ++dailyRewardedVideoCounter[placement];
}

void MarketingState::surveyCompleted() {
    ++adsFinishedCount;
    ++dailySurveyCounter;
}

bool MarketingState::noteSurveyPayout(const std::string& payoutId, double now) {
    // A payout without an id cannot be recognised again, so it counts as new and is not
    // remembered.
    if (payoutId.empty()) return true;
    const auto [payout, isNew] = creditedSurveyPayouts.try_emplace(payoutId, now);
    // The time only moves forward: an id held with 1000 and noted again with 900 keeps 1000, and
    // the result is false.
    payout->second = std::max(payout->second, now);
    return isNew;
}

void MarketingState::forgetSurveyPayoutsUnsentFor(double now) {
    // Once erased, an id counts as new again, so the age is measured from the last time it was
    // noted, not the first.
    std::erase_if(creditedSurveyPayouts,
                  [now](const auto& payout) { return now - payout.second >= kCreditedRecordsRememberedFor; });
}

bool MarketingState::holdsSurveyPayout(std::string_view payoutId) const {
    return !payoutId.empty() && creditedSurveyPayouts.contains(payoutId);
}

int MarketingState::getDailyCountForInterstitialPlacement(InterstitialPlacement placement) const {
    return countFor(dailyInterstitialCounterForPlacement, placement);
}

int MarketingState::getDailyVideoCountForType(RewardVideoPlacement placement) const {
    return countFor(dailyRewardedVideoCounter, placement);
}

void MarketingState::refreshDailyState(double time) {
    // Days are whole multiples of 86400 seconds, not spans since the last refresh: from 86399 to
    // 86400 the day changes from 0 to 1, while from 86400 to 172799 it stays 1. A time earlier
    // than the last refresh changes nothing.
    if (std::floor(lastRefreshTimestamp / kDay) >= std::floor(time / kDay)) return;

    lastRefreshTimestamp = time;
    dailyInterstitialCounter = 0;
    dailyInterstitialCounterForPlacement.clear();
    dailyRewardedVideoCounter.clear();
    dailySurveyCounter = 0;
    QRSMarketing::get().dailyStateRefreshed(time);
    AppsFlyerController::logDaysPlayed(SessionState::get().getDaysPlayed());
}

void MarketingState::addPendingAdReward(RewardVideoPlacement placement) {
    pendingAdRewards.emplace_back(placement, QRSTime::currentTimeServer());
}

RewardVideoPlacement MarketingState::popBackAdReward() {
    return popNewest(pendingAdRewards);
}

void MarketingState::cleanPendingAdRewards() {
    dropExpired(pendingAdRewards);
}

void MarketingState::addPendingUnreportedInterstitial(InterstitialPlacement placement) {
    pendingUnreportedInterstitials.emplace_back(placement, QRSTime::currentTimeServer());
}

InterstitialPlacement MarketingState::popBackUnreportedInterstitial() {
    return popNewest(pendingUnreportedInterstitials);
}

void MarketingState::cleanPendingUnreportedInterstitials() {
    dropExpired(pendingUnreportedInterstitials);
}

void MarketingState::onConversationCompleted() {
    checkConversationCompleted();
}

void MarketingState::checkConversationCompleted() {
    const ValueVector& events = valueVectorForKey(Parameters::get().getParameters(), "afConversationCompletedEvent");
    if (afConversationCompletedSentIndex >= std::ssize(events)) return;

    const int chaptersRead = ActiveConversationsState::get().chaptersRead;
    // The index names the last event sent. With thresholds 5, 10 and 20 and 12 chapters read, an
    // index of -1 sends events 0 and 1 in one pass and ends at 1; the next pass starts at 2. An
    // event skipped here is passed for good once a later one is sent, so the thresholds have to
    // rise along the list.
    for (int index = std::max(afConversationCompletedSentIndex + 1, 0); index < std::ssize(events); ++index) {
        const ValueMap& event = events[index].asValueMap();
        if (chaptersRead < intForKey(event, "chapterReadThreshold")) continue;
        AppsFlyerController::logEvent("af_conversation_completed_" + stringForKey(event, "eventTimeExtension"));
        afConversationCompletedSentIndex = index;
        QRSMarketing::get().setAFConversationCompletedIndex(index);
    }
}

void MarketingState::migrateAFSentIndex() {
    // Here -1 stands for no stored value, and the state's own index is then left as it is.
    const int index = Settings::get().getInt(kOldSentIndexKey, -1);
    if (index < 0) return;
    afConversationCompletedSentIndex = index;
    QRSMarketing::get().setAFConversationCompletedIndex(index);
    // Removed last, when the state already holds the index; later calls then return early.
    Settings::get().remove(kOldSentIndexKey);
}

void MarketingState::setCampaignAndNetwork() {
    campaignType = AppsFlyerController::campaign;
    networkName = AppsFlyerController::network;
}

void MarketingState::addEngagementCampaign(int campaignId) {
    engagementCampaignsState = std::make_unique<EngagementCampaignsState>(campaignId);
}

void MarketingState::setActiveCreatorCodeData(std::string code, std::string creatorName, std::string creatorId,
                                              std::string platform, double activationTime) {
    // Builds a new object in place of the old one, so no field of an earlier code survives.
    activeCreatorCodeData.emplace(std::move(code), std::move(creatorName), std::move(creatorId), std::move(platform),
                                  activationTime);
}

void MarketingState::listFields(FieldList& field) {
    field("networkName", networkName);
    field("campaignType", campaignType);
    field("pendingAdRewards", pendingAdRewards);
    field("pendingUnreportedInterstitials", pendingUnreportedInterstitials);
    field("dailyInterstitialCounter", dailyInterstitialCounter);
    field("dailyInterstitialCounterForPlacement", dailyInterstitialCounterForPlacement);
    field("dailySurveyCounter", dailySurveyCounter);
    field("lastRefreshTimestamp", lastRefreshTimestamp);
    field("dailyRewardedVideoCounter", dailyRewardedVideoCounter);
    field("afConversationCompletedSentIndex", afConversationCompletedSentIndex);
    field("marketingCreativesUnfinishedLevelIndex", marketingCreativesUnfinishedLevelIndex);
    field("inAppSegmentProfileId", inAppSegmentProfileId);
    field("activeCreatorCodeData", activeCreatorCodeData);
    field("adsFinishedCount", adsFinishedCount);
    field("engagementCampaignsState", engagementCampaignsState);
    listCreditedSurveyPayouts(field);

    // Only on reading, once the lists above are filled; writing leaves them as they are.
    if (field.isReading()) {
        cleanPendingAdRewards();
        cleanPendingUnreportedInterstitials();
    }
}

void MarketingState::listCreditedSurveyPayouts(FieldList& field) {
    // Last, after the keys that every version of the game writes. The ids are a list, oldest first, as versions that
    // kept no times read them, and the times a map of their own beside it, which those versions do not read.
    std::vector<std::string> ids;
    std::map<std::string, double> lastSent;
    if (!field.isReading()) {
        // Sorted by time, then by id where times are equal: b at 200, a at 100 and c at 200 are
        // written as a, b, c.
        std::vector<std::pair<double, std::string>> byTime;
        for (const auto& [id, time] : creditedSurveyPayouts) byTime.emplace_back(time, id);
        std::ranges::sort(byTime);
        for (auto& [time, id] : byTime) ids.push_back(std::move(id));
        // Taken from the member and not from byTime, whose ids have been moved out.
        lastSent.insert(creditedSurveyPayouts.begin(), creditedSurveyPayouts.end());
    }
    field("creditedSurveyPayouts", ids);
    field("creditedSurveyPayoutsLastSent", lastSent);
    if (!field.isReading()) return;

    // An id that a version without times saved is taken as sent now, and held from now on; so is one whose time is
    // none or later than the server's clock, which a damage made, so that it is neither forgotten at once nor kept
    // for good.
    creditedSurveyPayouts.clear();
    const double now = QRSTime::currentTimeServer();
    for (std::string& id : ids) {
        if (id.empty()) continue;
        // Looked up before the id is moved into the map below. A time whose id is not in the list
        // is ignored.
        const auto time = lastSent.find(id);
        // With the clock at 5000, a time of 4000 is kept, while 0 and 6000 both become 5000.
        const bool timed = time != lastSent.end() && time->second > 0 && time->second <= now;
        creditedSurveyPayouts.insert_or_assign(std::move(id), timed ? time->second : now);
    }
}
