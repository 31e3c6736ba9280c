// The controller as the story's dating mode while a chapter of an experience is read, and the end of a chapter.

#include "Base/hud/HudLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/control/QRSDatingExperiences.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_experiences/ui/DatingExperienceEndMenu.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating_common/DatePayloads.h"
#include "story/scene/ConversationMenu.h"
#include "texting/chats/StoriesTabParameters.h"

using namespace engine;

namespace {

/// The note whose value is a milestone, not a note.
constexpr std::string_view kMilestoneNote = "expMilestoneReached";

double now() {
    return QRSTime::currentTimeServer();
}

// The parameters are passed by address, so they are a local that lives until the call returns.
void enterExperiencesTab() {
    const StoriesTabParameters experiences(StoriesTabType::Experiences);
    GameScene::get().enterMainMenu(true, MainFooterTab::Stories, true, MenuOpenCause::Direct, &experiences);
}

}  // namespace

// Where the date is kept

ConversationState* DatingExperiencesController::dateConversationState() const {
    // Null both without a playthrough and between two chapters, when the state is there but holds
    // no conversation. Callers have to expect either.
    const DatingExperienceState* state = getActiveDatingExperienceState();
    return state ? state->getActiveConversationState() : nullptr;
}

// The saved playthrough decides if there is one. Before that, during the set-up, the NPC is known
// only from the pick in the UI state. Without a selected experience there is no date at all.
std::optional<int> DatingExperiencesController::dateNPCId() const {
    if (!selectedExperienceId_) return std::nullopt;
    if (const DatingExperienceState* state = getActiveDatingExperienceState()) return state->chosenNPCId;
    return DatingExperienceUIState::get().getChosenNPCId(*selectedExperienceId_);
}

int DatingExperiencesController::datePlayerOutfitId() const {
    const DatingExperienceState* state = getActiveDatingExperienceState();
    return state ? state->chosenPCOutfitId : 0;
}

int DatingExperiencesController::datePlayerHairstyleId() const {
    const DatingExperienceState* state = getActiveDatingExperienceState();
    return state ? state->chosenPCHairstyleId : 0;
}

// Writes the look into the playthrough, where datePlayerOutfitId and datePlayerHairstyleId read
// it. Any type other than the outfit is stored as the hairstyle.
void DatingExperiencesController::storeDatePlayerLook(ChangeLookType type, int lookId) {
    DatingExperienceState* state = getActiveDatingExperienceState();
    if (!state) return;
    (type == ChangeLookType::Outfit ? state->chosenPCOutfitId : state->chosenPCHairstyleId) = lookId;
}

// Points into the state itself, so the caller sees later notes too, but must not keep the pointer
// longer than the state.
const BaseDatingController::Notes* DatingExperiencesController::dateNotes() const {
    const DatingExperienceState* state = getActiveDatingExperienceState();
    return state ? &state->notes : nullptr;
}

int DatingExperiencesController::getReadingConversationIndex() const {
    const DatingExperienceState* state = getActiveDatingExperienceState();
    // 0 is the first chapter, so -1 stands for having no playthrough.
    return state ? state->getActiveConversationIndex() : -1;
}

// Entering and leaving

void DatingExperiencesController::reportConversationEntered(double time, ConversationState& conversation, int,
                                                            int loadingMilliseconds) {
    if (const DatingExperienceState* state = getActiveDatingExperienceState())
        QRSDatingExperiences::get().conversationEntered(time, conversation, *state, loadingMilliseconds);
}

// Reports the chapter as entered again after a break. The loading time is 0 because the
// conversation is still held and nothing had to be loaded.
void DatingExperiencesController::resumeStory() {
    const ConversationState* conversation = dateConversationState();
    const DatingExperienceState* state = getActiveDatingExperienceState();
    if (started_ && conversation && state)
        QRSDatingExperiences::get().conversationEntered(now(), *conversation, *state, 0);
}

// Falls back to NPC 0 when no date is known, and notes the time of the pause as the last
// interaction with the experience.
void DatingExperiencesController::reportPaused(double time, ConversationState& conversation) {
    QRSDatingExperiences::get().conversationPaused(time, dateNPCId().value_or(0), conversation, selectedId());
    stampInteraction(selectedId(), time);
}

void DatingExperiencesController::sendConversationResetRequest(int) {
    QRSDatingExperiences::get().resetConversation(selectedId());
}

void DatingExperiencesController::resetActiveConversationState() {
    // selectedId is called only when something is selected, so there is no reset for an experience
    // that is not there.
    if (selectedExperienceId_) ActiveDatingExperienceStates::get().resetConversationStateForExperience(selectedId());
}

void DatingExperiencesController::exitToMainMenu() {
    enterExperiencesTab();
}

// The end of a chapter

void DatingExperiencesController::endConversation() {
    // The order matters in this method. The server report needs the conversation id, so it comes
    // before recordConversationEnd, which takes the conversation out of the state. After that call
    // the conversation pointer must not be used any more.
    const int id = selectedId();
    const DatingExperienceState* state = getActiveDatingExperienceState();
    const ConversationState* conversation = dateConversationState();
    if (!state || !conversation) return;
    const double time = now();
    QRSDatingExperiences::get().conversationFinished(time, state->chosenNPCId, conversation->conversationId, id);
    reportNPCInteracted(time);
    stampInteraction(id, time);

    ConversationMenu* menu = stopDateStory();
    // Done before the check for a menu, so the end is saved even if there is no screen left to
    // play it on.
    const bool lastChapter = recordConversationEnd(id, time);
    if (!menu) return;
    // The end plays on after this method has returned. The callback holds its own copy of the
    // pointer, which keeps the menu alive until finishConversation has used it.
    const AutoManagedPtr<ConversationMenu> held(menu);
    menu->prepareForEndDate([this, id, lastChapter, held] { finishConversation(id, lastChapter, *held); });
}

// Saves the end of the chapter and tells whether it was the last. With three chapters, the second
// gives false, and the third marks the experience as completed and gives true.
bool DatingExperiencesController::recordConversationEnd(int id, double time) {
    // The server has the chapter as finished from here on, so the saved game has it so too, whenever the game is cut
    // off: a chapter still held would be resumed, and would end and be reported again. The scene that is still on
    // screen holds its conversation until the end has played.
    if (DatingExperienceState* ended = getDatingExperienceState(id)) {
        ended->onDatingExperienceConversationEnd(time);
        ended->removeActiveConversationState();
    }
    decideUnlockAfterConversationEnd(id, time);
    // Asked after the end has been recorded, since the answer depends on how far the saved state
    // has come.
    if (getNextConversationParametersForExperience(id)) return false;
    updateExperiencesOnCompleted(id);
    return true;
}

// Chooses the way out once the end has played. After the last chapter there is nothing to
// continue, so the player goes straight to the experiences. Otherwise the end menu offers the
// choice, provided the story still counts as started; if not, the scene is cleared and the Stories
// tab opens without asking for the experiences.
void DatingExperiencesController::finishConversation(int id, bool lastChapter, ConversationMenu& menu) {
    if (!lastChapter) {
        if (started_) return showDatingExperienceEndMenu(id, menu);
        clearConversationMenuAndScene(menu);
        GameScene::get().enterMainMenu(true, MainFooterTab::Stories, true, MenuOpenCause::Direct);
        return;
    }
    clearConversationMenuAndScene(menu);
    enterExperiencesTab();
}

void DatingExperiencesController::showDatingExperienceEndMenu(int id, ConversationMenu& menu) {
    // The popup is queued and may appear later, so both callbacks hold the menu. Whichever runs
    // clears it, and until then the scene stays behind the popup.
    const AutoManagedPtr<ConversationMenu> held(&menu);
    // The scene is cleared before the experience is selected. Clearing also removes the active
    // conversation, which in the other order could take away the one just made for the next
    // chapter.
    auto onContinue = [this, id, held] {
        clearConversationMenuAndScene(*held);
        selectDatingExperienceClicked(id);
    };
    // The refresh of the unlock price is scheduled only on this way out, not when the player goes
    // on to the next chapter.
    auto onLeave = [this, held] {
        scheduleUnlockRefreshPrice();
        clearConversationMenuAndScene(*held);
        enterExperiencesTab();
    };
    HudLayer::get().showPopup(DatingExperienceEndMenu::create(id, std::move(onContinue), std::move(onLeave)),
                              Show::Queued, Duplicate::Allow);
}

// Adds to the shared clean-up that the playthrough lets go of its conversation. At the end of a
// chapter recordConversationEnd has done so already, and the repeated call makes sure that none is
// still held once the scene is gone.
void DatingExperiencesController::clearConversationMenuAndScene(ConversationMenu& menu) {
    TimedDatingController::clearConversationMenuAndScene(menu);
    if (DatingExperienceState* state = getActiveDatingExperienceState()) state->removeActiveConversationState();
}

// Notes and milestones

void DatingExperiencesController::makeNote(const std::string& key, const std::string& value, bool addNumbers,
                                           bool sendToServer) {
    DatingExperienceState* state = getActiveDatingExperienceState();
    if (!state) return;
    // A milestone goes into a list of its own and not into the notes. It is reported whatever
    // sendToServer says, since this branch returns before the flag is looked at.
    if (key == kMilestoneNote) {
        // The state takes the milestone first, because onMilestoneAccomplished checks the
        // postcards against it. If the state does not accept it, nothing is reported and no
        // postcard is looked at.
        if (!state->addToAccomplishedMilestones(value)) return;
        QRSDatingExperiences::get().milestoneAccomplished(now(), state->datingExperienceId, value);
        onMilestoneAccomplished(state->datingExperienceId, value);
        return;
    }
    // The server is sent the text that updateNote has stored, not the value passed in, so both
    // sides keep the same note even when addNumbers makes the two differ.
    const std::string& stored = updateNote(state->notes, key, value, addNumbers);
    if (sendToServer) QRSDatingExperiences::get().makeNote(state->datingExperienceId, key, stored);
}

// Choices and purchases

void DatingExperiencesController::choiceMade(const MadeChoice& choice) {
    QRSDatingExperiences::get().choiceMade(now(), choice, selectedId(), getReadingConversationId(),
                                           dateNPCId().value_or(0));
}

// Bought choices belong to the playthrough's state and are found by uid. Without a state nothing
// counts as bought.
bool DatingExperiencesController::isChoiceAlreadyBought(int uid) const {
    const DatingExperienceState* state = getActiveDatingExperienceState();
    return state && state->boughtChoices.contains(uid);
}

// Records and reports a purchase; the prices are only passed on, and nothing is charged here. The
// method can be const because it changes the state that it looks up, not the controller.
void DatingExperiencesController::premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid,
                                                      bool) const {
    DatingExperienceState* state = getActiveDatingExperienceState();
    if (!state) return;
    state->boughtChoices.insert(uid);
    QRSDatingExperiences::get().premiumChoicePurchased(now(), state->datingExperienceId, fixedPrice, price, choiceId,
                                                       uid, state->chosenNPCId);
}

// Sends analytics and changes nothing in the game. Chapter id 0 stands for having no next chapter.
void DatingExperiencesController::sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price,
                                                                        std::string_view choiceId) const {
    const int id = selectedId();
    AnalyticsController::datingExperienceInsufficientCurrency(
        "Experience", "SpecialChoice", fixedPrice, price, getExperienceName(id), choiceId,
        getNextConversationIdForExperience(id).value_or(0), getPlaythroughNumber(id));
}

// Looks

void DatingExperiencesController::setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) {
    // Without a conversation the character was not dressed on a date and there is no chapter to
    // name, so nothing is sent to the server. The skin below follows the same rule.
    if (const ConversationState* conversation = dressDateCharacter(characterId, outfit)) {
        QRSDatingExperiences::get().characterOutfitChanged(selectedId(), conversation->conversationId, characterId,
                                                           outfit.profileId);
    }
}

void DatingExperiencesController::setCharacterSkin(int characterId, const PlayerLook& skin) {
    if (const ConversationState* conversation = setDateCharacterSkin(characterId, skin)) {
        QRSDatingExperiences::get().characterLookChanged(selectedId(), conversation->conversationId, characterId,
                                                         &skin);
    }
}

void DatingExperiencesController::reportPlayerLookChanged(ChangeLookType type, int lookId) {
    QRSDatingExperiences::get().playerLookChanged(selectedId(), type, lookId);
}

// Puts the look on the player before reporting it. Both prices go into the report alone, and the
// purchase of a premium look is recorded separately in premiumLookPurchased.
void DatingExperiencesController::playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price,
                                                   int lovePoints) {
    const DatingExperienceState* state = getActiveDatingExperienceState();
    if (!state) return;
    setPlayerLook(type, lookId, false);
    QRSDatingExperiences::get().playerLookChosen(
        now(),
        {.type = type, .lookId = lookId, .lovePoints = lovePoints, .fixedPrice = fixedPrice, .currentPrice = price},
        state->datingExperienceId, state->getActiveConversationId(), state->chosenNPCId);
}

// The type is not looked at: outfits and hairstyles, for the player and for NPCs, share one set of
// ids. The set belongs to all experiences together, so a look bought in one counts as bought in
// the others.
bool DatingExperiencesController::isLookBought(ChangeLookType, int lookId) const {
    return ActiveDatingExperienceStates::get().boughtItems.contains(lookId);
}

// Looks are kept outside the playthrough, unlike bought choices, which sit in the state of their
// experience. Whether the look was for the NPC matters only for the report.
void DatingExperiencesController::premiumLookPurchased(int, int price, ChangeLookType type, int lookId, bool forNPC,
                                                       bool) {
    ActiveDatingExperienceStates::get().boughtItems.insert(lookId);
    QRSDatingExperiences::get().premiumLookPurchased(now(), selectedId(), forNPC, type, lookId, price,
                                                     dateNPCId().value_or(0));
}

// Uses the same event as a choice that could not be paid. The look id is turned into text because
// it takes the place of the choice id there.
void DatingExperiencesController::sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type,
                                                                      int lookId, bool forNPC) {
    const int id = selectedId();
    AnalyticsController::datingExperienceInsufficientCurrency(
        "Experience", PlayerLook::getAnalyticDatingFeatureNameForLookType(type, forNPC), fixedPrice, price,
        getExperienceName(id), std::to_string(lookId), getNextConversationIdForExperience(id).value_or(0),
        getPlaythroughNumber(id));
}
