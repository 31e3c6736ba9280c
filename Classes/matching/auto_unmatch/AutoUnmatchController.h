#pragma once

#include <optional>

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/Ref.h"

class NPCState;

/// Warns about a match that the player neglects, and ends it when the warning goes unheeded.
///
/// It looks for such a match when the game starts. The countdown runs from the moment the warning is seen, and is kept
/// in the MatchState, so it outlasts a restart.
class AutoUnmatchController : public engine::Ref, public ObserverEventHandler, public ThreadJobScheduler {
public:
    struct Warning {
        double timestamp;
        NPCState* npc;
    };

    static AutoUnmatchController& get();

    void importParameters();
    void onGameStarted() { checkAutoUnmatchConditionsAndSchedule(); }
    /// Stops the countdown until the next start, so that nobody is unmatched in the middle of a story.
    void onConversationEnter() { stopWaiting(); }
    /// Spares the NPC, if it is the one about to be unmatched.
    void onNPCInteractedOrUnmatched(int npcId);
    /// A warning that is due for this NPC counts as seen, and as heeded.
    void gameStartedInChapter(int npcId);

    /// The match that has been neglected longest, and when its warning is due, regardless of the cooldown.
    std::optional<Warning> getNextUnmatchWarningTimestampAndNPC() const;
    /// Whole hours; negative once the time has passed.
    int getHoursBeforeScheduledUnmatchHappens() const;
    double getCooldownExpirationTimestamp() const;
    double getLastUnmatchScheduledTimestamp() const;
    std::optional<int> getLastNpcIdScheduledForUnmatch() const;
    bool isMatchedNPCCountSatisfied() const;
    bool isNPCEligibleForUnmatch(const NPCState& npc) const;

private:
    void checkAutoUnmatchConditionsAndSchedule();
    void showUnmatchWarningPopup(const NPCState& npc);
    void onUnmatchPopupSeen(int npcId);
    void rescheduleUnmatchForNPC();
    void scheduleUnmatch();
    void unmatchNPCAndCleanup();
    double getUnmatchTimestamp() const;
    void stopWaiting();

    int matchedNPCsNeeded_ = 0;
    double unmatchCooldownSeconds_ = 0;
    double npcInactivityThresholdSeconds_ = 0;
    double unmatchDurationSeconds_ = 0;
};
