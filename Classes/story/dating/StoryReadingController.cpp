/*
 * Hands calls about the current story to the dating mode in charge: the first of three event modes
 * that is active, or else the regular one. Pausing, resuming and leaving go to the AI chat instead
 * when one is open. The mode is looked up afresh for each call and not stored, so code that leaves
 * a story and goes on working with it has to hold on to the mode itself. Some work is done here
 * before or after the mode is called: checking that a conversation can be played, dropping gains
 * of zero, copying the player's look, filling the look book and saving.
 */
#include "story/dating/StoryReadingController.h"

#include <algorithm>
#include <array>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "ai_characters/characters/AICharactersController.h"
#include "avatar/closet/LookIdWithReward.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/PlayerLook.h"
#include "custom_dates/control/CustomDateController.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_show/DatingShowController.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "npcs/records/NPCProfile.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/dating/RegularDatingController.h"
#include "story/engine/StoryAlerts.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/navigation/ConversationNavigationController.h"

namespace {

/// In the order of precedence. An event that is not running may have no mode.
std::array<BaseDatingController*, 3> eventModes() {
    return {CustomDateController::get().getDatingMode(), DatingExperiencesController::get().getDatingMode(),
            DatingShowController::get().getDatingMode()};
}

bool isInAIChat() {
    // The AI chat is not among the event modes, so the methods that serve it must ask this before
    // they look up a mode.
    return AICharactersController::get().activeNPCState != nullptr;
}

StoryState storyState() {
    // Without a scene the answer is the main menu, so the state can be asked for before a scene
    // has been created.
    return GameScene::exists() ? GameScene::get().getStoryState() : StoryState::MainMenu;
}

void enterMainMenu(bool showPopups) {
    GameScene::get().enterMainMenu(showPopups, std::nullopt, /*sendAnalytics=*/true, MenuOpenCause::Direct);
}

}  // namespace

BaseDatingController& StoryReadingController::getActiveDatingController(bool withDateCreation) {
    // The first match wins. If the custom date's closet is open while a dating show is active, a
    // plain call gives the show, but one with `withDateCreation` gives the custom date. If none
    // matches, the regular mode is returned, so callers always get a mode even when no story is
    // open.
    for (BaseDatingController* mode : eventModes()) {
        if (mode && (mode->active || (withDateCreation && mode->inDateCreationScreen))) return *mode;
    }
    return RegularDatingController::get();
}

bool StoryReadingController::isInRegularConversation() const {
    // The regular mode is also the fallback when nothing is being read, so comparing addresses is
    // not enough and the story state has to be checked too.
    return &getActiveDatingController() == &RegularDatingController::get() &&
           (storyState() == StoryState::Reading || storyState() == StoryState::ConversationEnd);
}

NPCState* StoryReadingController::getRegularConversationActiveNPCState() const {
    // Asks the regular mode directly, so the answer ignores any event that is active at the
    // moment.
    return RegularDatingController::get().getActiveNPCState();
}

// Entering and leaving

bool StoryReadingController::activateConversation(int storyId, int conversationId) {
    return activateConversationForController(storyId, conversationId, getActiveDatingController());
}

bool StoryReadingController::activateConversationForController(int storyId, int conversationId,
                                                               BaseDatingController& mode) {
    // Checked before the scene or the mode is told anything, so a refused conversation leaves both
    // as they were. Closing the alert leads to the main menu.
    const ConversationProfile* conversation = GameProfile::get().getProfile(conversationId, tables::kConversations);
    if (!conversation || conversation->getInstructions().empty()) {
        showConversationNotAvailableAlert([] { enterMainMenu(/*showPopups=*/true); });
        return false;
    }
    GameScene::get().onReadingStoryEntered();
    mode.onReadingStoryEntered(storyId, conversationId);
    EngagementCampaignsController::get().tryToShowLevelUpMenu({});
    return true;
}

void StoryReadingController::reportConversationEnteredAndUpdateNPC(double time, ConversationState& state, int storyId,
                                                                   int loadingMilliseconds) {
    getActiveDatingController().reportConversationEntered(time, state, storyId, loadingMilliseconds);
}

void StoryReadingController::restartConversation() {
    // The mode and both ids are read before the story is left, since asking afterwards could give
    // a different answer. The same mode is then used down to the reactivation.
    BaseDatingController& mode = getActiveDatingController();
    const int storyId = mode.getReadingStoryId();
    const int conversationId = ConversationController::get().getConversationId();
    GameScene::get().exitStory(/*toOtherTab=*/false);
    // The reset request, the instructions and the mode's state all come before the activation, so
    // that the conversation is entered again without its old progress.
    mode.sendConversationResetRequest(conversationId);
    ConversationController::get().clearInstructions();
    mode.resetActiveConversationState();
    activateConversationForController(storyId, conversationId, mode);
}

void StoryReadingController::rewindConversation(ConversationNavigationController& navigation,
                                                const std::optional<std::string>& instructionType) {
    BaseDatingController& mode = getActiveDatingController();
    // Needs a running engine, since the pointer is not checked. If the mode has no state for the
    // conversation, the method returns before the menu is entered and nothing changes.
    const int conversationId = StoryEngine::get()->getConversationId();
    ConversationState* state = mode.getStateForConversationId(conversationId);
    if (!state) return;
    enterMainMenu(/*showPopups=*/false);
    // With an instruction type, the navigation is given that type to go back by; without one, it
    // goes back a single step. This happens after the story has been left and before the mode
    // continues it.
    instructionType ? navigation.popConversation(conversationId, *state, *instructionType)
                    : navigation.popConversation(conversationId, *state, 1);
    mode.continueDating();
}

void StoryReadingController::pauseStory(bool exit, bool toOtherTab) {
    // The AI chat handles its own pausing: leaving stops the conversation, anything else pauses
    // it. `toOtherTab` has no meaning there and is not passed on.
    if (isInAIChat()) {
        return exit ? AICharactersController::get().stopConversation()
                    : AICharactersController::get().pauseConversation();
    }
    getActiveDatingController().pauseStory(exit, toOtherTab);
    // Comes after the mode has paused, and only when the player leaves. If just the app is paused,
    // the layer stays for resumeStory.
    if (exit) GameScene::get().clearGameLayer();
}

void StoryReadingController::resumeStory() {
    isInAIChat() ? AICharactersController::get().resumeConversation() : getActiveDatingController().resumeStory();
}

void StoryReadingController::exitLoading() {
    // Only an AI chat has a conversation to stop at this point. For the dating modes nothing is
    // done.
    if (isInAIChat()) AICharactersController::get().stopConversation();
}

void StoryReadingController::exitToMainMenu() {
    isInAIChat() ? enterMainMenu(/*showPopups=*/true) : getActiveDatingController().exitToMainMenu();
}

void StoryReadingController::refreshState() {
    // Saves also happen outside a chapter, so this returns early unless one is being read. The end
    // screen does not count as reading, and a conversation id below 1 means that none is open.
    if (storyState() != StoryState::Reading || isInAIChat() || ConversationController::get().getConversationId() < 1)
        return;
    getActiveDatingController().refreshState();
    ConversationController::get().refreshState();
}

// Notes

void StoryReadingController::makeNote(const std::string& key, const std::string& value, bool addNumbers,
                                      bool sendToServer, const std::function<void()>& callback) {
    getActiveDatingController().makeNote(key, value, addNumbers, sendToServer);
    // Runs at once, before this method returns, and also when the mode had no NPC to keep the note
    // for.
    if (callback) callback();
}

void StoryReadingController::translateAndExpandNotes(std::string& text, std::string* written) const {
    // Has to come before the translation, which overwrites `text`. A `written` that already holds
    // something is left alone, so a second call keeps the first wording.
    if (written && written->empty()) {
        *written = text;
        expandNotes(*written);
    }
    text = LocalizedText::createAndTranslate(text).text;
    expandNotes(text);
}

std::string StoryReadingController::expandNonStoryNotes(std::string_view key) {
    // An empty result tells the caller to try its next source, so an empty player name looks the
    // same as an unknown key.
    return key == "playerName" ? PlayerState::get().playerName : "";
}

// The regular mode asks this last, so a note with the same key hides the profile's value. Numbers
// come back as text and are therefore not empty, even for 0.
std::string StoryReadingController::expandNPCProfileNotes(std::string_view key, int npcId) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc) return {};
    if (key == "NPCShortName") return npc->shortName;
    if (key == "NPCFullName") return npc->name;
    if (key == "npcGender") return npc->getGenderString();
    if (key == "npcBodyType") return std::to_string(npc->getBodyType());
    if (key == "npcHotnessFactor") return std::to_string(npc->hotness);
    return {};
}

std::string StoryReadingController::expandGenderNotes(std::string_view key, int characterId) {
    // The id may belong to an NPC or to another character. An unknown id gives an empty text,
    // which lets the caller look further.
    const CharacterProfile* character = GameProfile::get().getNPCOrCharacterWithId(characterId);
    return character ? character->getPronounValueFromGender(key) : "";
}

// Love points

void StoryReadingController::addLoveInterestPoints(float points, bool announce) {
    // Only an exact 0 is dropped. A gain of 0.5 passes and counts on a date, but the regular mode
    // cuts it to 0 whole points for the NPC.
    if (points != 0) getActiveDatingController().addLoveInterestPoints(points, announce);
}

void StoryReadingController::addLovePointsForDialogueLine(int points, int lineId) {
    if (points != 0) getActiveDatingController().addLovePointsForDialogueLine(points, lineId);
}

void StoryReadingController::addLovePointsForNarration(int points) {
    if (points != 0) getActiveDatingController().addLovePointsForNarration(points);
}

// The player's look

PlayerLook* StoryReadingController::getPlayerLookForConversation() const {
    // The mode writes into the look it receives. Without the copy, the clothes of the chapter
    // would end up on the player's own look.
    return getActiveDatingController().setAndGetPlayerLook(*PlayerState::get().currentPlayerLook->copy(),
                                                           /*includeHair=*/true);
}

PlayerLook* StoryReadingController::getPlayerLookWithConversationClothes() const {
    return getActiveDatingController().setAndGetPlayerLook(*PlayerState::get().currentPlayerLook->copy(),
                                                           /*includeHair=*/false);
}

void StoryReadingController::setPlayerLook(ChangeLookType type, int lookId) {
    // Sends a request of its own. In playerLookChosen the look travels with the request for the
    // choice instead.
    getActiveDatingController().setPlayerLook(type, lookId, /*sendToServer=*/true);
}

void StoryReadingController::playerLookChosen(ChangeLookType type, int lookId, int lovePoints, int fixedPrice,
                                              int price) {
    // Keeping the current look adds nothing to the look book. Types other than outfit and
    // hairstyle have no look book entry here either.
    if (lookId != LookIdWithReward::kCurrentLook) {
        if (type == ChangeLookType::Outfit) PlayerState::get().addToLookBookDateOutfits(lookId);
        if (type == ChangeLookType::Hairstyle) PlayerState::get().addToLookBookDateHairstyles(lookId);
    }
    makeWearingNotes(type, lookId);
    // The numbers change places: `lovePoints` comes before the prices in this method but after
    // them in the mode's. All are ints, so the compiler would not notice a swap.
    getActiveDatingController().playerLookChosen(type, lookId, fixedPrice, price, lovePoints);
    // Comes last, so that the look book, the note and the changes made by the mode are all in
    // place when the game is saved.
    SaveGameController::get().save();
}

void StoryReadingController::makeWearingNotes(ChangeLookType type, int lookId) {
    std::string name = PlayerLook::getNameForLookType(type);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    // For a look type named "Outfit" the key is "_wearing_outfit_id". The id is written as
    // received, so keeping the current look stores the kCurrentLook marker and not the id of the
    // player's own outfit.
    makeNote("_wearing_" + name + "_id", std::to_string(lookId), /*addNumbers=*/false, /*sendToServer=*/false);
}

// The events

bool StoryReadingController::isInDatingFeatureDateCreationScreen() const {
    return std::ranges::any_of(eventModes(), [](const auto* mode) { return mode && mode->inDateCreationScreen; });
}

bool StoryReadingController::isNPCInActiveDatingFeature(int npcId) const {
    // Asks the custom date and the dating experience. The dating show is not consulted.
    return CustomDateController::get().isNPCInActiveDate(npcId) ||
           DatingExperiencesController::get().isNPCInActiveDate(npcId);
}

bool StoryReadingController::doDatingFeaturesAllowNotifications() const {
    // One refusal is enough to hold notifications back, whether or not that event is the active
    // mode.
    return CustomDateController::get().doesAllowNotifications() &&
           DatingExperiencesController::get().doesAllowNotifications() &&
           DatingShowController::get().doesAllowNotifications();
}

void StoryReadingController::switchCounterPartInDatingFeatures(int oldId, int newId) {
    // Tells these controllers directly and not through the active mode, so each hears of the new
    // id even while it is not running.
    RegularDatingController::get().onSwitchCounterPart(oldId, newId);
    CustomDateController::get().onSwitchCounterPart(oldId, newId);
    DatingExperiencesController::get().onSwitchCounterPart(oldId, newId);
}

std::vector<LookIdWithReward> StoryReadingController::getLooksForCloset(ChangeLookType type,
                                                                        std::vector<LookIdWithReward> offered) const {
    return getActiveDatingController().getLooksForCloset(type, std::move(offered));
}
