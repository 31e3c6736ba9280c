/*
 * Sorts the chats, lets new matches lapse and unmatches NPCs. The matches and their states live in
 * ActiveNPCsState: this class reads and changes them there, then posts notifications from which
 * the menus catch up. One timer job serves all the waiting matches. It is set for the front entry,
 * and each run sets it again while matches remain.
 */
#include "texting/chats/ChatController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "custom_dates/control/CustomDateController.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "matching/deck/QRSMatch.h"
#include "npcs/profile/NPCProfileMenuFull.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "story/dating/RegularDatingController.h"

using namespace engine;

namespace {

constexpr std::string_view kTimeoutJob = "justMatchedNPCTimeout";

// Two finished chats that are both online or both offline compare as equal, so the stable sort
// keeps their order. Of two unfinished ones last touched at 500 and 900, the one at 900 comes
// first.
bool compareNPCStates(const NPCState* a, const NPCState* b) {
    if (a->isNPCOnline() != b->isNPCOnline()) return a->isNPCOnline();
    if (a->anyConversationLeft() != b->anyConversationLeft()) return a->anyConversationLeft();
    return a->anyConversationLeft() && a->lastInteractTimestamp > b->lastInteractTimestamp;
}

}  // namespace

void ChatController::onEnterForeground() {
    // A deadline may have passed in the background, so the front match is checked now.
    scheduleJustMatchedNPCForRemoval();
    for (NPCState* npc : ActiveNPCsState::get().getActivatedNPCStatesVector()) npc->scheduleOnlineStatusUpdate();
}

std::vector<AutoManagedPtr<NPCState>> ChatController::getSortedActivatedNpcStates() const {
    auto states = ActiveNPCsState::get().getActivatedNPCStatesVector();
    std::stable_sort(states.begin(), states.end(), compareNPCStates);
    return states;
}

std::vector<std::pair<double, NPCState*>> ChatController::getActiveNPCsTimeUntilOnline() const {
    std::vector<std::pair<double, NPCState*>> waiting;
    for (NPCState* npc : ActiveNPCsState::get().getActivatedNPCStatesVector()) {
        if (const double seconds = npc->getTimeUntilOnline(); seconds > 0) waiting.emplace_back(seconds, npc);
    }
    return waiting;
}

void ChatController::npcJustMatched(int npcId, double matchTime) {
    const int patience = intForKey(Parameters::get().getParameters(), "secondsUntilUnmatch");
    // A match made at 1000 with a patience of 3600 lapses at 4600.
    ActiveNPCsState::get().NPCJustMatched(npcId, matchTime + patience);
    scheduleJustMatchedNPCForRemoval();
}

void ChatController::scheduleJustMatchedNPCForRemoval() {
    // Dropping the pending job first keeps a single timer, however often this is called.
    unscheduleThreadJob(kTimeoutJob);
    auto& npcs = ActiveNPCsState::get();
    if (npcs.justMatchedNPCs.empty()) return;

    // A copy, because npcId is still needed for the notification after its entry has been removed.
    const auto [npcId, deadline] = npcs.justMatchedNPCs.front();
    if (const double now = QRSTime::currentTimeServer(); deadline <= now) {
        QRSMatch::get().justMatchedNPCTimeout(npcId, now);
        npcs.removeFirstJustMatchedNPC();
        postNotification(kNotificationJustMatchedNPCsUpdated, npcId);
    }
    // After a lapse this is due already, so the next match is looked at in the next frame.
    if (!npcs.justMatchedNPCs.empty()) {
        scheduleThreadJob(
            kTimeoutJob, [this] { scheduleJustMatchedNPCForRemoval(); }, deadline);
    }
}

void ChatController::unmatchNPC(int npcId, bool autoUnmatch) {
    // Taken once, so that the deck and the NPC states record the same moment.
    const double now = QRSTime::currentTimeServer();
    CustomDateController::get().onNPCUnmatched(npcId);
    DatingExperiencesController::get().onNPCUnmatched(npcId);

    if (RegularDatingController::get().getReadingNPCId() == npcId) {
        GameScene::get().enterMainMenu(/*showPopups=*/true, std::nullopt, /*sendAnalytics=*/true,
                                       MenuOpenCause::Direct);
    } else {
        closeActiveNPCMenu(npcId);
    }

    QRSMatch::get().NPCUnmatched(now, npcId, autoUnmatch);
    ActiveNPCsState::get().unmatchNPC(npcId, now);
    // Posted last, because ChatMenu rereads ActiveNPCsState when it hears this and must find the
    // change already made.
    postNotification(kNotificationNPCUnmatched, npcId);
}

const NPCProfile* ChatController::getCurrentNPCMenuProfile() const {
    return activeNPCMenu ? &activeNPCMenu->getNPCProfile() : nullptr;
}

void ChatController::closeActiveNPCMenu(int npcId) {
    const NPCProfile* shown = getCurrentNPCMenuProfile();
    if (!shown || shown->profileId != npcId) return;
    postNotification(kNotificationActiveNPCMenuClosing);
    // Tested again, since a listener to the notification may have closed the profile, which clears
    // this pointer itself.
    if (activeNPCMenu) activeNPCMenu->exitMenu();
}
