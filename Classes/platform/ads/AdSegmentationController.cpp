/*
 * Puts the player into one ad segment, keeps its limits and rewards merged with the defaults, and
 * compares them with the day's counts to decide whether another ad or survey may run.
 * onEnterForeground chooses a segment if none is chosen yet and then runs the daily refresh, which
 * schedules itself again for the next server midnight. The availability checks read the merged
 * fields and the counters in MarketingState, so they depend on both steps having run. Observers
 * hear of a new choice and of a refresh through notifications.
 */
#include "platform/ads/AdSegmentationController.h"

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "platform/ads/AdSegmentProfile.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/marketing/MarketingState.h"
#include "platform/marketing/QRSMarketing.h"

using namespace engine;

namespace {

constexpr std::string_view kDailyRefreshJob = "adSegmentationDailyRefresh";
// The last fallback, for when neither the segment nor the parameters give a multiplier.
constexpr float kDefaultLoveMeterMultiplier = 2;

const ValueMap& parameters() {
    return Parameters::get().getParameters();
}

const ValueMap& segmentDefaults() {
    return valueMapForKey(parameters(), "adSegment");
}

template <class Placement>
std::map<Placement, int> readCaps(const ValueMap& caps, const std::map<std::string, Placement>& names) {
    std::map<Placement, int> read;
    for (const auto& [name, cap] : caps) {
        const auto found = names.find(name);
        // A name that the table lacks counts for the placement with value 0. Assignment
        // overwrites, so of two such names the one read last keeps its cap.
        read[found == names.end() ? Placement{} : found->second] = cap.asInt();
    }
    return read;
}

// The segment's own caps win, and the defaults only fill the gaps: a segment with A=3 and defaults
// of A=5, B=2 give A=3, B=2.
template <class Placement>
void mergeCaps(std::map<Placement, int>& caps, const std::map<Placement, int>& segment,
               const std::map<Placement, int>& defaults) {
    caps = segment;
    for (const auto& [placement, cap] : defaults) caps.try_emplace(placement, cap);
}

template <class Placement>
int capFor(const std::map<Placement, int>& caps, Placement placement) {
    const auto found = caps.find(placement);
    return found == caps.end() ? 0 : found->second;
}

// A single entry of the segment's own shuts out the whole default map; the two are not merged. The
// result is a reference into one of them, which fillSegmentData copies at once.
const ValueMap& orDefault(const ValueMap& own, std::string_view section) {
    return own.empty() ? valueMapForKey(valueMapForKey(parameters(), section), "requirements") : own;
}

}  // namespace

std::map<RewardVideoPlacement, int> AdSegmentationController::readRewardVideoCaps(const ValueMap& caps) {
    return readCaps(caps, VIDEO_PLACEMENT_TYPE_FOR_STRING);
}

std::map<InterstitialPlacement, int> AdSegmentationController::readInterstitialCaps(const ValueMap& caps) {
    return readCaps(caps, INTERSTITIAL_PLACEMENT_TYPE_FOR_STRING);
}

RewardVideoPlacement AdSegmentationController::getRewardedVideoPlacementTypeForString(std::string_view name) {
    const auto found = VIDEO_PLACEMENT_TYPE_FOR_STRING.find(std::string(name));
    return found == VIDEO_PLACEMENT_TYPE_FOR_STRING.end() ? RewardVideoPlacement::DefaultRewardedVideo : found->second;
}

InterstitialPlacement AdSegmentationController::getInterstitialPlacementTypeForString(std::string_view name) {
    const auto found = INTERSTITIAL_PLACEMENT_TYPE_FOR_STRING.find(std::string(name));
    return found == INTERSTITIAL_PLACEMENT_TYPE_FOR_STRING.end() ? InterstitialPlacement::DefaultInterstitial
                                                                 : found->second;
}

void AdSegmentationController::onEnterForeground() {
    // The segment comes first, so that observers of the daily refresh find its caps already filled
    // in.
    setUserSegmentIfNeeded();
    refreshDailyData();
}

void AdSegmentationController::setUserSegmentIfNeeded() {
    if (segmentChosen) return;

    const std::vector<AdSegmentProfile*> segments = GameProfile::get().getProfiles(tables::kAdSegments);
    // With an empty table this is null: nothing is filled in, segmentChosen stays false and the
    // next call tries again.
    const AdSegmentProfile* chosen = segments.empty() ? nullptr : segments.back();
    for (const AdSegmentProfile* segment : segments) {
        if (!RequirementsChecker::get().checkIfSatisfied(segment->requirements)) continue;
        chosen = segment;
        // Table order is priority: a player who meets the second and the fourth segment gets the
        // second.
        break;
    }
    if (chosen) fillSegmentData(*chosen);
    // Posted after the filling, so that observers read the new values, and also when the table was
    // empty.
    postNotification(kNotificationUserAdSegmentReset);
}

void AdSegmentationController::forceUserSegmentReset() {
    // Without this the next call would return at once. The old values stay in the fields until
    // fillSegmentData overwrites them.
    segmentChosen = false;
    setUserSegmentIfNeeded();
    // Has to follow the choice, because it passes on the new segmentName.
    QRSMarketing::get().attributionDataUpdated(segmentName, QRSTime::currentTimeServer());
}

void AdSegmentationController::fillSegmentData(const AdSegmentProfile& segment) {
    const ValueMap& defaults = segmentDefaults();
    segmentChosen = true;
    segmentName = segment.name;
    offerWallAvailable = segment.offerwallAvailable;

    // 0 is a real cap that shuts interstitials out, so only a negative value falls back to the
    // default.
    interstitialCap =
        segment.interstitialCap >= 0 ? segment.interstitialCap : intForKey(defaults, "defaultInterstitialCap");
    surveyCap = segment.surveyCap >= 0 ? segment.surveyCap : intForKey(defaults, "defaultSurveyCap");

    mergeCaps(rewardVideoPlacementCaps, segment.rewardVideoPlacementCaps,
              readRewardVideoCaps(valueMapForKey(defaults, "defaultRewardVideoCaps")));
    mergeCaps(interstitialPlacementCaps, segment.interstitialPlacementCaps,
              readInterstitialCaps(valueMapForKey(defaults, "defaultInterstitialCaps")));

    dailyRewards =
        segment.dailyRewards.empty() ? valueVectorForKey(parameters(), "dailyRewards") : segment.dailyRewards;
    weeklyRewards = segment.weeklyRewards.empty()
                        ? valueVectorForKey(valueMapForKey(parameters(), "dailyRewardsCalendar"), "weeklyRewards")
                        : segment.weeklyRewards;

    // Here 0 means "not given", unlike in the caps above, so a segment cannot use 0 to turn the
    // reward off.
    iappVideoReward = segment.iappVideoReward != 0 ? segment.iappVideoReward
                                                   : intForKey(valueMapForKey(parameters(), "IAP"), "iappVideoReward");
    intimacyLevelUpRewardMultiplier =
        segment.intimacyLevelUpRewardMultiplier != 0
            ? segment.intimacyLevelUpRewardMultiplier
            : floatForKey(parameters(), "intimacyLevelUpRewardMultiplier", kDefaultLoveMeterMultiplier);

    offerWallRequirements = orDefault(segment.offerWallRequirements, "offerWall");
    surveyRequirements = orDefault(segment.surveyRequirements, "survey");
}

void AdSegmentationController::refreshDailyData() {
    // Every foreground refresh comes through here, so the waiting job is removed first; otherwise
    // a second one would be added beside it.
    unscheduleThreadJob(kDailyRefreshJob);
    const double now = QRSTime::currentTimeServer();
    MarketingState::get().refreshDailyState(now);
    postNotification(kNotificationAdSegmentationDailyRefresh);

    // Six hours after midnight the wait is 64800 seconds, and the job is set for the absolute time
    // now + wait. Without a positive wait nothing is scheduled, so the job cannot call itself in a
    // tight loop.
    if (const double wait = getTimeUntilDailyRefresh(now); wait > 0) {
        scheduleThreadJob(
            kDailyRefreshJob, [this] { refreshDailyData(); }, now + wait);
    }
}

bool AdSegmentationController::isRewardVideoAvailable(RewardVideoPlacement placement) const {
    const auto cap = rewardVideoPlacementCaps.find(placement);
    // With a cap of 3 the third video is still allowed (2 < 3) and the fourth is not.
    return cap != rewardVideoPlacementCaps.end() &&
           MarketingState::get().getDailyVideoCountForType(placement) < cap->second;
}

int AdSegmentationController::getDailyCapForRewardVideoType(RewardVideoPlacement placement) const {
    return capFor(rewardVideoPlacementCaps, placement);
}

int AdSegmentationController::getVideoRewardsRemainingCount(RewardVideoPlacement placement) const {
    // Not clamped at 0: if a new segment lowers the cap to 3 after 4 videos, the result is -1.
    return getDailyCapForRewardVideoType(placement) - MarketingState::get().getDailyVideoCountForType(placement);
}

bool AdSegmentationController::isInterstitialAvailable(InterstitialPlacement placement) const {
    const MarketingState& marketing = MarketingState::get();
    // The cap for the whole day binds first, even for a placement without a cap of its own.
    if (marketing.dailyInterstitialCounter >= interstitialCap) return false;
    const int cap = getDailyCapForInterstitialPlacement(placement);
    return cap == 0 || marketing.getDailyCountForInterstitialPlacement(placement) < cap;
}

int AdSegmentationController::getDailyCapForInterstitialPlacement(InterstitialPlacement placement) const {
    return capFor(interstitialPlacementCaps, placement);
}

bool AdSegmentationController::isSurveyAvailable() const {
    return MarketingState::get().dailySurveyCounter < surveyCap;
}

double AdSegmentationController::getTimeUntilDailyRefresh(double now) {
    return nextServerMidnight(now) - now;
}
