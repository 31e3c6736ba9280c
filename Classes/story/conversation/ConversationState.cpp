/*
 * Keeps the progress of one chapter, names the fields that are saved, and finds the chapter's
 * profile by its id. Character looks are filled on demand: the first request copies the look from
 * the content, and the skin and clothes setters then alter that copy, so changes stay within this
 * conversation. Switching the counterpart drops loaded instructions and swaps the actors before
 * the new character's look is settled.
 */
#include "story/conversation/ConversationState.h"

#include "Base/content/GameProfile.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/saving/FieldList.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "story/conversation/ConversationProfile.h"
#include "story/engine/StoryEngine.h"
#include "story/meters/DateMeterController.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

const FactoryRegister<ConversationState> kConversationStateRegistration("ConversationState");

// The state is autoreleased, so a caller that wants to keep it must hold a reference of its own.
ConversationState* ConversationState::create(int conversationId) {
    auto* state = makeAutoreleased<ConversationState>();
    state->conversationId = conversationId;
    return state;
}

ConversationState::ConversationState() = default;
ConversationState::~ConversationState() = default;

// The strings are the names under which the values are saved, so they should stay the same even if
// a member is renamed.
void ConversationState::listFields(FieldList& field) {
    field("activeOnboardingHintPlacement", activeOnboardingHintPlacement);
    field("instructionCountTillNegativeFeedbackForMedia", instructionCountTillNegativeFeedbackForMedia);
    field("conversationId", conversationId);
    field("engine", engine_);
    field("instructionsIndices", instructionsIndices);
    field("scenesChange", scenesChange);
    field("onADate", onADate);
    field("placeId", placeId);
    field("layerScale", layerScale);
    field("layerPosition", layerPosition);
    field("layerOldPosition", layerOldPosition);
    field("layerOldScale", layerOldScale);
    field("datePoints", datePoints);
    field("datePointsForVideo", datePointsForVideo);
    field("maxVideosCount", maxVideosCount);
    field("videosWatchedCount", videosWatchedCount);
    field("endDateAdParametersSet", endDateAdParametersSet);
    field("wwiseStates", wwiseStates);
    field("wwiseSwitchGroup", wwiseSwitchGroup);
    field("wwiseSwitchName", wwiseSwitchName);
    field("characterLooks", characterLooks);
    field("inAnEncounter", inAnEncounter);
    field("encounterLovePoints", encounterLovePoints);
}

ConversationProfile* ConversationState::getProfile() const {
    return GameProfile::get().getProfile(conversationId, tables::kConversations);
}

void ConversationState::setEngine(StoryEngine* story) {
    engine_ = story;
}

void ConversationState::setWwiseSwitch(std::string_view group, std::string_view name) {
    wwiseSwitchGroup = group;
    wwiseSwitchName = name;
}

// The total is changed before the notification is posted, so observers that read datePoints see
// the new value.
void ConversationState::addDatePoints(float points) {
    datePoints += points;
    postNotification(kNotificationDatePointsChanged);
}

float ConversationState::getDatePointsForVideo() const {
    // The flag is needed because both counts start at 0 and would otherwise match before any video
    // was offered. With a maximum of 3, the fixed amount applies while 2 are watched; once the
    // count stands at 3, the amount is worked out from the current points instead.
    const bool lastVideo = endDateAdParametersSet && maxVideosCount == videosWatchedCount;
    return lastVideo ? DateMeterController::get().getDiffForLovePoint(datePoints) : datePointsForVideo;
}

PlayerLook* ConversationState::getCharacterLook(int characterId) {
    // An entry that holds null is treated like a missing one and is filled below.
    if (const auto found = characterLooks.find(characterId); found != characterLooks.end() && found->second)
        return found->second;
    const CharacterProfile* character = GameProfile::get().getNPCOrCharacterWithId(characterId);
    if (!character) return nullptr;
    // The copy is stored before it is returned, so later calls get the same object and changes to
    // it last. An unknown character leaves no entry behind.
    return characterLooks[characterId] = character->getLookCopy();
}

void ConversationState::setCharacterLook(int characterId, PlayerLook* look) {
    characterLooks[characterId] = look;
}

void ConversationState::setCharacterSkin(int characterId, const PlayerLook& skin) {
    if (PlayerLook* look = getCharacterLook(characterId)) look->setSkinFrom(skin);
}

// Works on the chapter's copy, made here if need be; a character that the content lacks is passed
// over in silence.
void ConversationState::setCharacterClothes(int characterId, const PlayerLook& clothes) {
    if (PlayerLook* look = getCharacterLook(characterId)) look->setClothesKeepSlotsFrom(clothes);
}

// The profile's cached instructions are dropped even when the chapter has no engine yet. The
// engine's own and the actors in its menu follow only if they exist.
void ConversationState::clearInstructionsAndSwitchActors(int oldId, int newId) {
    if (ConversationProfile* profile = getProfile()) profile->clearInstructions();
    if (!engine_) return;
    engine_->clearInstructions();
    if (ConversationMenu* menu = engine_->getMenu()) menu->changeActors(oldId, newId);
}

void ConversationState::onSwitchCounterPart(int oldId, int newId) {
    clearInstructionsAndSwitchActors(oldId, newId);
    const NPCProfile* before = GameProfile::get().getNPCWithId(oldId);
    const NPCProfile* after = GameProfile::get().getNPCWithId(newId);
    // With an unknown new NPC the instructions and actors have been switched already, but no look
    // is stored.
    if (!after) return;
    PlayerLook* look = after->getLookCopy();
    // Between NPCs of the same gender the outfit worn so far carries over to the new one;
    // otherwise the newcomer keeps the clothes from the content. Changing `look` is harmless to
    // the content, as it is a copy.
    if (before && before->getGender() == after->getGender()) look->setClothesKeepSlotsFrom(*getCharacterLook(oldId));
    // Replaces any look that the new NPC already had in this chapter.
    setCharacterLook(newId, look);
}
