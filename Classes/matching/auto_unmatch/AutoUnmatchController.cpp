/*
 * Finds the match left alone the longest, warns the player about it and unmatches it when the
 * countdown ends. A check either resumes the countdown of an NPC already scheduled or looks for a
 * new one, waiting for a quiet moment on a main tab before it shows the popup. Once seen, the
 * warning is recorded in MatchState and reported to QRSMatch, and a timed job is set. MatchState's
 * timestamp is the base of both the countdown and the cooldown.
 */
#include "matching/auto_unmatch/AutoUnmatchController.h"

#include "Base/content/Parameters.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/QELLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/NumberHelpers.h"
#include "matching/deck/MatchState.h"
#include "matching/deck/QRSMatch.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/popups/SmallGenericPopup.h"
#include "story/dating/StoryReadingController.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

constexpr std::string_view kPopupName = "Auto unmatch popup";
constexpr double kSecondsPerHour = 3600;

/// Whether the player is at rest on one of the main tabs, with nothing open over it.
bool canInterruptPlayer() {
    const QELLayer* tab = MainMenuFooter::get().getCurrentTabMenu();
    const MenuType top = HudLayer::get().getTopMenuType();
    const bool isMainTab =
        top == MenuType::MatchTabbedMenu || top == MenuType::StoriesTabbedMenu || top == MenuType::MiniGameMenu;
    // The top menu being the current tab itself means that no other menu lies over it.
    return tab && tab->getType() == top && isMainTab && GameScene::get().getStoryState() == StoryState::MainMenu &&
           !StoryReadingController::get().isInDatingFeatureDateCreationScreen();
}

}  // namespace

// Must run before the first check: with the durations still at 0, a pending unmatch would fall due
// at once.
void AutoUnmatchController::importParameters() {
    const ValueMap& parameters = Parameters::get().getSection("autoUnmatchParameters");
    matchedNPCsNeeded_ = intForKey(parameters, "matchedNPCsNeeded");
    unmatchDurationSeconds_ = doubleForKey(parameters, "unmatchDurationSeconds");
    npcInactivityThresholdSeconds_ = doubleForKey(parameters, "npcInactivityThresholdSeconds");
    unmatchCooldownSeconds_ = doubleForKey(parameters, "unmatchCooldownSeconds");
}

void AutoUnmatchController::checkAutoUnmatchConditionsAndSchedule() {
    // This method is also the observer's callback, so the old observers and jobs go first;
    // otherwise repeated checks would pile them up.
    stopWaiting();
    // A reference, so that the reset below clears the stored id. An NPC that is gone or no longer
    // eligible is forgotten, and the same call goes on to look for another.
    if (std::optional<int>& pendingId = MatchState::get().lastNpcIdScheduledForUnmatch) {
        const NPCState* pending = NPCState::get(*pendingId);
        if (pending && isNPCEligibleForUnmatch(*pending)) return rescheduleUnmatchForNPC();
        pendingId.reset();
    }

    const double now = QRSTime::currentTimeServer();
    const std::optional<Warning> warning = getNextUnmatchWarningTimestampAndNPC();
    if (now < getCooldownExpirationTimestamp() || !warning || now < warning->timestamp) return;

    // With no screen up yet, the check waits for one to enter; with the player busy, for one to
    // leave. It then runs again from the top, as the cooldown or the neglected match may have
    // changed meanwhile.
    if (!HudLayer::exists() || !HudLayer::get().getTopActiveObject()) {
        addObserver(kNotificationQELLayerOnEnter, &AutoUnmatchController::checkAutoUnmatchConditionsAndSchedule);
    } else if (!canInterruptPlayer()) {
        addObserver(kNotificationQELLayerOnExit, &AutoUnmatchController::checkAutoUnmatchConditionsAndSchedule);
    } else {
        showUnmatchWarningPopup(*warning->npc);
    }
}

// Gives nothing while an unmatch is pending. Otherwise the oldest eligible interaction wins, and
// on a tie the first one met: with interactions at 500 and 300 and a threshold of 1000, the second
// NPC is chosen and its warning is due at 1300.
std::optional<AutoUnmatchController::Warning> AutoUnmatchController::getNextUnmatchWarningTimestampAndNPC() const {
    if (getLastNpcIdScheduledForUnmatch() || !isMatchedNPCCountSatisfied()) return std::nullopt;

    NPCState* neglected = nullptr;
    for (const auto& [npcId, npc] : ActiveNPCsState::get().getActivatedNPCStates()) {
        const bool isOlder = !neglected || npc->lastInteractTimestamp < neglected->lastInteractTimestamp;
        if (isOlder && isNPCEligibleForUnmatch(*npc)) neglected = npc.get();
    }
    if (!neglected) return std::nullopt;
    return Warning{neglected->lastInteractTimestamp + npcInactivityThresholdSeconds_, neglected};
}

void AutoUnmatchController::showUnmatchWarningPopup(const NPCState& npc) {
    const NPCProfile* profile = npc.npcProfile;
    LocalizedText text =
        LocalizedText::createAndTranslate("[NPCFullName] is going to unmatch you soon! Are you ready to say goodbye?");
    profile->replaceFullName(text);

    auto* popup = SmallGenericPopup::create(
        LocalizedText::createAndTranslate("Heads up!"), text, LocalizedText::createAndTranslate("Ok"),
        [text, profile] { AnalyticsController::popupAnswered(kPopupName, text.text, "Ok", {}, {}, profile); });
    if (!popup) return;
    popup->outsideTouchExits = true;
    // The popup is queued, so the countdown starts only when it really appears. The showing is
    // recorded before the analytics call, whose hours are worked out from the recorded timestamp.
    popup->shownCallback = [this, profile] {
        constexpr int kNone = AnalyticsController::kNone;
        onUnmatchPopupSeen(profile->profileId);
        AnalyticsController::popupShown(kPopupName, {}, {}, kNone, {}, kNone, getHoursBeforeScheduledUnmatchHappens(),
                                        profile);
    };
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
}

// One reading of the clock serves both records, so that they agree on when the countdown began.
void AutoUnmatchController::onUnmatchPopupSeen(int npcId) {
    const double now = QRSTime::currentTimeServer();
    MatchState::get().automaticUnmatchActivated(npcId, now);
    QRSMatch::get().startAutomaticUnmatch(npcId, now);
    scheduleUnmatch();
}

void AutoUnmatchController::rescheduleUnmatchForNPC() {
    // The time may have run out while the game was closed: seen at 1000 with a duration of 600,
    // the unmatch is overdue at 1700 and happens at once.
    if (QRSTime::currentTimeServer() >= getUnmatchTimestamp()) return unmatchNPCAndCleanup();
    scheduleUnmatch();
}

void AutoUnmatchController::scheduleUnmatch() {
    scheduleThreadJob(
        "unmatchTimerExpired", [this] { unmatchNPCAndCleanup(); }, getUnmatchTimestamp());
}

void AutoUnmatchController::unmatchNPCAndCleanup() {
    // The id is read when the job fires, not when it is set, so a cleared id means that nobody is
    // unmatched.
    if (const std::optional<int> npcId = getLastNpcIdScheduledForUnmatch()) {
        ChatController::get().unmatchNPC(*npcId, /*autoUnmatch=*/true);
        sendEventNotification("autoUnmatch");
    }
}

void AutoUnmatchController::onNPCInteractedOrUnmatched(int npcId) {
    // An empty id equals no NPC, so this also returns when nothing is scheduled.
    if (getLastNpcIdScheduledForUnmatch() != npcId) return;
    MatchState::get().lastNpcIdScheduledForUnmatch.reset();
    stopWaiting();
}

void AutoUnmatchController::gameStartedInChapter(int npcId) {
    const double now = QRSTime::currentTimeServer();
    const std::optional<Warning> warning = getNextUnmatchWarningTimestampAndNPC();
    if (!warning || warning->npc->getNPCId() != npcId || now < warning->timestamp) return;
    // Recording the time without scheduling an id starts the cooldown but no countdown.
    MatchState::get().unmatchPopupSeenTimestamp = now;
    QRSMatch::get().setAutoUnmatchWarningSeen(now);
}

void AutoUnmatchController::stopWaiting() {
    removeAllObservers();
    unscheduleAllThreadJobs();
}

double AutoUnmatchController::getUnmatchTimestamp() const {
    return getLastUnmatchScheduledTimestamp() + unmatchDurationSeconds_;
}

int AutoUnmatchController::getHoursBeforeScheduledUnmatchHappens() const {
    // The fraction is cut off: 5400 seconds left give 1 hour.
    return truncateToInt((getUnmatchTimestamp() - QRSTime::currentTimeServer()) / kSecondsPerHour);
}

double AutoUnmatchController::getCooldownExpirationTimestamp() const {
    // The cooldown runs from the warning, not from the unmatch that follows it.
    return getLastUnmatchScheduledTimestamp() + unmatchCooldownSeconds_;
}

double AutoUnmatchController::getLastUnmatchScheduledTimestamp() const {
    return MatchState::get().unmatchPopupSeenTimestamp;
}

std::optional<int> AutoUnmatchController::getLastNpcIdScheduledForUnmatch() const {
    return MatchState::get().lastNpcIdScheduledForUnmatch;
}

bool AutoUnmatchController::isMatchedNPCCountSatisfied() const {
    return ActiveNPCsState::get().getMatchedNPCCount() > matchedNPCsNeeded_;
}

bool AutoUnmatchController::isNPCEligibleForUnmatch(const NPCState& npc) const {
    return npc.isNPCOnline() && !StoryReadingController::get().isNPCInActiveDatingFeature(npc.getNPCId());
}
