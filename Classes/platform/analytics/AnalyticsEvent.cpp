/*
 * Collects the parameters of one event and passes them to AnalyticsController::logEvent. The
 * adders return the event itself, so calls can be chained, and the larger ones are built from add
 * and its variants. They therefore share its rule that the first value for a key stays. Some look
 * up what they need: the main NPC's id in ContentController, and the player's id in the social
 * services.
 */
#include "platform/analytics/AnalyticsEvent.h"

#include "Base/content/GameProfile.h"
#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/social/AppleSignInController.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GoogleSignInController.h"
#include "shell/content/ContentController.h"

using namespace engine;

void AnalyticsEvent::send() {
    // The parameters are moved out, so send comes last and only once for an event.
    AnalyticsController::logEvent(name_, std::move(parameters_));
}

AnalyticsEvent& AnalyticsEvent::add(Text key, Value value) {
    // emplace leaves an existing key alone. A caller that wants its own value for a shared key
    // such as "Type" must add it before the shared parameters.
    parameters_.emplace(key, std::move(value));
    return *this;
}

// The value is built by the caller even when the condition is false, so its expression must be
// valid in both cases.
AnalyticsEvent& AnalyticsEvent::addIf(bool condition, Text key, Value value) {
    return condition ? add(key, std::move(value)) : *this;
}

AnalyticsEvent& AnalyticsEvent::addOptional(Text key, std::optional<int> value) {
    // Only a missing value is skipped; 0 is added.
    return value ? add(key, *value) : *this;
}

AnalyticsEvent& AnalyticsEvent::addDecimal(Text key, int value) {
    return add(key, std::to_string(value));
}

AnalyticsEvent& AnalyticsEvent::addJson(Text key, const ValueMap& value) {
    return add(key, orvautils::json::fromValueMap(value));
}

AnalyticsEvent& AnalyticsEvent::addNPCIdAndName(const NPCProfile* npc) {
    return npc ? addDecimal("npc_id", npc->profileId).add("Npc", npc->name) : *this;
}

AnalyticsEvent& AnalyticsEvent::addMainNPCId(const NPCProfile* npc) {
    if (!npc) return *this;
    const std::optional<int> mainId = ContentController::get().getMainNPCIdForNPC(npc->profileId);
    // An NPC without a main one counts as its own main NPC, so the key is present for every NPC
    // given.
    return addDecimal("main_npc_id", mainId.value_or(npc->profileId));
}

AnalyticsEvent& AnalyticsEvent::addNPCParameters(const NPCProfile* npc, bool withGender) {
    // The null check belongs here because getGenderString is called on the NPC; the two calls
    // below check for themselves.
    if (npc && withGender) add("Gender", npc->getGenderString());
    return addNPCIdAndName(npc).addMainNPCId(npc);
}

AnalyticsEvent& AnalyticsEvent::addConversationParameters(const NPCState* state) {
    if (!state) return *this;
    // The index counts from 0 but is reported from 1: the first conversation is sent as 1.
    return addDecimal("chapter_id", state->getConversationId()).add("chapter_index", state->getConversationIndex() + 1);
}

AnalyticsEvent& AnalyticsEvent::addInsufficientCurrencyParameters(int fixedPrice, int currencyPrice, Text category) {
    return add("FixedPrice", fixedPrice).add("CurrencyPrice", currencyPrice).add("Category", category);
}

AnalyticsEvent& AnalyticsEvent::addSocialIdParameter() {
    // The order decides when several accounts are signed in: Facebook, then Apple, then Google,
    // and only one id is added.
    if (FacebookCommunicator::isOpen()) return add("Id", hashedSocialId("Facebook"));
    if (AppleSignInController::isSignedIn()) return add("Id", hashedSocialId("Apple"));
    if (GoogleSignInController::isSignedIn()) return add("Id", hashedSocialId("Google"));
    return *this;
}

AnalyticsEvent& AnalyticsEvent::addPCCustomizedParameters(Text type, Text category, Text name) {
    return add("Type", type).add("Category", category).addNonEmptyStringToDict("Name", name);
}

const NPCProfile* AnalyticsEvent::findNPC(int npcId) {
    return GameProfile::get().getProfile(npcId, tables::kNPCs);
}

std::string AnalyticsEvent::hashedSocialId(Text provider) {
    if (provider == "Facebook") return FacebookCommunicator::hashedFacebookId();
    // Any provider other than "Facebook" and "Apple" ends up with the Google id. These two ids are
    // hashed here with SHA-1 and written as Base64.
    return orvautils::encryption::sha1Base64(provider == "Apple" ? AppleSignInController::getUserId()
                                                                 : GoogleSignInController::getUserId());
}
