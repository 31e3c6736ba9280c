// Which chapter the player may play: the chapters' parameters, their cooldowns, and opening them for gems.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/QRSDatingShow.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "dating_show/reader/DatingShowDatingController.h"
#include "store/spending/Payment.h"

namespace {

// Chapter parameters give the cooldown in minutes, while the server timestamps it is added to are
// in seconds, so a delay of 90 minutes becomes 5400.
constexpr double kMinute = 60;

double now() {
    return QRSTime::currentTimeServer();
}

}  // namespace

// Maps a position in the active show's chapter list to that chapter's own id. Without an active
// show, or for an index below 0 or past the end, the result is empty, so callers must check it
// before use.
std::optional<int> DatingShowController::getConversationIdForIndex(int index) const {
    const DatingShowProfile* show = getActiveDatingShowProfile();
    if (!show || index < 0 || index >= show->getConversationCount()) return std::nullopt;
    return show->getConversationParameters(index).conversationId;
}

// Returns a reference in every case, which spares the getters below a null check. The fallback is
// static because a reference to a local object would dangle once the method returned.
const DatingShowConversationParameters& DatingShowController::getConversationParametersForIndex(int index) const {
    static const DatingShowConversationParameters kNone;
    const DatingShowProfile* show = getActiveDatingShowProfile();
    if (!show || index < 0 || index >= show->getConversationCount()) return kNone;
    return show->getConversationParameters(index);
}

const DatingShowConversationParameters& DatingShowController::getActiveConversationParameters() const {
    return getConversationParametersForIndex(activeIndex());
}

std::string DatingShowController::getFallbackLoadingBackgroundName() const {
    return getConversationParametersForIndex(0).loadingBackgroundFileName;
}

double DatingShowController::getConversationIndexUnlockDelayParameter(int index) const {
    return getConversationParametersForIndex(index).cooldownDelayMinutes * kMinute;
}

int DatingShowController::getConversationIndexUnlockPriceParameter(int index) const {
    return getConversationParametersForIndex(index).unlockGemPrice;
}

// Chapters open in order, so one number describes them all: with a last unlocked index of 2,
// chapters 0 to 2 are open and 3 is not. A bought offer opens every index, and so does the absence
// of a story state.
bool DatingShowController::isConversationIndexUnlocked(int index) const {
    const DatingShowStoryState* story = storyState();
    return isOfferBoughtForCurrentEvent() || !story || story->lastUnlockedConversationIndex >= index;
}

// This is not the plain opposite of isConversationIndexUnlocked. A chapter past the last unlocked
// index whose cooldown is zero is neither unlocked nor locked, and tryToContinueConversation lets
// the player into it.
bool DatingShowController::isConversationIndexLocked(int index) const {
    return !isConversationIndexUnlocked(index) && getConversationIndexUnlockDelayParameter(index) > 0;
}

double DatingShowController::getConversationIndexUnlockDelayIfLocked(int index) const {
    return isConversationIndexUnlocked(index) ? 0 : getConversationIndexUnlockDelayParameter(index);
}

int DatingShowController::getConversationIndexUnlockPriceIfLocked(int index) const {
    return isConversationIndexUnlocked(index) ? 0 : getConversationIndexUnlockPriceParameter(index);
}

// "Next" means the story's active chapter itself, not the one after it. The getNext... methods
// below all work on this same index.
int DatingShowController::getNextConversationIndex() const {
    return activeIndex();
}

std::optional<int> DatingShowController::getNextConversationId() const {
    return getConversationIdForIndex(activeIndex());
}

bool DatingShowController::isNextConversationLocked() const {
    return isConversationIndexLocked(activeIndex());
}

double DatingShowController::getNextConversationUnlockDelayParameter() const {
    return getConversationIndexUnlockDelayParameter(activeIndex());
}

double DatingShowController::getNextConversationUnlockDelayIfLocked() const {
    return getConversationIndexUnlockDelayIfLocked(activeIndex());
}

int DatingShowController::getNextConversationUnlockPriceIfLocked() const {
    return getConversationIndexUnlockPriceIfLocked(activeIndex());
}

// Adds the full cooldown to the stored start time: a start of 1000 and a delay of 10 minutes give
// 1600. It does not look at whether the chapter is already open; scheduleNextConversation checks
// that before calling it.
double DatingShowController::getNextConversationUnlockTimestamp() const {
    const DatingShowStoryState* story = storyState();
    return (story ? story->nextConversationUnlockStartTimestamp : 0) + getNextConversationUnlockDelayParameter();
}

bool DatingShowController::wasConversationEnteredForIndex(int index) const {
    const DatingShowStoryState* story = datingController->getActiveDatingShowStoryState();
    return story && story->getDatingShowConversationStateForIndex(index);
}

int DatingShowController::getLovePointsForCharacterId(int characterId) const {
    const DatingShowStoryState* story = datingController->getActiveDatingShowStoryState();
    return story ? story->getLovePointsForNPCId(characterId) : 0;
}

// Cooldowns and unlocks

bool DatingShowController::scheduleNextConversation(double time, bool silent) {
    // The method returns true only when the cooldown has already run out and the chapter is opened
    // within this call. False covers both a job left waiting and nothing to wait for.
    const int active = activeIndex();
    DatingShowStoryState* story = storyState();
    if (!story || isConversationIndexUnlocked(active) || getConversationIndexUnlockDelayParameter(active) <= 0)
        return false;
    const double unlockTime = getNextConversationUnlockTimestamp();
    // Reaching the exact unlock time counts as over. The time comes from the caller, so the
    // chapter opens here at once instead of through a job set in the past.
    if (unlockTime - time <= 0) {
        onNextConversationUnlocked(*story, {.time = time, .index = active, .silent = silent, .markNoticed = true});
        return true;
    }
    // One job at most, for this chapter: a replay or a purchase must not let it open another one.
    unscheduleThreadJob(kCooldownJob);
    // The index and unlock time are captured by value, so the job stays tied to the chapter it was
    // made for even if the active index moves before it runs.
    scheduleThreadJob(
        kCooldownJob, [this, active, unlockTime] { onCooldownOver(active, unlockTime); }, unlockTime);
    return false;
}

// Runs from the cooldown job, when the chapter may already have been opened another way, such as
// for gems. The check on the last unlocked index then keeps it from being opened and reported
// twice. The time passed on is the planned unlock time, not the moment the job ran.
void DatingShowController::onCooldownOver(int index, double time) {
    DatingShowStoryState* story = storyState();
    if (!story || story->lastUnlockedConversationIndex >= index) return;
    onNextConversationUnlocked(*story, {.time = time, .index = index});
}

// Both ways of opening a chapter, a finished cooldown and a purchase, end here. The story is
// updated first because the notice, the badge and the observers told afterwards read the new index
// from it.
void DatingShowController::onNextConversationUnlocked(DatingShowStoryState& story, const Unlock& unlock) {
    unscheduleThreadJob(kCooldownJob);
    // The last unlocked index can only grow: opening chapter 1 when 3 is already open keeps 3.
    story.onDatingShowConversationUnlocked(std::max(unlock.index, story.lastUnlockedConversationIndex));
    // Must come before showNotificationIfNeeded, which skips chapters up to the noticed index. A
    // player who just paid for the chapter therefore gets no notice about it.
    if (unlock.markNoticed && !unlock.silent) {
        DatingShowUIState::get().lastNoticedUnlockedConversationIndex = unlock.index;
    }
    if (!unlock.silent) {
        QRSDatingShow::get().conversationUnlocked(unlock.time, {.showId = datingShowId, .index = unlock.index},
                                                  unlock.gemPrice);
    }
    showNotificationIfNeeded();
    if (GameScene::get().getStoryState() == StoryState::MainMenu) MainMenuFooter::get().refreshMiniGameNotificator();
    postNotification(kNotificationDatingShowConversationUnlocked);
}

// onBought runs at once when there is nothing to pay for, otherwise after a successful payment. It
// may be empty. A failed payment only reports the missing currency and does not call it.
void DatingShowController::buyNextConversation(std::function<void()> onBought) {
    const int active = activeIndex();
    const int price = getConversationIndexUnlockPriceParameter(active);
    // A locked chapter without a price is a free pass: it opens nothing, and nobody is told.
    if (isConversationIndexUnlocked(active) || price <= 0) {
        if (onBought) onBought();
        return;
    }
    buyIfPossible(
        price, {.onSuccess =
                    [this, onBought = std::move(onBought), price] {
                        // The story state is looked up when the payment succeeds rather than
                        // captured beforehand, so the callback does not depend on an older
                        // pointer.
                        if (DatingShowStoryState* story = storyState()) {
                            onNextConversationUnlocked(
                                *story,
                                {.time = now(), .index = activeIndex(), .gemPrice = price, .markNoticed = true});
                        }
                        if (onBought) onBought();
                    },
                .onFailure = [this, price] { datingController->sentChapterUnlockInsufficientCurrency(price, price); }});
}

// Either continues straight away or hands onContinue to the offer popup. The open path calls it
// without a check, so it must not be empty.
void DatingShowController::tryToContinueConversation(std::function<void()> onContinue) {
    if (!isNextConversationLocked()) {
        onContinue();
        return;
    }
    showLockedChapterOffer(std::move(onContinue));
}
