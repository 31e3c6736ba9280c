/*
 * Lets one NPC take the place of another that counts as its counterpart. Lookups tell whether a
 * counterpart has been matched, and lastSeenCounterpart in ActiveNPCsState remembers which one the
 * switch button should offer. switchNPCs then carries the switch out: if the old NPC was ever
 * matched, its chats and dating progress are handed over, otherwise the new NPC is matched like
 * any other. Both paths report to QRSMatch after the local changes, using one timestamp read at
 * the start.
 */
#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/StringHelpers.h"
#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "shell/content/ContentController.h"
#include "shell/content/SwitchCounterpartsPopup.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "story/conversation/ConversationController.h"
#include "story/dating/StoryReadingController.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

/// The version that began to record which counterpart a player has seen.
constexpr std::string_view kLastSeenCounterpartVersion = "1.4";

// The test comes in as a member pointer so that both lookups share this loop. The first
// counterpart that passes, in the order of getCounterparts, wins; none passing gives nullopt.
std::optional<int> findCounterpart(int npcId, bool (ActiveNPCsState::*qualifies)(int) const) {
    for (int counterpart : ContentController::get().getCounterparts(npcId)) {
        if ((ActiveNPCsState::get().*qualifies)(counterpart)) return counterpart;
    }
    return std::nullopt;
}

void leaveOpenStory() {
    GameScene& scene = GameScene::get();
    if (scene.getStoryState() == StoryState::Reading || scene.getStoryState() == StoryState::ConversationEnd) {
        scene.enterMainMenu(/*showPopups=*/true, std::nullopt, /*sendAnalytics=*/false, MenuOpenCause::Direct);
    }
}

}  // namespace

std::optional<int> MatchController::getMatchedCounterpart(int npcId) const {
    return findCounterpart(npcId, &ActiveNPCsState::isNPCMatched);
}

std::optional<int> MatchController::getMatchedOrUnmatchedCounterpart(int npcId) const {
    return findCounterpart(npcId, &ActiveNPCsState::wasNPCEverMatched);
}

bool MatchController::shouldShowRandomCounterpart() const {
    // A negative result means the first install is older than the constant: "1.3" gives true,
    // while "1.4" itself gives false.
    return compareVersionStrings(SessionState::get().firstInstallVersion, kLastSeenCounterpartVersion) < 0;
}

// Installs older than the record have no entry to rely on, so they get the button anyway and
// switchCounterpartsButtonClicked picks a counterpart at random.
bool MatchController::shouldShowSwitchCounterpartsButton(int npcId) const {
    const ContentController& content = ContentController::get();
    return content.isSwitchCounterpartsEnabled() && content.hasCounterPart(npcId) &&
           (shouldShowRandomCounterpart() || ActiveNPCsState::get().lastSeenCounterpart.contains(npcId));
}

void MatchController::setRandomLastSeenCounterpartForNPC(int npcId) {
    if (const std::optional<int> counterpart = ContentController::get().getRandomCounterpartForNPC(npcId)) {
        ActiveNPCsState::get().lastSeenCounterpart[npcId] = *counterpart;
        QRSMatch::get().setLastSeenCounterpart(npcId, *counterpart);
    }
}

void MatchController::switchCounterpartsButtonClicked(const NPCProfile& npc) {
    // Held by reference, so the second check below sees an entry that
    // setRandomLastSeenCounterpartForNPC has just added.
    const std::map<int, int>& lastSeen = ActiveNPCsState::get().lastSeenCounterpart;
    if (!lastSeen.contains(npc.profileId) && shouldShowRandomCounterpart()) {
        setRandomLastSeenCounterpartForNPC(npc.profileId);
    }
    // The entry can still be missing, for a newer install or when no random counterpart was found,
    // and at() below would then throw.
    if (!lastSeen.contains(npc.profileId)) return;

    if (const NPCProfile* counterpart = GameProfile::get().getNPCWithId(lastSeen.at(npc.profileId))) {
        HudLayer::get().showPopup(SwitchCounterpartsPopup::create(npc, *counterpart, "NPCProfileMenu"), Show::Queued,
                                  Duplicate::Allow);
    }
}

void MatchController::switchNPCs(const NPCProfile& from, const NPCProfile& to, std::string_view placement) {
    const double now = QRSTime::currentTimeServer();
    MatchState::get().addCounterpartNpcIdsToSwipedBatch(to.profileId);
    // Returning here keeps counterpartMatched for switches without an earlier match; handOverMatch
    // sends its own report.
    if (ActiveNPCsState::get().wasNPCEverMatched(from.profileId)) return handOverMatch(from, to, placement, now);

    const bool justMatched = matchAndDisplayNPC(to, now, /*outsideBatch=*/false);
    QRSMatch::get().counterpartMatched(from.profileId, to.profileId, now, justMatched, to.getProfilePictureFileName(),
                                       UIGameState::get().batchNumber);
}

void MatchController::handOverMatch(const NPCProfile& from, const NPCProfile& to, std::string_view placement,
                                    double now) {
    const int oldId = from.profileId;
    const int newId = to.profileId;
    // The state is looked up under the old id, so this comes before replaceNPC exchanges the ids.
    if (NPCState* state = NPCState::get(oldId)) ConversationController::get().NPCInteracted(*state, now);
    leaveOpenStory();
    ChatController::get().closeActiveNPCMenu(oldId);

    const int replacementInDeck = replaceNPCInBatch(newId);
    const auto movedHistories = ActiveConversationsState::get().switchMessagesToNewNPC(oldId, newId);
    StoryReadingController::get().switchCounterPartInDatingFeatures(oldId, newId);
    // The result feeds forceActivation below: an NPC that was active goes straight to its story
    // and skips the just-matched stage, while false leaves the choice to shouldJustMatchNPC.
    const bool wasActive = ActiveNPCsState::get().replaceNPC(oldId, newId);

    matchWithNPC(newId, now, {.forceActivation = wasActive});
    showMatchedScreen(to);
    sendNPCSwitchedNotification(oldId, newId);
    // Comes last because it needs the deck replacement and the moved histories gathered above.
    QRSMatch::get().switchNPCs(oldId, newId, replacementInDeck, movedHistories, placement, now);
}

void MatchController::sendNPCSwitchedNotification(int oldNpcId, int newNpcId) {
    postNotification(kNotificationNPCSwitched, ValueMap{{"previousNPC", oldNpcId}, {"newNPC", newNpcId}});
}
