// The wait before each chapter, and the price of skipping it.

#include <algorithm>
#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/control/QRSDatingExperiences.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/notifications/InGameNotificationController.h"
#include "store/spending/Payment.h"
#include "story/conversation/ConversationProfile.h"

using namespace dating_experience_cooldowns;

namespace {

// One name for all experiences, so at most one price refresh is pending and scheduling a new one
// first removes the old.
constexpr std::string_view kRefreshPriceJob = "datingExperienceRefreshPrice";
// The experience's id is appended, which keeps the cooldown jobs of different experiences apart.
constexpr std::string_view kCooldownJobPrefix = "datingExperienceNextConversationBecameAvailable";

double orNow(double now) {
    return now == 0 ? QRSTime::currentTimeServer() : now;
}

}  // namespace

// The count of finished chapters is also the index of the next one, as chapters count from 0. With
// 2 finished and index 1 the last unlocked, chapter 2 is locked; raising the unlocked index to 2
// opens it. An experience without a state counts as not locked.
bool DatingExperiencesController::isNextConversationLocked(int id) const {
    const DatingExperienceState* state = getDatingExperienceState(id);
    return state && state->lastUnlockedConversationIndex < state->completedConversationCount;
}

// Null once all chapters are read, or when the experience has no profile. The pointer refers into
// the profile's own list, so the caller doesn't own it.
const DatingExperienceConversationParameters* DatingExperiencesController::getNextConversationParametersForExperience(
    int id) const {
    const auto& conversations = getConversationsParametersForExperience(id);
    const auto index = static_cast<std::size_t>(getConversationsReadCount(id));
    return index < conversations.size() ? &conversations[index] : nullptr;
}

std::optional<int> DatingExperiencesController::getNextConversationIdForExperience(int id) const {
    const auto* next = getNextConversationParametersForExperience(id);
    return next ? std::optional(next->conversationId) : std::nullopt;
}

// Without a saved state the count is 0, so the lookups built on it give the first chapter.
int DatingExperiencesController::getConversationsReadCount(int id) const {
    const DatingExperienceState* state = getDatingExperienceState(id);
    return state ? state->completedConversationCount : 0;
}

int DatingExperiencesController::getTotalConversationsCount(int id) const {
    return static_cast<int>(getConversationsParametersForExperience(id).size());
}

const std::vector<DatingExperienceConversationParameters>&
DatingExperiencesController::getConversationsParametersForExperience(int id) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<DatingExperienceConversationParameters> kNone;
    const DatingExperienceProfile* experience = getProfile(id);
    return experience ? experience->conversations : kNone;
}

// The delay comes from the conversation's own profile, in minutes, and is returned in seconds: 90
// becomes 5400. It is 0 when there is no next chapter or no profile for it, and it doesn't depend
// on the lock.
double DatingExperiencesController::getNextConversationUnlockDelayParameter(int id) const {
    const auto* next = getNextConversationParametersForExperience(id);
    if (!next) return 0;
    const auto* conversation = GameProfile::get().getProfile(next->conversationId, tables::kConversations);
    return conversation ? static_cast<double>(conversation->startDelayMinutes) * 60 : 0;
}

double DatingExperiencesController::getNextConversationUnlockDelayIfLocked(int id) const {
    return isNextConversationLocked(id) ? getNextConversationUnlockDelayParameter(id) : 0;
}

double DatingExperiencesController::getTimeUntilNextConversation(int id, double now) const {
    const double delay = getNextConversationUnlockDelayParameter(id);
    // Zero covers both an open chapter and a locked one that has no delay, so callers can't tell
    // these apart by the wait alone. Passing the lock test also proves that the state used below
    // exists.
    if (!isNextConversationLocked(id) || delay <= 0) return 0;
    return secondsUntilUnlock(delay, getDatingExperienceState(id)->lastInteractionTimestamp, orNow(now));
}

std::optional<int> DatingExperiencesController::getRemainingCooldownMinutes(int id) const {
    return remainingMinutes(getTimeUntilNextConversation(id, 0));
}

int DatingExperiencesController::getNextConversationCurrentUnlockPriceParameter(int id) const {
    const auto* next = getNextConversationParametersForExperience(id);
    if (!next) return 0;
    // Two pricing schemes: a fixed price per chapter while cooldowns aren't displayed, otherwise
    // the cost of the segment that matches the remaining wait, or 0 when none matches.
    if (!displayCooldown_) return next->unlockGemPrice;
    const auto* segment = findCurrentSegment(unlockPriceSegments_, getTimeUntilNextConversation(id, 0));
    return segment ? segment->gemCost : 0;
}

int DatingExperiencesController::getNextConversationUnlockPriceIfLocked(int id) const {
    return isNextConversationLocked(id) ? getNextConversationCurrentUnlockPriceParameter(id) : 0;
}

std::pair<double, int> DatingExperiencesController::getCurrentCooldownThresholdAndPrice(int id) const {
    const auto* segment = findCurrentSegment(unlockPriceSegments_, getTimeUntilNextConversation(id, 0));
    return segment ? std::pair(static_cast<double>(segment->thresholdSeconds), segment->gemCost) : std::pair(0.0, 0);
}

// The time left until the current price segment ends. With 5000 seconds to wait and a current
// threshold of 3600 it is 1400; with no matching segment the threshold is 0 and the whole wait is
// returned.
double DatingExperiencesController::getSecondsUntilNextCooldownThreshold(int id) const {
    if (unlockPriceSegments_.empty()) return 0;
    return getTimeUntilNextConversation(id, 0) - getCurrentCooldownThresholdAndPrice(id).first;
}

bool DatingExperiencesController::isAnyConversationCurrentlyLocked() const {
    const std::deque<int>* inProgress = findQueue(State::InProgress);
    return inProgress && std::ranges::any_of(*inProgress, [this](int id) { return isNextConversationLocked(id); });
}

double DatingExperiencesController::getMinimalTimeUntilNextConversation(double now) const {
    double minimal = 0;
    if (const std::deque<int>* inProgress = findQueue(State::InProgress)) {
        for (int id : *inProgress) {
            const double wait = getTimeUntilNextConversation(id, now);
            // Zero means that no wait has been found yet, which works because only positive waits
            // are taken. Waits of 0, 900 and 300 give 300.
            if (wait > 0 && (minimal == 0 || wait < minimal)) minimal = wait;
        }
    }
    return minimal;
}

// Unlocking

bool DatingExperiencesController::scheduleNextConversation(int id, double now, bool checkOnly) {
    DatingExperienceState* state = getDatingExperienceState(id);
    // Also stops a job that fires after the chapter was already bought: the lock is gone, so
    // nothing is announced twice.
    if (!state || !isNextConversationLocked(id)) return false;
    const double delay = getNextConversationUnlockDelayParameter(id);
    // Chapters without a delay are never opened here; decideUnlockAfterConversationEnd settles
    // them by price.
    if (delay <= 0) return false;

    // The wait runs from the last interaction, so a later interaction moves the unlock time. With
    // a delay of 1800 and an interaction at 10000, a call at 11000 schedules a job for 11800, and
    // a call at 11800 unlocks.
    const double unlockAt = delay + state->lastInteractionTimestamp;
    if (unlockAt - now > 0) {
        // The job runs this same method with a fresh server time, so it repeats the checks and
        // waits again if the interaction time has moved on.
        scheduleThreadJob(
            std::string(kCooldownJobPrefix) + std::to_string(id),
            [this, id] { scheduleNextConversation(id, QRSTime::currentTimeServer(), false); }, unlockAt);
        return false;
    }
    // Must precede the checkOnly return, as that mode changes the state too and skips only the
    // report and the announcements.
    state->lastUnlockedConversationIndex = state->completedConversationCount;
    if (checkOnly) return true;

    // The final 0 is the price paid: this unlock came from waiting, whereas a purchase reports its
    // gems.
    QRSDatingExperiences::get().conversationUnlocked(now, id, state->completedConversationCount, 0);
    DatingExperienceUIState::get().newConversationsSeen = false;
    postNotification(kNotificationDatingExperienceNextConversationAvailable, id);
    if (shouldShowTabNotificator()) showTabNotificator();
    InGameNotificationController::get().onDatingExperienceConversationAvailable();
    return true;
}

// Brings the chapters in progress up to date in one pass and announces them once, however many
// have opened. Those still waiting get their jobs here.
void DatingExperiencesController::scheduleConversationCooldowns(double now) {
    bool unlocked = false;
    // The |= calls the method for every id. A short-circuiting || would leave the experiences
    // after the first unlocked one without a job.
    for (int id : queue(State::InProgress)) unlocked |= scheduleNextConversation(id, now, true);
    if (!unlocked) return;
    DatingExperienceUIState::get().newConversationsSeen = false;
    showTabNotificator();
    InGameNotificationController::get().onDatingExperienceConversationAvailable();
}

void DatingExperiencesController::scheduleUnlockRefreshPrice() {
    if (!displayCooldown_) return;
    // Removed before the search, so no old job survives when no price is left to change.
    unscheduleThreadJob(kRefreshPriceJob);
    std::optional<std::pair<long long, int>> candidate;  // Whole seconds until the next change, and whose.
    for (const auto& [state, ids] : sortedExperienceIds_) {
        if (unlockPriceSegments_.empty()) break;
        for (int id : ids) {
            const double remaining = getTimeUntilNextConversation(id, 0);
            const auto* segment = findCurrentSegment(unlockPriceSegments_, remaining);
            // Without a matching segment the next change is the end of the wait itself. Open
            // chapters have a wait of 0 and drop out below.
            const double difference = remaining - (segment ? segment->thresholdSeconds : 0);
            if (difference <= 0) continue;
            // The nearest change wins. A wait of 4000.6 over a threshold of 3600 gives 400 whole
            // seconds; another with 250.9 left and no segment replaces it with 250, and the job is
            // set that far ahead.
            if (!candidate || difference < static_cast<double>(candidate->first))
                candidate = {static_cast<long long>(std::trunc(difference)), id};
        }
    }
    if (!candidate) return;
    const int id = candidate->second;
    scheduleThreadJob(
        kRefreshPriceJob, [this, id] { refreshUnlockPrice(id); },
        QRSTime::currentTimeServer() + static_cast<double>(candidate->first));
}

void DatingExperiencesController::refreshUnlockPrice(int id) {
    // The single job serves all experiences, so it has to be set again each time it fires or later
    // price changes would go unnoticed.
    scheduleUnlockRefreshPrice();
    postNotification(kNotificationDatingExperienceUpdateUnlockPrice, id);
}

// Opens the chapter silently, with no server report, notification or badge.
void DatingExperiencesController::unlockNextConversation(int id) {
    if (DatingExperienceState* state = getDatingExperienceState(id))
        state->lastUnlockedConversationIndex = state->completedConversationCount;
}

void DatingExperiencesController::tryToStartNextConversation(int id, std::function<void()> onStart) {
    const int price = getNextConversationUnlockPriceIfLocked(id);
    // Covers an open chapter as well as one with no price now, so onStart runs at once without a
    // purchase.
    if (price < 1) {
        if (onStart) onStart();
        return;
    }
    // The price is captured by both callbacks, so they report the amount that was asked even if
    // the remaining wait has since reached a cheaper segment.
    buyIfPossible(static_cast<float>(price),
                  {.onSuccess =
                       [this, id, price, onStart] {
                           // Looked up again rather than captured, since the state may be gone by
                           // the time the purchase succeeds.
                           DatingExperienceState* state = getDatingExperienceState(id);
                           if (!state) return;
                           // Set before the refresh is rescheduled, so that this experience's wait
                           // already reads 0 and it is passed over.
                           state->lastUnlockedConversationIndex = state->completedConversationCount;
                           scheduleUnlockRefreshPrice();
                           QRSDatingExperiences::get().conversationUnlocked(QRSTime::currentTimeServer(), id,
                                                                            state->completedConversationCount, price);
                           if (onStart) onStart();
                       },
                   .onFailure =
                       [this, id, price] {
                           // Whether any cooldown minutes remain decides how the failed purchase
                           // is labelled.
                           const auto minutes = getRemainingCooldownMinutes(id);
                           AnalyticsController::datingExperienceInsufficientCurrency(
                               "Experience", minutes ? "SkipCooldown" : "UnlockConversation", price, price,
                               getExperienceName(id), "", getNextConversationIdForExperience(id).value_or(0),
                               getPlaythroughNumber(id), minutes);
                       }});
}

void DatingExperiencesController::decideUnlockAfterConversationEnd(int id, double now) {
    if (!isNextConversationLocked(id)) return;
    // A delay takes precedence: the chapter then opens by time or by purchase, and the price
    // checks below apply only to chapters without one.
    if (getNextConversationUnlockDelayParameter(id) > 0) {
        scheduleNextConversation(id, now, false);
        return;
    }
    const auto* next = getNextConversationParametersForExperience(id);
    // After the last chapter nothing follows, so the unlocked index just catches up with the count
    // and the experience no longer reads as locked.
    if (!next) return unlockNextConversation(id);
    if (displayCooldown_) {
        // The delay is 0 here, so the wait is too, and the segment found for a wait of 0 decides.
        // If it costs gems, the chapter stays locked until tryToStartNextConversation sells it.
        const auto* segment = findCurrentSegment(unlockPriceSegments_, getTimeUntilNextConversation(id, now));
        if (!segment || segment->gemCost < 1) unlockNextConversation(id);
        return;
    }
    if (next->unlockGemPrice < 1) unlockNextConversation(id);
}
