/*
 * Turns each thing that happens in a dating experience into one request for the server. The
 * methods fill a ValueMap, either in place or through the payload builders that other dates can
 * share, and pass it to the local send, the one place that reaches QRSManager. The class keeps no
 * state and does not touch DatingExperienceState beyond reading it in conversationEntered, so
 * callers update the local progress themselves. Events go out in the order of the calls.
 */
#include "dating_experiences/control/QRSDatingExperiences.h"

#include "Base/server/QRSManager.h"
#include "avatar/looks/ChangeLookType.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "story/dating_common/DateCouple.h"
#include "story/dating_common/DatePayloads.h"

using namespace engine;

namespace {

// Takes the map by value so that callers can either move a finished payload in or write the
// entries as a braced list in the call.
void send(RequestType type, ValueMap data) {
    QRSManager::get().sendRequest(type, std::move(data));
}

}  // namespace

// Chapters

void QRSDatingExperiences::conversationEntered(double time, const ConversationState& conversation,
                                               const DatingExperienceState& state, int loadingDuration) {
    // The ids come from the current playthrough. DatingExperienceState::reset sets all four to 0,
    // so after a restart the new choices must be in place before this is called. A hairstyle
    // choice of 0 was already replaced by the player's own in setChoices.
    const DateCouple couple{.npcId = state.chosenNPCId,
                            .npcOutfitId = state.chosenNPCOutfitId,
                            .playerOutfitId = state.chosenPCOutfitId,
                            .playerHairstyleId = state.chosenPCHairstyleId};
    ValueMap data = dateEnteredPayload(time, conversation, couple, loadingDuration);
    // These two are set after the builder has run, so they replace whatever it may have put under
    // the same keys.
    data["datingExperienceId"] = state.datingExperienceId;
    data["NPCId"] = state.chosenNPCId;
    send(RequestType::ExperienceConversationEntered, std::move(data));
}

// The experience id has to be passed in, since a ConversationState is all the builder gets and the
// id is added to its result.
void QRSDatingExperiences::conversationPaused(double time, int npcId, const ConversationState& conversation,
                                              int experienceId) {
    ValueMap data = datePausedPayload(time, npcId, conversation);
    data["datingExperienceId"] = experienceId;
    send(RequestType::ExperienceConversationPaused, std::move(data));
}

// Takes bare ids instead of the states. Once removeActiveConversationState has run,
// getActiveConversationId gives -1, so the caller must have read the conversation id before that.
void QRSDatingExperiences::conversationFinished(double time, int npcId, int conversationId, int experienceId) {
    send(RequestType::ExperienceConversationFinished, {{"timestamp", time},
                                                       {"NPCId", npcId},
                                                       {"conversationId", conversationId},
                                                       {"datingExperienceId", experienceId}});
}

// Names neither the chapter nor a time. The local counterpart is
// ActiveDatingExperienceStates::resetConversationStateForExperience, which this does not call.
void QRSDatingExperiences::resetConversation(int experienceId) {
    send(RequestType::ExperienceConversationReset, {{"datingExperienceId", experienceId}});
}

// Names the chapter by its index, counted from 0, and not by conversation id as
// conversationFinished does: the third chapter is 2.
void QRSDatingExperiences::conversationUnlocked(double time, int experienceId, int conversationIndex, int gemsPrice) {
    send(RequestType::ExperienceConversationUnlocked, {{"timestamp", time},
                                                       {"datingExperienceId", experienceId},
                                                       {"conversationIndex", conversationIndex},
                                                       {"gemsPrice", gemsPrice}});
}

// The experience

void QRSDatingExperiences::npcChosen(double time, int experienceId, int npcId) {
    // The key here is "npcId" in lower case, while the other events built in this class use
    // "NPCId".
    send(RequestType::ExperienceNpcChosen,
         {{"timestamp", time}, {"datingExperienceId", experienceId}, {"npcId", npcId}});
}

// Sends only which experience was restarted, not what was cleared. DatingExperienceState::reset
// does the local part and has to be called separately.
void QRSDatingExperiences::resetDatingExperience(double time, int experienceId) {
    send(RequestType::ExperienceReset, {{"timestamp", time}, {"datingExperienceId", experienceId}});
}

// Sends on every call, repeats included. Callers can tell a new milestone by the result of
// DatingExperienceState::addToAccomplishedMilestones.
void QRSDatingExperiences::milestoneAccomplished(double time, int experienceId, std::string_view milestone) {
    send(RequestType::ExperienceMilestoneAccomplished,
         {{"timestamp", time}, {"datingExperienceId", experienceId}, {"milestoneTrigger", milestone}});
}

// Neither reads nor sets rewardCollected, so guarding against a second collection is up to the
// caller.
void QRSDatingExperiences::allPostcardsRewardCollected(double time, int experienceId, int gems,
                                                       std::string_view placement) {
    send(RequestType::ExperienceAllPostcardsRewardCollected,
         {{"timestamp", time}, {"datingExperienceId", experienceId}, {"rewardAmount", gems}, {"placement", placement}});
}

// What the story does

void QRSDatingExperiences::makeNote(int experienceId, std::string_view key, std::string_view value) {
    send(RequestType::ExperienceNoteMade, {{"datingExperienceId", experienceId}, {"key", key}, {"value", value}});
}

// The builder covers what a choice has in any date, namely the choice, the conversation and the
// NPC; the experience id is what sets this event apart.
void QRSDatingExperiences::choiceMade(double time, const MadeChoice& choice, int experienceId, int conversationId,
                                      int npcId) {
    ValueMap data = dateChoicePayload(time, choice, conversationId, npcId);
    data["datingExperienceId"] = experienceId;
    send(RequestType::ExperienceChoiceMade, std::move(data));
}

// The experience goes under "experienceId" here and in premiumLookPurchased, but under
// "datingExperienceId" in the other events. Both prices are sent as given, with no check of one
// against the other.
void QRSDatingExperiences::premiumChoicePurchased(double time, int experienceId, int fixedPrice, int costGems,
                                                  std::string_view choiceId, int choiceUid, int npcId) {
    send(RequestType::ExperiencePremiumChoicePurchased, {{"timestamp", time},
                                                         {"experienceId", experienceId},
                                                         {"NPCId", npcId},
                                                         {"FixedPrice", fixedPrice},
                                                         {"costGems", costGems},
                                                         {"choiceId", choiceId},
                                                         {"choiceUid", choiceUid}});
}

// Looks

void QRSDatingExperiences::playerLookChosen(double time, const ChosenLook& look, int experienceId, int conversationId,
                                            int npcId) {
    // The look, the conversation and the NPC go in through the builder, as for choiceMade, and the
    // experience id is added to its result.
    ValueMap data = dateLookChosenPayload(time, look, conversationId, npcId);
    data["datingExperienceId"] = experienceId;
    send(RequestType::ExperiencePlayerLookChosen, std::move(data));
}

// Unlike playerLookChosen, this sends no time, conversation or NPC, just the kind of look and its
// id.
void QRSDatingExperiences::playerLookChanged(int experienceId, ChangeLookType type, int lookId) {
    send(RequestType::ExperiencePlayerLookChanged,
         {{"datingExperienceId", experienceId}, {"lookType", type}, {"lookId", lookId}});
}

// The NPC's id is sent even when the look is for the player, so "isNPC" alone tells whose look was
// bought.
void QRSDatingExperiences::premiumLookPurchased(double time, int experienceId, bool forNPC, ChangeLookType type,
                                                int lookId, int gemsCost, int npcId) {
    send(RequestType::ExperiencePremiumLookPurchased, {{"timestamp", time},
                                                       {"experienceId", experienceId},
                                                       {"NPCId", npcId},
                                                       {"isNPC", forNPC},
                                                       {"lookType", type},
                                                       {"lookId", lookId},
                                                       {"gemsCost", gemsCost}});
}

// Names the character by its own id, which need not be that of the chosen NPC.
void QRSDatingExperiences::characterOutfitChanged(int experienceId, int conversationId, int characterId, int outfitId) {
    ValueMap data = dateCharacterOutfitPayload(conversationId, characterId, outfitId);
    data["datingExperienceId"] = experienceId;
    send(RequestType::ExperienceCharacterOutfitChanged, std::move(data));
}

void QRSDatingExperiences::characterLookChanged(int experienceId, int conversationId, int characterId,
                                                const PlayerLook* look) {
    // A null look is passed on as it is, for the builder to handle. The experience id is added
    // afterwards and so is sent in both cases.
    ValueMap data = dateCharacterLookPayload(conversationId, characterId, look);
    data["datingExperienceId"] = experienceId;
    send(RequestType::ExperienceCharacterLookChanged, std::move(data));
}
