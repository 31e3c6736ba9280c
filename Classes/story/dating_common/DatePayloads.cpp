/*
 * Builds the key and value maps for a date's server reports. Each function just fills a map from
 * its arguments and the app's state and returns it, so sending is left to the caller. Key spelling
 * varies, as in "NPCId" beside "conversationId", and has to stay exactly so because values are
 * found by key.
 */
#include "story/dating_common/DatePayloads.h"

#include <string>

#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/PlayerLook.h"
#include "shell/app/GameApp.h"
#include "story/conversation/ConversationState.h"
#include "story/conversation/StoryStateMaps.h"
#include "story/dating/BaseDatingController.h"
#include "story/dating_common/DateCouple.h"
#include "story/engine/StoryEngine.h"

using namespace engine;

ValueMap dateEnteredPayload(double time, const ConversationState& state, const DateCouple& couple,
                            int loadingDuration) {
    // The state may have no engine; "idToIndex" is then still present, built from an empty map.
    const StoryEngine* story = state.getEngine();
    // The place id travels as a string, while the conversation id beside it stays a number.
    ValueMap payload{{"timestamp", time},
                     {"conversationId", state.conversationId},
                     {"placeId", std::to_string(state.placeId)},
                     {"position", vec2ToValueVector(state.layerPosition)},
                     {"scale", state.layerScale},
                     {"PCOutfitId", couple.playerOutfitId},
                     {"PCHairstyleId", couple.playerHairstyleId},
                     {"NPCOutfitId", couple.npcOutfitId},
                     {"idToIndex", fillIdToIndexDict(story ? story->idToIndex : std::map<int, int>{})}};
    // A duration of 0 leaves the key out altogether; 1 is the first value that is sent.
    if (loadingDuration >= 1) payload["loadingDuration"] = loadingDuration;
    return payload;
}

ValueMap datePausedPayload(double time, int npcId, const ConversationState& state) {
    // The last entry asks the app about overlays at the moment of this call, so build the payload
    // when the pause happens and not later.
    return {{"timestamp", time},
            {"NPCId", npcId},
            {"conversationId", state.conversationId},
            {"conversationState", fillConversationStateDict(state)},
            {"androidAppNotInBackground", GameApp::get().isThirdPartyOrSystemOverlayShowing()}};
}

ValueMap dateChoicePayload(double time, const MadeChoice& choice, int conversationId, int npcId) {
    // "Type" carries choiceType and "Choice" carries answerType; the two are easily swapped.
    return {{"timestamp", time},
            {"NPCId", npcId},
            {"FixedPrice", choice.fixedPrice},
            {"CurrencyPrice", choice.currencyPrice},
            {"Type", choice.choiceType},
            {"conversationId", conversationId},
            {"Choice", choice.answerType},
            {"ChoiceId", choice.choiceId},
            {"Question", choice.question},
            {"Answer", choice.answer},
            {"Hint", choice.hint}};
}

ValueMap dateLookChosenPayload(double time, const ChosenLook& look, int conversationId, int npcId) {
    // The look type is sent as the enum's number, so reordering ChangeLookType would change what
    // the reports mean.
    return {{"timestamp", time},
            {"NPCId", npcId},
            {"lookType", static_cast<int>(look.type)},
            {"lookId", look.lookId},
            {"lovePoints", look.lovePoints},
            {"FixedPrice", look.fixedPrice},
            {"currentPrice", look.currentPrice},
            {"conversationId", conversationId}};
}

// Neither this payload nor the next has a timestamp, and both name the character under
// "characterId" rather than "NPCId".
ValueMap dateCharacterOutfitPayload(int conversationId, int characterId, int outfitId) {
    return {{"conversationId", conversationId}, {"characterId", characterId}, {"outfitId", outfitId}};
}

ValueMap dateCharacterLookPayload(int conversationId, int characterId, const PlayerLook* look) {
    ValueMap payload{{"conversationId", conversationId}, {"characterId", characterId}};
    // A look without skins still sends "skinIds", as an empty map; a null look leaves the key out.
    if (look) payload["skinIds"] = ValueMap(look->skins.begin(), look->skins.end());
    return payload;
}
