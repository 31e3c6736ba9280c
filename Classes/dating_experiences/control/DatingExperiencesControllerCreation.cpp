// Opening an experience: resuming its chapter, or setting up a new playthrough (the NPC, three looks, the transition)
// and starting it; restarts, and what unmatching does to a set-up.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/PlayerLook.h"
#include "dating_experiences/control/DatingExperienceDownloadController.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/control/QRSDatingExperiences.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_experiences/ui/DatingExperienceClosetCompletedTransitionMenu.h"
#include "dating_experiences/ui/DatingExperiencePickNPCMenu.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/SmallGenericPopup.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/dating_common/DateCouple.h"
#include "story/dating_common/LowIntimacyLevelPopup.h"
#include "story/loading/DateLoadingMenu.h"

namespace {

DatingExperienceUIState& ui() {
    return DatingExperienceUIState::get();
}

}  // namespace

// Sorts the opening of an experience into three cases. A saved playthrough with an NPC resumes its
// chapter, a set-up that already has an NPC goes back to the looks, and anything else begins a
// fresh set-up with the NPC picker. The creation flag is raised before the case is known, so a
// path that ends without a conversation has to lower it again, as the empty-list branch and the
// menus' close callbacks do.
void DatingExperiencesController::continueDating() {
    const int id = selectedId();
    inDateCreationScreen = true;

    DatingExperienceState* state = getDatingExperienceState(id);
    // A saved state whose NPC id is below 1 does not count as a running playthrough and falls
    // through to the set-up below.
    if (selectedExperienceId_ && state && state->chosenNPCId >= 1) {
        // recordConversationEnd removes the conversation when a chapter ends, so between two
        // chapters the state has none. The next chapter's conversation is made here, before the
        // loading screen asks the state for its id and index.
        if (!state->getActiveConversationState())
            state->createConversationState(getNextConversationIdForExperience(id).value_or(0));
        return showLoadingScreenResumeConversation();
    }
    // The NPC was picked on an earlier visit and the set-up was left before the conversation
    // started. The picker is skipped, and the loading screen goes on at the first player look that
    // is still open.
    if (ui().getChosenNPCId(id)) return showLoadingScreenChooseLooks();

    const int conversationId = getNextConversationIdForExperience(id).value_or(0);
    // The candidates are gathered before any set-up is created, so an experience that nobody can
    // share leaves no half-made set-up behind.
    std::vector<NPCProfile*> npcs = getAvailableNPCsForExperience(id);
    if (npcs.empty()) {
        HudLayer::get().showPopup(
            SmallGenericPopup::create(
                LocalizedText::createAndTranslate("You have no one to share this Experience with!"),
                LocalizedText::createAndTranslate("None of your current matches are suitable for this Experience. "
                                                  "Consider matching with someone new to enjoy it with!"),
                LocalizedText::createAndTranslate("OK")),
            Show::Queued, Duplicate::Allow);
        AnalyticsController::popupShown("Experience-NoNpcs", {}, {}, AnalyticsController::kNone, {},
                                        AnalyticsController::kNone, -1, nullptr, -1, getExperienceName(id));
        // No menu was opened here whose close callback could lower the flag that was raised at the
        // top.
        inDateCreationScreen = false;
        return;
    }
    // A set-up left over without an NPC is replaced by an empty one. The chapter id stored next is
    // the one that the download, the transition menu and startNewDatingExperience read back, so
    // all of them work on the same chapter.
    ui().addOrReplaceDateCreationState(id);
    ui().setChosenConversationId(id, conversationId);
    chooseNPC(std::move(npcs));
}

// Gives the matched NPCs that the experience allows. A list of included ids takes precedence, and
// the excluded ids are then not looked at. With 5 and 8 matched, included ids 3 and 5 give just 5;
// with no included ids and 8 excluded, the result is 5 as well. An unknown experience gives an
// empty list, which continueDating answers with its popup.
std::vector<NPCProfile*> DatingExperiencesController::getAvailableNPCsForExperience(int id) const {
    std::vector<NPCProfile*> npcs;
    const DatingExperienceProfile* experience = getProfile(id);
    if (!experience) return npcs;
    const ActiveNPCsState& matches = ActiveNPCsState::get();
    // An id without a profile is dropped, so the list holds no null pointers and can come out
    // shorter than the list of matches.
    const auto add = [&](int npcId) {
        if (NPCProfile* npc = GameProfile::get().getNPCWithId(npcId)) npcs.push_back(npc);
    };
    if (!experience->includedNPCIds.empty()) {
        // The result keeps the order of the experience's own list here, while the branch below
        // keeps the order in which the matches are given.
        for (int npcId : experience->includedNPCIds) {
            if (matches.isNPCMatched(npcId)) add(npcId);
        }
        return npcs;
    }
    for (int npcId : matches.getAllMatchedNPCs()) {
        if (std::ranges::find(experience->excludedNPCIds, npcId) == experience->excludedNPCIds.end()) add(npcId);
    }
    return npcs;
}

// The set-up

void DatingExperiencesController::chooseNPC(std::vector<NPCProfile*> npcs) {
    const int id = selectedId();
    // Runs when the player picks someone. The NPC has to be in the set-up before the loading
    // screen opens, because the download reads the id from there and not from an argument. The
    // experience id is captured when the menu is made, so the pick is stored under the experience
    // it was offered for.
    auto onChosen = [this, id](int npcId) {
        ui().setChosenNPCId(id, npcId);
        QRSDatingExperiences::get().npcChosen(QRSTime::currentTimeServer(), id, npcId);
        updateExperiencesOnCreationStarted(id);
        showLoadingScreenChooseLooks();
        customized("NPC", npcId, 0, 0, 0);
    };
    // Closing the picker lowers the flag but does not remove the set-up. As long as that has no
    // NPC, the next continueDating replaces it and asks again.
    HudLayer::get().showMenu(
        DatingExperiencePickNPCMenu::create({.experienceId = id,
                                             .npcs = std::move(npcs),
                                             .onPicked = std::move(onChosen),
                                             .onClosed = [this] { inDateCreationScreen = false; }}),
        Show::AtOnce);
}

// Reports one step of the set-up. Callers fill in the id that belongs to the category and pass 0
// for the others, so hairstyle 12 is sent as "PcHair" with the ids 0, 0, 12, 0.
void DatingExperiencesController::customized(std::string_view category, int npcId, int playerOutfitId, int hairstyleId,
                                             int npcOutfitId) {
    const int id = selectedId();
    AnalyticsController::datingExperienceCustomized(category, getExperienceName(id), getPlaythroughNumber(id), npcId,
                                                    playerOutfitId, hairstyleId, npcOutfitId);
}

// Loads the chapter before the closets open, both right after the NPC was picked and when an
// unfinished set-up is opened again.
void DatingExperiencesController::showLoadingScreenChooseLooks() {
    const int id = selectedId();
    // The chapter and the NPC are read from the set-up when the download starts, not when this
    // function is made. The index is 0 because a set-up leads to the first chapter of a
    // playthrough.
    auto download = [id] {
        DatingExperienceDownloadController::get().startConversationDownloading(
            {.conversationId = ui().getChosenConversationId(id).value_or(0),
             .npcId = ui().getChosenNPCId(id).value_or(0),
             .conversationIndex = 0,
             .experienceId = id});
    };
    // The first player look that is missing decides where to go on. With an outfit stored but no
    // hairstyle, the hairstyle closet opens. With both stored, the NPC's outfit is next, without
    // the transition that otherwise comes before it; it is offered even if one was stored earlier,
    // since nothing here asks for it.
    auto done = [this, id] {
        if (!ui().getChosenPlayerOutfitId(id)) return pickPCOutfit();
        if (!ui().getChosenPlayerHairstyleId(id)) return pickPCHairstyle();
        pickNPCOutfit();
    };
    HudLayer::get().showMenu(DateLoadingMenu::create({.onStart = std::move(download),
                                                      .onNextStep = std::move(done),
                                                      .onAbandoned = [this] { inDateCreationScreen = false; }},
                                                     false),
                             Show::AtOnce);
    WwiseWrapper::get().setDatingFeatureMusic("low");
}

// First of the three closets. Applying a look stores and reports it, while the separate next
// callback moves on, so the look is in the set-up for the steps that follow. An unknown experience
// hands the closet an empty offer.
void DatingExperiencesController::pickPCOutfit() {
    const int id = selectedId();
    const DatingExperienceProfile* experience = getProfile(id);
    closets_.pickPlayerOutfit({.offered = experience ? experience->PCOutfits : std::vector<int>(),
                               .onLookApplied =
                                   [this, id](int outfitId) {
                                       ui().setChosenPlayerOutfitId(id, outfitId);
                                       customized("PcOutfit", 0, outfitId, 0, 0);
                                   },
                               .next = [this] { pickPCHairstyle(); }});
}

// Follows the outfit step because the closet is given the chosen outfit along with the hairstyles;
// without a stored outfit it gets 0.
void DatingExperiencesController::pickPCHairstyle() {
    const int id = selectedId();
    const DatingExperienceProfile* experience = getProfile(id);
    closets_.pickPlayerHairstyle(ui().getChosenPlayerOutfitId(id).value_or(0),
                                 {.offered = experience ? experience->PCHairstyles : std::vector<int>(),
                                  .onLookApplied =
                                      [this, id](int hairstyleId) {
                                          ui().setChosenPlayerHairstyleId(id, hairstyleId);
                                          customized("PcHair", 0, 0, hairstyleId, 0);
                                      },
                                  .next = [this] { showPCToNPCTransition(); }});
}

void DatingExperiencesController::showPCToNPCTransition() {
    closets_.showPCToNPCTransition([this] { pickNPCOutfit(); });
}

void DatingExperiencesController::pickNPCOutfit() {
    const int id = selectedId();
    const DatingExperienceProfile* experience = getProfile(id);
    const NPCProfile* npc = GameProfile::get().getNPCWithId(ui().getChosenNPCId(id).value_or(0));
    // The closet takes the NPC by reference and the offer comes from the profile, so the step
    // cannot open without both.
    if (!experience || !npc) return;
    // Unlike the player's two lists, which are the same for the whole experience, this offer is
    // looked up for the chosen NPC.
    closets_.pickNPCOutfit(*npc, {.offered = experience->npcOutfits.forNPC(*npc),
                                  .onLookApplied =
                                      [this, id](int outfitId) {
                                          ui().setChosenNPCOutfitId(id, outfitId);
                                          customized("NpcOutfit", 0, 0, 0, outfitId);
                                      },
                                  .next = [this] { showClosetCompletedTransitionMenu(); }});
}

// The flag and the music change only when the player leaves the set-up altogether. For another
// closet exit both stay as they are, since the creation is still going on.
void DatingExperiencesController::onDateClosetExit(bool leavingCreation) {
    if (!leavingCreation) return;
    inDateCreationScreen = false;
    WwiseWrapper::get().returnToMainMenu();
}

void DatingExperiencesController::closeClosetMenu() {
    closets_.closeCloset();
}

void DatingExperiencesController::showClosetCompletedTransitionMenu() {
    const int id = selectedId();
    HudLayer::get().clearAllPopups();
    MainLayer::get().setupForReadingDisplay();
    // The couple is a copy of the choices for the menu to show. The playthrough is not started
    // from it: startNewDatingExperience reads the set-up again when the menu is done, so the
    // set-up has to last until then.
    const DateCouple couple{.npcId = ui().getChosenNPCId(id).value_or(0),
                            .npcOutfitId = ui().getChosenNPCOutfitId(id).value_or(0),
                            .playerOutfitId = ui().getChosenPlayerOutfitId(id).value_or(0),
                            .playerHairstyleId = ui().getChosenPlayerHairstyleId(id).value_or(0)};
    HudLayer::get().showMenu(
        DatingExperienceClosetCompletedTransitionMenu::create(ui().getChosenConversationId(id).value_or(0), couple,
                                                              [this] { startNewDatingExperience(); }),
        Show::AtOnce);
    WwiseWrapper::get().playUISoundEffect("uisfx_customdate");
}

// Starting and resuming

void DatingExperiencesController::startNewDatingExperience() {
    const int id = selectedId();
    // The set-up can be gone by now, for instance because the NPC was unmatched in the meantime;
    // then no playthrough is started.
    const DatingExperienceCreationUIState* creation = ui().getDateCreationState(id);
    if (!creation) return;
    // The choices are copied out of the set-up into one value that serves both a new state and an
    // existing one. A choice that was never made becomes 0.
    const DatingExperienceState::Choices choices{.experienceId = id,
                                                 .npcId = creation->chosenNPCId.value_or(0),
                                                 .playerOutfitId = creation->chosenPlayerOutfitId.value_or(0),
                                                 .playerHairstyleId = creation->chosenPlayerHairstyleId.value_or(0),
                                                 .npcOutfitId = creation->chosenNPCOutfitId.value_or(0)};
    const int conversationId = creation->chosenConversationId.value_or(0);
    DatingExperienceState* state = getDatingExperienceState(id);
    // There is one state per experience. A further playthrough starts over in the state that
    // exists, and a first one creates the state and registers it, so that later lookups by id find
    // it.
    if (state) {
        state->startNewDatingExperience(choices);
    } else {
        state = DatingExperienceState::create(choices);
        ActiveDatingExperienceStates::get().addDatingExperienceState(*state);
    }
    // Has to come before the activation, because startConversation gives up on a state without a
    // conversation.
    state->createConversationState(conversationId);
    // The notes are made once the state is in place, since this controller keeps notes in the
    // active playthrough and drops them when there is none.
    StoryReadingController::get().makeWearingNotes(ChangeLookType::Outfit, choices.playerOutfitId);
    StoryReadingController::get().makeWearingNotes(ChangeLookType::Hairstyle, choices.playerHairstyleId);
    activateConversation(choices.npcId, conversationId);
}

void DatingExperiencesController::showLoadingScreenResumeConversation() {
    // continueDating has made sure of the conversation by now. Without an active state nothing is
    // cleared or shown.
    const DatingExperienceState* state = getActiveDatingExperienceState();
    if (!state) return;
    HudLayer::get().clearAllPopups();
    MainLayer::get().setupForReadingDisplay();
    // Captures the experience id and not the state, and looks the state up again when the download
    // starts. If it is gone by then, nothing is downloaded.
    auto download = [id = state->datingExperienceId] {
        const DatingExperienceState* resumed = ActiveDatingExperienceStates::get().getDatingExperienceState(id);
        if (!resumed) return;
        DatingExperienceDownloadController::get().startConversationDownloading(
            {.conversationId = resumed->getActiveConversationId(),
             .npcId = resumed->chosenNPCId,
             .conversationIndex = resumed->getActiveConversationIndex(),
             .experienceId = id});
    };
    HudLayer::get().showMenu(DateLoadingMenu::create({.onStart = std::move(download),
                                                      .onNextStep = [this] { resumeConversation(); },
                                                      .onAbandoned = [this] { inDateCreationScreen = false; }},
                                                     true),
                             Show::AtOnce);
}

// Asks for the state again once loading is done rather than relying on the one from before the
// loading screen.
void DatingExperiencesController::resumeConversation() {
    if (const DatingExperienceState* state = getActiveDatingExperienceState())
        activateConversation(state->chosenNPCId, state->getActiveConversationId());
}

// New and resumed playthroughs meet here. The experience counts as active, and no longer as being
// set up, before the story is told which conversation to read.
void DatingExperiencesController::activateConversation(int npcId, int conversationId) {
    active = true;
    inDateCreationScreen = false;
    StoryReadingController::get().activateConversation(npcId, conversationId);
}

// Hands the saved conversation to the story, whether it is new or resumed. The date looks go into
// the look book at this point, when they are really worn, and not when they are picked in the
// closet.
void DatingExperiencesController::startConversation() {
    const int id = selectedId();
    DatingExperienceState* state = getDatingExperienceState(id);
    if (!state || !state->getActiveConversationState()) return;
    PlayerState::get().addToLookBookDateOutfits(state->chosenPCOutfitId);
    PlayerState::get().addToLookBookDateHairstyles(state->chosenPCHairstyleId);
    ConversationController::get().startOrResumeConversation(*state->getActiveConversationState(), id,
                                                            state->chosenNPCId);
    // The set-up is kept up to here, so its choices survive everything before the conversation.
    // From now on the saved state alone describes the playthrough.
    ui().removeDateCreationState(id);
}

// Restarts

void DatingExperiencesController::restartExperience(int id) {
    // Has to be asked before the reset, which would change the answer; updateExperiencesOnRestart
    // needs to know how things stood before.
    const bool wasCompleted = isExperienceCompleted(id);
    // An open set-up goes first: it alone is dropped, while a saved state stays as it is and no
    // reset is sent to the server. The state is reset only when there is no set-up, and with
    // neither of them nothing is updated.
    if (ui().getDateCreationState(id)) {
        ui().removeDateCreationState(id);
    } else if (DatingExperienceState* state = getDatingExperienceState(id)) {
        state->reset();
        QRSDatingExperiences::get().resetDatingExperience(QRSTime::currentTimeServer(), id);
    } else {
        return;
    }
    updateExperiencesOnRestart(id, wasCompleted);
}

// Restarts and then goes on as if the experience had been tapped. The second step runs even if
// there was nothing to restart.
void DatingExperiencesController::replayExperience(int id) {
    restartExperience(id);
    selectDatingExperienceClicked(id);
}

// Without a saved state the player is still setting up the first playthrough, hence 1.
int DatingExperiencesController::getPlaythroughNumber(int id) const {
    const DatingExperienceState* state = getDatingExperienceState(id);
    return state ? state->playthroughNumber : 1;
}

void DatingExperiencesController::showLowIntimacyPopup(int npcId) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc) return;
    HudLayer::get().showPopup(LowIntimacyLevelPopup::create({.npc = *npc, .requiredLevel = npcStatusLevelThreshold_}),
                              Show::Queued, Duplicate::Allow);
    AnalyticsController::experiencesPopupShown("ExperiencesLocked", npc->name);
}

// What matching does to the experiences

void DatingExperiencesController::onNPCUnmatched(int npcId) {
    // The ids are collected first and removed in a second loop, because removing a set-up changes
    // the container that this loop walks through. Saved playthroughs with the NPC are left alone.
    std::vector<int> dropped;
    for (const auto& [id, creation] : ui().dateCreationStates) {
        // A set-up without an NPC holds an empty optional, which equals no id, so it stays.
        if (creation.chosenNPCId == npcId) dropped.push_back(id);
    }
    for (int id : dropped) {
        ui().removeDateCreationState(id);
        updateExperiencesOnNPCUnmatched(id);
    }
}

// Carries saved playthroughs over when one NPC takes the place of another. If 7 becomes 9, each
// state with 7 now has 9, and its conversation, if one is held, is told as well. Set-ups are not
// carried over: those with the old NPC are dropped as for an unmatch.
void DatingExperiencesController::onSwitchCounterPart(int oldId, int newId) {
    for (const auto& [id, state] : ActiveDatingExperienceStates::get().datingExperienceStates) {
        if (state->chosenNPCId != oldId) continue;
        state->chosenNPCId = newId;
        if (ConversationState* conversation = state->getActiveConversationState())
            conversation->onSwitchCounterPart(oldId, newId);
    }
    onNPCUnmatched(oldId);
}
