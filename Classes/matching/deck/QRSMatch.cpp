/*
 * Turns what happens in matching into requests for the server. Each public method packs its
 * arguments into a ValueMap and passes it with a request type to send, the one place that talks to
 * QRSManager. The class keeps no state, checks no argument and returns nothing to the caller, so
 * the order of requests is the order of the calls. Helpers build the parts that several requests
 * share: the swiped card, the list of new cards and the flags for refilled pools.
 */
#include "matching/deck/QRSMatch.h"

#include "Base/server/QRSManager.h"
#include "shell/state/SaveGameController.h"

using namespace engine;

namespace {

// Takes the map by value, so callers can move a finished one in without a copy.
void send(RequestType type, ValueMap data) {
    QRSManager::get().sendRequest(type, std::move(data));
}

// The three flags are written even when they are false, so a request that goes through here has
// all of them.
ValueMap withResets(ValueMap data, PoolResets resets) {
    data["areRealNPCsResetForQRS"] = resets.realNPCsReset;
    data["arePremiumNPCsResetForQRS"] = resets.premiumNPCsReset;
    data["areFakeNPCsResetForQRS"] = resets.fakeNPCsReset;
    return data;
}

// Shared by both swipe directions, so the card is described with the same keys for a pass and for
// a like.
ValueMap describeSwipe(double time, const SwipedCard& card) {
    return {{"timestamp", time},
            {"NPCId", card.npcId},
            {"cardFront", card.cardFront},
            {"mediaId", card.mediaId},
            {"batchNumber", card.batchNumber},
            {"isAICharacter", card.isAICharacter}};
}

// The packed text comes from the map, but hash and timestamp are looked up in the save under
// npcId. switchNPCs passes the new NPC, so the lookup is made under that one and not the previous
// one. Conversation ids become strings because they serve as keys.
ValueMap describeMovedHistories(int npcId, const std::map<int, std::string>& histories) {
    ValueMap described;
    for (const auto& [conversationId, packed] : histories) {
        const auto [hash, timestamp] = SaveGameController::get().getChatHistoryHash(npcId, conversationId);
        described[std::to_string(conversationId)] =
            ValueMap{{"hash", hash}, {"timestamp", timestamp}, {"conversation", packed}};
    }
    return described;
}

}  // namespace

void QRSMatch::swipeLeft(double time, const SwipedCard& card) {
    send(RequestType::NpcSwipedLeft, describeSwipe(time, card));
}

// Sends the data of a left swipe plus the outcome. newNPCId is sent even when it is 0, unlike the
// optional ids in switchNPCs and updateFTUECrushes.
void QRSMatch::swipeRight(double time, const SwipedCard& card, const LikeOutcome& outcome, MatchCardLocation location) {
    ValueMap data = describeSwipe(time, card);
    data["matchSuccessful"] = outcome.matchSuccessful;
    data["sendToJustMatched"] = outcome.sentToJustMatched;
    data["switchCounterpartShown"] = outcome.switchShown;
    // The location travels as its number, so reordering the enumerators would change what the
    // server receives.
    data["matchCardLocation"] = static_cast<int>(location);
    data["newNPCId"] = outcome.newNPCId;
    send(RequestType::NpcSwipedRight, std::move(data));
}

void QRSMatch::profileRead(int npcId) {
    send(RequestType::ProfileRead, {{"NPCId", npcId}});
}

// Keeps the order of the deck, top card first. An empty batch still produces the key, with an
// empty list.
void QRSMatch::addBatchToDict(const Batch& batch, ValueMap& data) {
    data["batch"] = ValueVector(batch.begin(), batch.end());
}

ValueMap QRSMatch::describeNewCards(const Batch& batch, double time, int fixedIndex, bool fixedActive,
                                    PoolResets resets) {
    ValueMap data{{"timestamp", time}, {"currentFixedBatchNPCIndex", fixedIndex}, {"fixedBatchActive", fixedActive}};
    addBatchToDict(batch, data);
    return withResets(std::move(data), resets);
}

// Sends the chosen genres and not the cards themselves, in contrast to the requests for later
// batches.
void QRSMatch::createFirstBatch(const std::vector<int>& chosenGenres) {
    send(RequestType::CreateFirstBatch, {{"chosenGenres", ValueVector(chosenGenres.begin(), chosenGenres.end())}});
}

void QRSMatch::addToBatch(const Batch& batch, double time, int fixedIndex, bool fixedActive, PoolResets resets) {
    send(RequestType::AddToBatch, describeNewCards(batch, time, fixedIndex, fixedActive, resets));
}

// Carries the same data as addToBatch; the request type alone tells a purchase from an ordinary
// batch.
void QRSMatch::NPCProfilesPurchased(const Batch& batch, double time, int fixedIndex, bool fixedActive,
                                    PoolResets resets) {
    send(RequestType::NpcProfilesPurchased, describeNewCards(batch, time, fixedIndex, fixedActive, resets));
}

// Sends the whole batch it is given, not the difference, and has neither a timestamp nor the fixed
// batch fields.
void QRSMatch::batchModified(const Batch& batch, PoolResets resets) {
    ValueMap data;
    addBatchToDict(batch, data);
    send(RequestType::BatchModified, withResets(std::move(data), resets));
}

// Has the reset flags because picking the NPC may have refilled a pool; addNPCToFront, which names
// an NPC in the same way, has none.
void QRSMatch::awardNPCProfile(int npcId, double time, PoolResets resets) {
    send(RequestType::AwardNpcProfile, withResets({{"NPCId", npcId}, {"timestamp", time}}, resets));
}

void QRSMatch::addNPCToFront(int npcId, double time) {
    send(RequestType::AddNpcToFront, {{"NPCId", npcId}, {"timestamp", time}});
}

// The type is copied into a string, so the request does not depend on the caller's buffer.
void QRSMatch::highlightedNPCShown(std::string_view type, double time, int shownNpcId, int replacementNpcId) {
    send(RequestType::HighlightedNpcShown, {{"highlightedType", std::string(type)},
                                            {"timestamp", time},
                                            {"shownNPCId", shownNpcId},
                                            {"replacementNPCId", replacementNpcId}});
}

// Only sends the request. There is no return value or callback here through which profiles could
// arrive.
void QRSMatch::getTrendingProfiles(double time) {
    send(RequestType::GetTrendingProfiles, {{"timestamp", time}});
}

void QRSMatch::crushPeriodFinished(double time) {
    send(RequestType::CrushPeriodFinished, {{"timestamp", time}});
}

void QRSMatch::updateFTUECrushes(std::optional<int> npcId, double time, int priorityIndex) {
    ValueMap data{{"timestamp", time}, {"priorityCrushIndex", priorityIndex}};
    // Without an NPC the key is left out altogether. The test is on the optional and not on its
    // value, so an id of 0 would be sent.
    if (npcId) data["NPCId"] = *npcId;
    send(RequestType::UpdateFtueCrushes, std::move(data));
}

void QRSMatch::regularCrushShown(int npcId, double time, int priorityIndex) {
    send(RequestType::RegularCrushShown,
         {{"NPCId", npcId}, {"timestamp", time}, {"priorityCrushIndex", priorityIndex}});
}

void QRSMatch::newCrushMatched(int npcId, double time, bool sentToJustMatched) {
    send(RequestType::NewCrushMatched,
         {{"NPCId", npcId}, {"timestamp", time}, {"sendToJustMatched", sentToJustMatched}});
}

void QRSMatch::NPCFirstActivation(int /*npcId*/, bool /*chatNow*/) {
    send(RequestType::NpcFirstActivation, {});
}

void QRSMatch::justMatchedNPCTimeout(int npcId, double time) {
    send(RequestType::JustMatchedNpcTimeout, {{"NPCId", npcId}, {"timestamp", time}});
}

// The time goes under a key of its own here, not under the usual "timestamp".
void QRSMatch::startAutomaticUnmatch(int npcId, double time) {
    send(RequestType::StartAutomaticUnmatch, {{"NPCId", npcId}, {"automaticUnmatchStartTimestamp", time}});
}

void QRSMatch::setAutoUnmatchWarningSeen(double time) {
    send(RequestType::SetAutoUnmatchWarningSeen, {{"timestamp", time}});
}

// Time comes before the id in this method, NPCRematched and NPCReset, but after it in
// justMatchedNPCTimeout and startAutomaticUnmatch. Since int and double convert into each other,
// swapped arguments may compile without an error.
void QRSMatch::NPCUnmatched(double time, int npcId, bool automatic) {
    send(RequestType::NpcUnmatched, {{"timestamp", time}, {"NPCId", npcId}, {"autoUnmatch", automatic}});
}

// "FixedPrice" starts with a capital, unlike the keys around it; the spelling is part of the
// request.
void QRSMatch::NPCRematched(double time, int npcId, bool keepChatHistory, int fixedPrice, int priceGems) {
    send(RequestType::NpcRematched, {{"timestamp", time},
                                     {"NPCId", npcId},
                                     {"keepChatHistory", keepChatHistory},
                                     {"FixedPrice", fixedPrice},
                                     {"priceGems", priceGems}});
}

void QRSMatch::NPCReset(double time, int npcId) {
    send(RequestType::NpcReset, {{"timestamp", time}, {"NPCId", npcId}});
}

void QRSMatch::setLastSeenCounterpart(int npcId, int counterpartId) {
    send(RequestType::SetLastSeenCounterpart, {{"NPCId", npcId}, {"counterpartId", counterpartId}});
}

// Two keys are optional: newNPCInBatch is sent for a positive id, and changedHistory when at least
// one conversation was moved. For a switch with an id of 0 and no histories, just the four fields
// of the initial map go out.
void QRSMatch::switchNPCs(int previousNpcId, int newNpcId, int newNPCInBatch,
                          const std::map<int, std::string>& movedHistories, std::string_view placement, double time) {
    ValueMap data{{"previousNpcId", previousNpcId},
                  {"newNpcId", newNpcId},
                  {"timestamp", time},
                  {"placement", std::string(placement)}};
    if (newNPCInBatch > 0) data["newNPCInBatch"] = newNPCInBatch;
    if (!movedHistories.empty()) data["changedHistory"] = describeMovedHistories(newNpcId, movedHistories);
    send(RequestType::SwitchNpcs, std::move(data));
}

// Unlike switchNPCs, this reports a match, so it carries the picture and batch number of the card
// and no histories.
void QRSMatch::counterpartMatched(int previousNpcId, int newNpcId, double time, bool sentToJustMatched,
                                  std::string_view mediaId, int batchNumber) {
    send(RequestType::CounterpartMatched, {{"previousNpcId", previousNpcId},
                                           {"newNpcId", newNpcId},
                                           {"timestamp", time},
                                           {"sendToJustMatched", sentToJustMatched},
                                           {"mediaId", std::string(mediaId)},
                                           {"batchNumber", batchNumber}});
}
