/*
 * Reports what happens in the dating show to the server: chapters entered, paused, finished,
 * unlocked or reset, choices and looks, and collected task rewards. Each public method packs its
 * arguments into a map of named fields and passes it to send, which hands it to QRSManager under a
 * request type. Most chapter requests start from chapterPayload and add their own fields. Nothing
 * is returned to the caller, and the story, choice and look objects passed in are only read. Where
 * a request carries a time, the caller supplies it, so an event can be stamped with the moment it
 * was due.
 */
#include "dating_show/QRSDatingShow.h"

#include <string>

#include "Base/server/QRSManager.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/PlayerLook.h"
#include "shell/app/GameApp.h"
#include "story/conversation/ConversationState.h"
#include "story/conversation/StoryStateMaps.h"
#include "story/dating/BaseDatingController.h"
#include "story/dating_common/DatePayloads.h"
#include "story/engine/StoryEngine.h"

using namespace engine;

namespace {

// The single way out for the requests here. The map is taken by value and moved on, so callers
// that built one can give it up without a copy.
void send(RequestType type, ValueMap data) {
    QRSManager::get().sendRequest(type, std::move(data));
}

/// The keys that open every request about a chapter.
ValueMap chapterPayload(double time, QRSDatingShow::Chapter chapter) {
    // conversationFinished writes the same three keys by hand and playerLookChanged leaves out the
    // timestamp, so a change to the keys here does not reach those two.
    return {{"timestamp", time}, {"datingShowId", chapter.showId}, {"conversationIndex", chapter.index}};
}

}  // namespace

void QRSDatingShow::featureStarted(double time, int showId) {
    send(RequestType::ShowFeatureStarted, {{"timestamp", time}, {"datingShowId", showId}});
}

void QRSDatingShow::conversationEntered(double time, Chapter chapter, const ConversationState& state,
                                        int loadingDuration) {
    // The conversation may have no engine. In that case an empty map is sent as idToIndex, so the
    // key is present either way.
    const StoryEngine* story = state.getEngine();
    ValueMap data = chapterPayload(time, chapter);
    data["conversationId"] = state.conversationId;
    // The place id goes out as text, while the conversation id next to it stays a number.
    data["placeId"] = std::to_string(state.placeId);
    data["position"] = vec2ToValueVector(state.layerPosition);
    data["scale"] = state.layerScale;
    // A duration below 1 is left out altogether, so a missing key stands for no measured loading
    // time, and zero is never sent.
    if (loadingDuration >= 1) data["loadingDuration"] = loadingDuration;
    data["idToIndex"] = fillIdToIndexDict(story ? story->idToIndex : std::map<int, int>{});
    send(RequestType::ShowConversationEntered, std::move(data));
}

// Carries the full conversation state, and identifies the chapter by conversation id without its
// index. The value under androidAppNotInBackground is whether a third-party or system overlay is
// showing.
void QRSDatingShow::conversationPaused(double time, int showId, const ConversationState& state) {
    send(RequestType::ShowConversationPaused,
         {{"timestamp", time},
          {"datingShowId", showId},
          {"conversationId", state.conversationId},
          {"conversationState", fillConversationStateDict(state)},
          {"androidAppNotInBackground", GameApp::get().isThirdPartyOrSystemOverlayShowing()}});
}

// The only chapter request here that sends both the index and the conversation id without any of
// the conversation's state.
void QRSDatingShow::conversationFinished(double time, Chapter chapter, int conversationId) {
    send(RequestType::ShowConversationFinished, {{"timestamp", time},
                                                 {"datingShowId", chapter.showId},
                                                 {"conversationId", conversationId},
                                                 {"conversationIndex", chapter.index}});
}

// Used for chapters opened by cooldown as well as for gems. The price field is always included, so
// the request type alone does not tell the two apart.
void QRSDatingShow::conversationUnlocked(double time, Chapter chapter, int gemsPrice) {
    ValueMap data = chapterPayload(time, chapter);
    data["gemsPrice"] = gemsPrice;
    send(RequestType::ShowConversationUnlocked, std::move(data));
}

// The replay fields are added as a pair or not at all. The controller fills them with
// "Conversation" or "Season" and the place the replay was started from; a reset without them is a
// plain one.
void QRSDatingShow::resetToConversationIndex(double time, Chapter chapter, std::optional<Replay> replay) {
    ValueMap data = chapterPayload(time, chapter);
    if (replay) {
        data["replayType"] = replay->type;
        data["placement"] = replay->placement;
    }
    send(RequestType::ShowResetToConversationIndex, std::move(data));
}

void QRSDatingShow::makeNote(double time, Chapter chapter, std::string_view key, std::string_view value) {
    ValueMap data = chapterPayload(time, chapter);
    data["key"] = key;
    data["value"] = value;
    send(RequestType::ShowNoteMade, std::move(data));
}

// The field names mix capital and small first letters, and map keys are case-sensitive, so they
// must be kept exactly. choiceType goes under Type, and answerType under Choice.
void QRSDatingShow::choiceMade(double time, Chapter chapter, const MadeChoice& choice) {
    ValueMap data = chapterPayload(time, chapter);
    data["FixedPrice"] = choice.fixedPrice;
    data["CurrencyPrice"] = choice.currencyPrice;
    data["Type"] = choice.choiceType;
    data["Choice"] = choice.answerType;
    data["ChoiceId"] = choice.choiceId;
    data["Question"] = choice.question;
    data["Answer"] = choice.answer;
    data["Hint"] = choice.hint;
    // The key is left out when the choice has no target character, so no placeholder id has to be
    // reserved for that case.
    if (choice.targetCharacter) data["loveInterestId"] = *choice.targetCharacter;
    data["pointsAmount"] = choice.lovePoints;
    data["emojiReactionLovePoints"] = choice.emojiPoints;
    send(RequestType::ShowChoiceMade, std::move(data));
}

// Takes the same MadeChoice as choiceMade but names its fields differently: the currency price is
// costGems here and CurrencyPrice there, and the id is choiceId instead of ChoiceId. The two
// cannot share one payload as they stand.
void QRSDatingShow::premiumChoicePurchased(double time, Chapter chapter, const MadeChoice& purchase, int choiceUid) {
    ValueMap data = chapterPayload(time, chapter);
    data["FixedPrice"] = purchase.fixedPrice;
    data["costGems"] = purchase.currencyPrice;
    data["choiceId"] = purchase.choiceId;
    data["choiceUid"] = choiceUid;
    if (purchase.targetCharacter) data["loveInterestId"] = *purchase.targetCharacter;
    send(RequestType::ShowPremiumChoicePurchased, std::move(data));
}

void QRSDatingShow::premiumLookPurchased(double time, Chapter chapter, bool forNPC, ChangeLookType type, int lookId,
                                         int gemsCost) {
    ValueMap data = chapterPayload(time, chapter);
    data["isNPC"] = forNPC;
    // The look type is sent as its enum number, here and in the two look requests below.
    // Reordering ChangeLookType would change the meaning of what is sent.
    data["lookType"] = static_cast<int>(type);
    data["lookId"] = lookId;
    data["gemsCost"] = gemsCost;
    send(RequestType::ShowPremiumLookPurchased, std::move(data));
}

// Sends both the fixed price and the current one, which may differ.
void QRSDatingShow::playerLookChosen(double time, Chapter chapter, const ChosenLook& look) {
    ValueMap data = chapterPayload(time, chapter);
    data["lookType"] = static_cast<int>(look.type);
    data["lookId"] = look.lookId;
    data["FixedPrice"] = look.fixedPrice;
    data["currentPrice"] = look.currentPrice;
    send(RequestType::ShowPlayerLookChosen, std::move(data));
}

// Takes no time from the caller and sends no timestamp, which is why it builds its own map instead
// of using chapterPayload.
void QRSDatingShow::playerLookChanged(Chapter chapter, ChangeLookType type, int lookId) {
    send(RequestType::ShowPlayerLookChanged, {{"datingShowId", chapter.showId},
                                              {"conversationIndex", chapter.index},
                                              {"lookType", static_cast<int>(type)},
                                              {"lookId", lookId}});
}

// The base fields come from a payload helper shared with other dates, and the show id is added on
// top. The chapter is given by conversation id, not by index.
void QRSDatingShow::characterOutfitChanged(int showId, int conversationId, int characterId, int outfitId) {
    ValueMap data = dateCharacterOutfitPayload(conversationId, characterId, outfitId);
    data["datingShowId"] = showId;
    send(RequestType::ShowCharacterOutfitChanged, std::move(data));
}

// look is a pointer and goes to the helper unchecked, so how a null look is written is settled
// there.
void QRSDatingShow::characterLookChanged(int showId, int conversationId, int characterId, const PlayerLook* look) {
    ValueMap data = dateCharacterLookPayload(conversationId, characterId, look);
    data["datingShowId"] = showId;
    send(RequestType::ShowCharacterLookChanged, std::move(data));
}

// Belongs to the show rather than to a chapter, so there is no conversation index. The controller
// sends it after marking the task as collected.
void QRSDatingShow::taskRewardCollected(double time, int showId, int taskId) {
    send(RequestType::ShowTaskRewardCollected, {{"timestamp", time}, {"datingShowId", showId}, {"taskId", taskId}});
}
