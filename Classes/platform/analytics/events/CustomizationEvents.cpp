/*
 * Reports what the player picks during the first-time setup and, later, when customizing dates and
 * experiences. The first-time steps start from one helper that marks a PcCustomized event with
 * "FTUE" and the step, and each adds its own answer before sending. The later events receive many
 * possible subjects at once and report the first one that is set, with 0 or an empty string
 * meaning "not this one". Events are built locally and sent as the last step, so nothing is kept
 * between calls.
 */
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "avatar/looks/PlayerLook.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"

using namespace engine;

namespace {

// Returns the event unsent: the caller adds its answer and has to finish with send(). Steps whose
// answer is an id leave the name empty.
AnalyticsEvent firstTimeChoice(std::string_view step, std::string_view name = {}) {
    return AnalyticsEvent("PcCustomized").addPCCustomizedParameters("FTUE", step, name);
}

// The first nonzero id wins, in the order player outfit, player hair, NPC outfit: (0, 12, 7) gives
// 12. With all three at 0 the result is 0.
int chosenItem(int playerOutfitId, int playerHairId, int npcOutfitId) {
    if (playerOutfitId != 0) return playerOutfitId;
    return playerHairId != 0 ? playerHairId : npcOutfitId;
}

}  // namespace

void AnalyticsController::ftueNameChosen(Text name) {
    firstTimeChoice("Name", name).send();
}

// Face, body and hair are read from the look, while outfit and background come from the arguments.
// Prices and origin are constants here, not looked up.
void AnalyticsController::ftueLookChosen(const PlayerLook& look, int outfitId, int backgroundId, bool predefined) {
    const ValueMap choices{
        {"Face", look.getSkinId("head")},
        {"Body", look.getSkinId("body")},
        {"Outfit", ValueMap{{"Id", outfitId}, {"Price", 0}, {"Origin", "Free"}}},
        {"Hair", ValueMap{{"Id", look.getSkinId("hair")}, {"Price", 0}}},
        {"Background", backgroundId},
    };
    firstTimeChoice("Look", predefined ? "Predefined" : "Edited").addJson("Id", choices).send();
}

void AnalyticsController::ftueZodiacChosen(int zodiacId) {
    firstTimeChoice("Zodiac").add("Id", zodiacId).send();
}

// Takes positions in the "genres" parameter list, not genre ids, and translates them before
// sending.
void AnalyticsController::ftueGenresChosen(const std::vector<int>& genreIndexes) {
    const ValueVector& genres = valueVectorForKey(Parameters::get().getParameters(), "genres");
    ValueVector ids;
    for (const int index : genreIndexes) {
        // Positions outside the list are skipped, so fewer ids than choices may be sent: with 5
        // genres, 4 is kept and 5 is dropped. The signed size keeps the comparison with an int
        // correct.
        if (index >= 0 && index < std::ssize(genres)) ids.emplace_back(intForKey(genres[index].asValueMap(), "id"));
    }
    firstTimeChoice("StoryGenre").add("Id", ids).send();
}

void AnalyticsController::ftueNpcTraitsChosen(const std::vector<int>& traitIds) {
    firstTimeChoice("NpcTraits").add("Id", toValueVector(traitIds)).send();
}

void AnalyticsController::onboardingSplashShown() {
    AnalyticsEvent("onboarding_splash_shown").send();
}

void AnalyticsController::customizationLoadingShown() {
    AnalyticsEvent("customization_loading_shown").send();
}

// The branches are exclusive and their order is the priority: NPC, scenario, mood, then items.
// With npcId 4 and scenarioId 9 only the NPC is reported.
void AnalyticsController::dateCustomized(Text category, int number, int npcId, int scenarioId, Text moodName,
                                         bool moodIsFavourite, int playerOutfitId, int playerHairId, int npcOutfitId,
                                         bool fromChat) {
    AnalyticsEvent event("DateCustomized");
    event.add("Category", category).add("Number", number);
    if (npcId != 0) {
        event.addNPCWithoutGender(AnalyticsEvent::findNPC(npcId)).add("Placement", fromChat ? "Chat" : "CustomDate");
        // Without a state for this NPC both progress values are left out. The conversation index
        // counts from 0 and is sent from 1, so index 0 becomes 1.
        if (const NPCState* state = NPCState::get(npcId)) {
            event.addDecimal("Points", state->getIntimacyLevelIndex())
                .addDecimal("ConversationNumber", state->getConversationIndex() + 1);
        }
    } else if (scenarioId != 0) {
        event.addDecimal("Id", scenarioId);
        // The scenario id has already been added, so an unknown profile costs only the
        // conversation.
        if (const CustomDateProfile* date = GameProfile::get().getProfile(scenarioId, tables::kCustomDates)) {
            event.addDecimal("Conversation", date->conversationId);
        }
    } else if (!moodName.empty()) {
        event.add("Name", moodName).add("Points", moodIsFavourite ? "1" : "0");
    } else {
        event.addDecimal("Id", chosenItem(playerOutfitId, playerHairId, npcOutfitId));
    }
    event.send();
}

void AnalyticsController::datingExperienceCustomized(Text category, Text name, int number, int npcId,
                                                     int playerOutfitId, int playerHairId, int npcOutfitId) {
    AnalyticsEvent event("ExperienceCustomized");
    event.add("Category", category).add("Name", name).add("Number", number);
    if (npcId != 0) {
        event.addNPCWithoutGender(AnalyticsEvent::findNPC(npcId));
    } else {
        event.addDecimal("Id", chosenItem(playerOutfitId, playerHairId, npcOutfitId));
    }
    event.send();
}

// Ids below 1 mean all conversations: 0 is sent as "All", 3 as "3". Both cases are strings, which
// keeps the type of the key the same.
void AnalyticsController::customDateUnlocked(Text type, int conversationId) {
    AnalyticsEvent("CustomDateUnlocked")
        .add("Type", type)
        .add("Conversation", conversationId < 1 ? "All" : std::to_string(conversationId))
        .send();
}

void AnalyticsController::experiencePostcardViewed(Text name, int id) {
    AnalyticsEvent("ExperiencePostcardViewed").add("Name", name).add("Id", id).send();
}
