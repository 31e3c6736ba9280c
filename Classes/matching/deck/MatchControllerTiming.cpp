/*
 * Deals the matching batch out over time and offers ways round the wait. Each cooldown that has
 * passed since batchResetTimestamp earns one NPC; reloadNPCs adds those due, and reset() begins
 * the next batch. The waits are worked out from that timestamp rather than counted down, so moving
 * it back shortens them. A scheduled job marks the Match tab once the batch should be full, and
 * has to be planned anew whenever the timing changes.
 */
#include <algorithm>
#include <cmath>

#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/NumberHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchEvents.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "store/rewards/RewardType.h"
#include "store/spending/Payment.h"

namespace {

// Scheduling and unscheduling have to use the same name, or an old job would stay behind.
constexpr std::string_view kBadgeJob = "scheduleMatchTabNotificator";
constexpr double kSecondsPerGift = 60;

/// Until the batch has had that many cooldowns.
double secondsUntil(int cooldownCount, std::optional<double> cooldown, double now) {
    // A missing cooldown gives 0, which callers read as nothing to wait for.
    if (!cooldown) return 0;
    if (now == 0) now = QRSTime::currentTimeServer();
    // With a reset at 1000, a cooldown of 600 and a count of 2, the wait at 1900 is 1000 + 1200 -
    // 1900 = 300. It turns negative once the moment has passed.
    return MatchState::get().batchResetTimestamp + cooldownCount * *cooldown - now;
}

}  // namespace

std::optional<double> MatchController::getCooldown() const {
    const int index = MatchState::get().cooldownIndex;
    // Also covers an empty cooldown table, for which clampCooldownIndex leaves the index at -1.
    if (index < 0 || index >= std::ssize(batchCooldownsInSeconds_)) return std::nullopt;
    return batchCooldownsInSeconds_[index];
}

void MatchController::clampCooldownIndex() {
    int& index = MatchState::get().cooldownIndex;
    // The size is cast before the subtraction so that an empty table gives -1 instead of wrapping
    // round. With 3 cooldowns an index of 5 becomes 2.
    index = std::min(index, static_cast<int>(batchCooldownsInSeconds_.size()) - 1);
}

int MatchController::getNumberOfPossibleNPCS() const {
    const std::optional<double> cooldown = getCooldown();
    if (!cooldown) return 0;
    // Without a wait the whole batch is due at once; this also keeps zero out of the division
    // below.
    if (*cooldown <= 0) return maxBatchSize_;

    const MatchState& state = MatchState::get();
    // A clock behind the reset time counts as no time passed.
    const double elapsed = std::max(QRSTime::currentTimeServer() - state.batchResetTimestamp, 0.0);
    // With 1500 seconds elapsed, a cooldown of 600 and 1 NPC generated, 2.5 - 1 = 1.5 is cut to 1.
    // The result is not capped at the batch size; reloadNPCs does that.
    return truncateToInt(std::max(elapsed / *cooldown - state.generatedNpcsCount, 0.0));
}

double MatchController::getTimeForNextNPC(double now) const {
    // With 2 NPCs generated, the next one is due at the end of the third cooldown.
    return secondsUntil(MatchState::get().generatedNpcsCount + 1, getCooldown(), now);
}

double MatchController::getTimeForFullBatchReset(double now) const {
    return secondsUntil(maxBatchSize_, getCooldown(), now);
}

void MatchController::reloadNPCs() {
    MatchState& state = MatchState::get();
    // The first batch is created in one go and does not follow the cooldowns.
    if (state.firstBatch) {
        if (state.isBatchEmpty()) createFirstBatch({});
        return;
    }

    // No swipe has ended a batch whose last card was taken out, or which was bought when the pools were nearly dry.
    const double now = QRSTime::currentTimeServer();
    const bool nobodyIsComing = isFullBatchGenerated() || !getCooldown();
    // An empty cooldown table also makes nobodyIsComing true, so without the last check an empty
    // batch could be reset on every call.
    if (state.isBatchEmpty() && nobodyIsComing && maxBatchSize_ > 0 && !batchCooldownsInSeconds_.empty()) reset(now);

    // Worked out after the possible reset, so that it counts against the new batch.
    const int missing = maxBatchSize_ - state.generatedNpcsCount;
    if (missing < 1) return;
    const Batch due = getBatch(std::min(missing, getNumberOfPossibleNPCS()));
    if (missing == maxBatchSize_) unscheduleThreadJob(kBadgeJob);
    if (due.empty()) return;

    // The report uses poolResets_, so it is sent before resetVariablesForQRS.
    QRSMatch::get().addToBatch(due, now, state.currentFixedBatchNPCIndex, state.fixedBatchActive, poolResets_);
    resetVariablesForQRS();
    state.addToBatch(due);
}

void MatchController::reset(double now) {
    MatchState& state = MatchState::get();
    // Both flags are taken before resetBatch changes the state they are read from.
    const bool awaitsFirstMatch = state.firstBatch && state.matchedNPCsInCurrentBatch <= 0;
    const bool tutorialCycle = awaitsFirstMatch && state.isInTutorialCycle(firstBatchCycleCount_);
    if (awaitsFirstMatch && !tutorialCycle) CrushController::get().enableFTUECrushes();

    state.resetBatch(now, tutorialCycle);
    clampCooldownIndex();
    CrushController::get().updateCrushAppearTimestamp(now);
    ++UIGameState::get().batchNumber;
    // A repeated tutorial cycle gets no badge job.
    if (!tutorialCycle) scheduleNotificator();
}

void MatchController::onEnterForeground() {
    // Neither the first batch nor a fully generated one has a cooldown left to announce.
    if (!MatchState::get().firstBatch && !isFullBatchGenerated()) scheduleNotificator();
}

// Telling the player of a full batch

void MatchController::scheduleNotificator() {
    // Dropped even when no new job follows, so that a job planned for an earlier timing cannot
    // fire.
    unscheduleThreadJob(kBadgeJob);
    const double now = QRSTime::currentTimeServer();
    if (const double wait = getTimeForFullBatchReset(now); wait > 0) {
        scheduleThreadJob(
            kBadgeJob, [this] { addNotificator(); }, now + wait);
    }
}

void MatchController::addNotificator() {
    // The job may fire while there is no HUD to carry the badge.
    if (HudLayer::exists()) MainMenuFooter::get().addNotificator(MainFooterTab::Match, /*force=*/false);
}

bool MatchController::shouldScheduleNewBatchNotification(double time) const {
    const double lastPlanned = UIGameState::get().newBatchNotificationTimestamp;
    // Compares calendar days in local time, so a second notification for the day last planned is
    // refused however many hours lie between.
    return !checkIfSameDateLocal(static_cast<std::int64_t>(time), static_cast<std::int64_t>(lastPlanned));
}

void MatchController::newBatchNotificationScheduled(double time) {
    UIGameState::get().newBatchNotificationTimestamp = time;
}

// Not waiting

bool MatchController::canShowExtraNpcsButton() const {
    const int needed = minEmptyBatchesBeforeShowingExtraNpcsButtons_;
    // A setting of 0 or less turns the button off; the comparison alone would show it from the
    // start.
    return needed > 0 && MatchState::get().emptyBatchCount >= needed;
}

void MatchController::useTimeReductionGift() {
    PlayerState& player = PlayerState::get();
    const double now = QRSTime::currentTimeServer();
    // Rounds up so that the gifts cover the whole wait: 130 seconds need 3 gifts, and a wait
    // already over needs 0. A player who owns only 2 uses both and saves 120 seconds.
    const int needed = truncateToInt(std::ceil(std::max(getTimeForNextNPC(now), 0.0) / kSecondsPerGift));
    const int used = std::min(player.getGiftCountByType(RewardType::ReduceTime), needed);

    player.spendGiftByType(RewardType::ReduceTime, used);
    reduceWaitForNewBatchBy(used * kSecondsPerGift);
    QRSPlayer::get().reduceTimeGiftUsed(used, static_cast<int>(RewardType::ReduceTime), now);
}

void MatchController::reduceWaitForNewBatchBy(double seconds) {
    // Moving the start back brings the next NPC and the full batch nearer by the same amount, so
    // the badge job has to be planned again.
    MatchState::get().batchResetTimestamp -= seconds;
    scheduleNotificator();
}

void MatchController::awardFreeProfile() {
    MatchType kind = MatchType::Real;
    // An empty list keeps the default kind and avoids indexing into nothing.
    if (const int count = static_cast<int>(rewardedNpcTypes_.size()); count > 0) {
        kind = rewardedNpcTypes_[orvautils::file::getAndIncrementUserDefaultIndex("rewardedNpcTypeIndex", count)];
    }
    MatchNpcPools pools = getNpcPools();
    const int npcId = getRandomNPCFromPools(kind, pools);
    // An id of 0 or below ends the award before anything is stored, reported or announced.
    if (npcId <= 0) return;

    MatchState::get().awardFreeProfile(npcId);
    QRSMatch::get().awardNPCProfile(npcId, QRSTime::currentTimeServer(), poolResets_);
    resetVariablesForQRS();
    sendEventNotification(kNewNPCAppearedInBatch);
}

void MatchController::buyProfiles() {
    const int price = gemPriceForNewProfiles;
    // The price is captured by value, so the callback does not depend on this method's local
    // variable.
    const auto reportMissingGems = [price] {
        AnalyticsController::insufficientCurrency("Matching", price, price, "New Batch", AnalyticsController::kNone);
    };
    buyIfPossible(static_cast<float>(price),
                  {.onSuccess = [] { get().dealBoughtBatch(); }, .onFailure = reportMissingGems});
}

void MatchController::dealBoughtBatch() {
    MatchState& state = MatchState::get();
    // Asks for a full batch whatever the cooldowns say.
    const Batch batch = getBatch(maxBatchSize_);
    QRSMatch::get().NPCProfilesPurchased(batch, QRSTime::currentTimeServer(), state.currentFixedBatchNPCIndex,
                                         state.fixedBatchActive, poolResets_);
    state.onBatchBought(batch);
    // The bought batch is dealt at once, so the badge planned for the end of the wait is dropped.
    unscheduleThreadJob(kBadgeJob);
    sendEventNotification(kNewNPCAppearedInBatch);
}
