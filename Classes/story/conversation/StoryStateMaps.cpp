/*
 * Turns a conversation into nested maps of plain values: the state at the top, with its character
 * looks, its engine and the engine's menus inside, each built by a helper whose result the next
 * level embeds. The source objects are only read, and every call builds the maps afresh. Integer
 * ids that serve as keys become strings, because the maps are keyed by string. An engine or a menu
 * that does not exist is left out and not written as null.
 */
#include "story/conversation/StoryStateMaps.h"

#include <cmath>

#include "avatar/looks/PlayerLook.h"
#include "story/conversation/ConversationState.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

namespace {

// Copies pair by pair through the range constructor, so the keys and values of the source must
// convert to those of a ValueMap.
template <class Map>
ValueMap toValueMap(const Map& map) {
    return {map.begin(), map.end()};
}

ValueMap fillCharacterLooks(const ConversationState& state) {
    ValueMap looks;
    for (const auto& [id, look] : state.characterLooks) {
        // A character can have an entry without a look; it is skipped because the look is
        // dereferenced below.
        if (!look) continue;
        looks[std::to_string(id)] = ValueMap{{"__class__", look->encodeType()},
                                             {"skinIds", toValueMap(look->skins)},
                                             {"clothIds", toValueMap(look->clothes)}};
    }
    return looks;
}

// Works from the scene that the menu has saved, not from its live nodes.
ValueMap fillConversationMenuDict(const ConversationMenu& menu) {
    const auto& saved = menu.getSavedScene();
    ValueMap actors;
    for (const auto& [id, actor] : saved.actorsAttributes) {
        actors[std::to_string(id)] = ValueMap{{"position", vec2ToValueVector(actor.position)},
                                              {"scale", actor.scale},
                                              {"flipX", actor.flipX},
                                              {"anchorPoint", vec2ToValueVector(actor.anchorPoint)},
                                              {"visible", actor.visible},
                                              {"screenLocation", static_cast<int>(actor.screenLocation)}};
    }
    // Any type other than TextingMenu is written as "ConversationMenu". Enumerations go out as
    // their integer values, so reordering their members would change what is sent, and the two
    // character ids go out as strings.
    return {{"menuType", menu.getType() == MenuType::TextingMenu ? "TextingMenu" : "ConversationMenu"},
            {"actorsAttributes", actors},
            {"actorsIds", ValueVector(saved.actorsIds.begin(), saved.actorsIds.end())},
            {"hintBubbleShown", saved.hintBubbleShown},
            {"hintBubbleText", saved.hintBubbleText},
            {"hintBubbleDelay", saved.hintBubbleDelay},
            {"hintBubbleOption", static_cast<int>(saved.hintBubbleOption)},
            {"currentCharacterId", std::to_string(saved.currentCharacterId)},
            {"zoomedInCharacterId", std::to_string(saved.zoomedInCharacterId)},
            {"zoomedInScale", saved.zoomedInScale},
            {"zoomedInPosition", vec2ToValueVector(saved.zoomedInPosition)}};
}

ValueMap fillEngineDict(const StoryEngine& story) {
    ValueMap map{{"index", story.index}, {"numberOfSpawnedInstructions", story.numberOfSpawnedInstructions}};
    // The current and the old menu are independent: either key appears only when that menu exists.
    if (story.getMenu()) map["menu"] = fillConversationMenuDict(*story.getMenu());
    if (story.getOldMenu()) map["oldMenu"] = fillConversationMenuDict(*story.getOldMenu());
    return map;
}

}  // namespace

// Each coordinate is checked by itself, so (NaN, 5) becomes {0, 5} and no NaN reaches the output.
// Infinite values are not caught.
ValueVector vec2ToValueVector(Vec2 point) {
    return {std::isnan(point.x) ? 0.f : point.x, std::isnan(point.y) ? 0.f : point.y};
}

// Only the key changes type: 7 mapped to 2 becomes "7" mapped to 2.
ValueMap fillIdToIndexDict(const std::map<int, int>& idToIndex) {
    ValueMap map;
    for (const auto& [id, index] : idToIndex) map[std::to_string(id)] = index;
    return map;
}

// Two values differ from the stored members. The place id is written as a string, "-1" until a
// place is recorded, and datePointsForVideo comes from its getter, so after the last video it is
// the computed remainder and not the fixed amount.
ValueMap fillConversationStateDict(const ConversationState& state) {
    ValueMap map{
        {"instructionsIndices", ValueVector(state.instructionsIndices.begin(), state.instructionsIndices.end())},
        {"placeId", std::to_string(state.placeId)},
        {"layerScale", state.layerScale},
        {"layerPosition", vec2ToValueVector(state.layerPosition)},
        {"layerOldPosition", vec2ToValueVector(state.layerOldPosition)},
        {"layerOldScale", state.layerOldScale},
        {"scenesChange", state.scenesChange},
        {"wwiseStates", toValueMap(state.wwiseStates)},
        {"wwiseSwitchGroup", state.wwiseSwitchGroup},
        {"wwiseSwitchName", state.wwiseSwitchName},
        {"datePointsForVideo", state.getDatePointsForVideo()},
        {"maxVideosCount", state.maxVideosCount},
        {"videosWatchedCount", state.videosWatchedCount},
        {"endDateAdParametersSet", state.endDateAdParametersSet},
        {"datePoints", state.datePoints},
        {"onADate", state.onADate},
        {"instructionCountTillNegativeFeedbackForMedia", state.instructionCountTillNegativeFeedbackForMedia},
        {"characterLooks", fillCharacterLooks(state)}};
    if (state.getEngine()) map["engine"] = fillEngineDict(*state.getEngine());
    // Zero stands for no hint, and the key is then absent, so a reader has to treat a missing key
    // as 0.
    if (state.activeOnboardingHintPlacement != 0)
        map["activeOnboardingHintPlacement"] = state.activeOnboardingHintPlacement;
    return map;
}
