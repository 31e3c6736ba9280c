/*
 * Tests the AI characters' data classes without running the game: the state and its encoding, the
 * list of exchanges per character, the relay's form of an exchange, and the profile. The helpers
 * build an exchange, encode a state to JSON and decode it into a new one, so the save tests
 * compare what went through text. The state keeps matched and unmatched characters apart, and the
 * tests of moves follow one character's counters from one side to the other.
 */
#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
#include "Base/util/Encryption.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "tests/support/Matchers.h"

namespace {

using namespace engine;
using orvautils::encryption::base64Encode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

AICharactersInteraction exchange(std::string player, std::vector<std::string> answers) {
    AICharactersInteraction interaction;
    interaction.playerMessage = std::move(player);
    interaction.aiMessages = std::move(answers);
    return interaction;
}

std::string saved(const AICharactersState& state) {
    Encoder encoder;
    encoder.encodeData(state);
    return encoder.createString(false).value();
}

// Decodes into a new state, so what the caller checks has come through the JSON and not from the
// object that was saved.
AICharactersState loaded(std::string_view json) {
    AICharactersState state;
    Decoder decoder;
    decoder.loadFromString(json);
    state.initWithDecoder(decoder);
    return state;
}

TEST(AICharactersState, KeepsItsTextsInBase64OnDiskAndPlainInMemory) {
    AICharactersState before;
    AICharactersNPCState& mira = before.createNPCState(9001, 500);
    // An exchange may hold several answers. The last of them becomes lastAIMessage, which is the
    // text looked for in the JSON below.
    mira.interactionFinished(510, exchange("Hi", {"Hello!", "How is your day going?"}));
    mira.offeredChoices = {"Great, thanks", "Long. Ask me later"};
    mira.lastSentTriggerName = "firstDate";
    before.createNPCState(9002, 400);
    before.unmatchCharacter(9002, 600);
    // A negative count has to survive the round trip, so the field must be read back as a signed
    // number.
    before.remainingInteractionsCount = -2;
    before.partiallySavePlayerProfileFields({{"Hobby", "Climbing"}});

    const std::string json = saved(before);
    EXPECT_THAT(json, HasSubstr(R"("lastAIMessage":")" + base64Encode("How is your day going?") + '"'));
    EXPECT_THAT(json, HasSubstr(base64Encode("Long. Ask me later")));
    // An unset response type writes no key at all, and reads back as unset. An explicit null,
    // tried at the end of the test, means the same.
    EXPECT_THAT(json, Not(HasSubstr("textingResponseType")));

    AICharactersState after = loaded(json);
    const AICharactersNPCState* reloaded = after.getMatchedNPCState(9001);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->lastAIMessage, "How is your day going?");
    EXPECT_THAT(reloaded->offeredChoices, ElementsAre("Great, thanks", "Long. Ask me later"));
    EXPECT_EQ(reloaded->finishedInteractionsCount, 1);
    EXPECT_EQ(reloaded->lastSentTriggerName, "firstDate");
    // The save holds the number of exchanges but not the exchanges themselves. With 1 finished and
    // 0 loaded, 1 is missing, and that difference tells the chat that there is history to fetch.
    EXPECT_THAT(reloaded->loadedInteractions, IsEmpty());
    EXPECT_FALSE(reloaded->wereLatestInteractionsLoaded());
    EXPECT_EQ(reloaded->getMissingInteractionsCount(), 1);
    // The time is that of the unmatching, 600, which replaced the 400 given at creation.
    EXPECT_EQ(after.getUnmatchedNPCState(9002)->lastInteractionTimestamp, 600);
    EXPECT_EQ(after.getMatchedNPCState(9002), nullptr);
    EXPECT_EQ(after.remainingInteractionsCount, -2);
    EXPECT_EQ(*after.getPlayerProfileField("Hobby"), "Climbing");
    EXPECT_EQ(after.textingResponseType, std::nullopt);

    after.textingResponseType = AITextingResponseType::Typing;
    EXPECT_EQ(loaded(saved(after)).textingResponseType, AITextingResponseType::Typing);
    EXPECT_EQ(loaded(R"({"textingResponseType":null})").textingResponseType, std::nullopt);
}

TEST(AICharactersState, MovesACharacterBetweenMatchedAndUnmatched) {
    AICharactersState state;
    AICharactersNPCState& old = state.createNPCState(1, 100);
    // Seven exchanges, a reset and seven more leave a count of 7, not 14, and one reset on record.
    // The expectations below start from these two numbers.
    for (int i = 0; i < 7; ++i) old.interactionFinished(110 + i, exchange("", {"Hey"}));
    old.resetProgress(120);
    for (int i = 0; i < 7; ++i) old.interactionFinished(130 + i, exchange("", {"Hey"}));
    old.lastSentTriggerName = "lateNight";
    state.unmatchCharacter(1, 200);

    // Starting over forgets the chat and counts the reset.
    AICharactersState fresh = state;
    // fresh is a copy, so this rematch leaves state as it was, and the switch below can start from
    // the same unmatched character. The reset made above and this one add up to 2.
    fresh.rematchCharacterAndResetProgress(1, 300);
    const AICharactersNPCState& restarted = *fresh.getMatchedNPCState(1);
    EXPECT_EQ(restarted.finishedInteractionsCount, 0);
    EXPECT_EQ(restarted.storyResetCount, 2);
    EXPECT_EQ(restarted.lastAIMessage, "");
    EXPECT_EQ(restarted.lastSentTriggerName, "");
    EXPECT_EQ(restarted.lastInteractionTimestamp, 300);
    EXPECT_EQ(fresh.getUnmatchedNPCState(1), nullptr);

    // A switch brings a former match back with what it had, and starts a stranger afresh.
    state.createNPCState(2, 250);
    // The first id leaves and the second takes its place: 2 becomes unmatched, and 1 returns with
    // its 7 exchanges and its trigger, stamped with the time of the switch.
    state.switchCharacter(2, 1, 400);
    EXPECT_EQ(state.getMatchedNPCState(1)->finishedInteractionsCount, 7);
    EXPECT_EQ(state.getMatchedNPCState(1)->lastSentTriggerName, "lateNight");
    EXPECT_EQ(state.getMatchedNPCState(1)->lastInteractionTimestamp, 400);
    EXPECT_NE(state.getUnmatchedNPCState(2), nullptr);
    // Character 3 is in neither map, so the switch has to create its state, with no exchanges and
    // the time 500.
    state.switchCharacter(1, 3, 500);
    EXPECT_EQ(state.getMatchedNPCState(3)->lastInteractionTimestamp, 500);
    EXPECT_EQ(state.getMatchedNPCState(3)->finishedInteractionsCount, 0);

    // A character already in the target map keeps its state there; the one moved is dropped.
    state.createNPCState(2, 600);
    state.unmatchedNPCStates.emplace(2, AICharactersNPCState(2));
    // The 5 marks the matched entry, since the unmatched one has finished none. If the move
    // overwrote its target, the count would fall back to 0.
    state.getMatchedNPCState(2)->finishedInteractionsCount = 5;
    state.rematchCharacterAndKeepProgress(2, 700);
    EXPECT_EQ(state.getMatchedNPCState(2)->finishedInteractionsCount, 5);
    EXPECT_EQ(state.getUnmatchedNPCState(2), nullptr);
    // And a move of someone absent does nothing.
    state.unmatchCharacter(42, 800);
    EXPECT_EQ(state.getUnmatchedNPCState(42), nullptr);
}

TEST(AICharactersNPCState, LoadsOlderExchangesInFrontAndKnowsWhatIsMissing) {
    AICharactersNPCState state(7);
    EXPECT_TRUE(state.wereLatestInteractionsLoaded());
    // Three exchanges finished earlier and one finished here make 4. One is loaded by finishing it
    // and two come from the older batch, so 3 are loaded and 4 - 3 = 1 is still missing.
    state.finishedInteractionsCount = 3;
    state.interactionFinished(50, exchange("And you?", {}));
    // An exchange without answers leaves the last message empty; nothing is read from the empty
    // list.
    EXPECT_EQ(state.lastAIMessage, "");
    // The batch goes in front of what is loaded and keeps its own order, oldest first, so the
    // newest exchange stays at the back.
    state.olderInteractionsLoaded({exchange("", {"Hi there"}), exchange("Hi", {"What brings you here?"})});
    ASSERT_EQ(state.loadedInteractions.size(), 3u);
    EXPECT_EQ(state.loadedInteractions.front().aiMessages.front(), "Hi there");
    EXPECT_EQ(state.loadedInteractions.back().playerMessage, "And you?");
    EXPECT_EQ(state.getMissingInteractionsCount(), 1);
}

TEST(AICharactersInteraction, ComesFromTheRelayInBase64) {
    // The texts travel in base64 and the numbers as they are. emotionStrength is left out on
    // purpose to show that a missing number reads as 0.
    const ValueMap map{{"playerMessage", base64Encode("¿Qué tal? 😊")},
                       {"aiMessages", ValueVector{Value(base64Encode("Bien")), Value(base64Encode("¿Y tú?"))}},
                       {"emotionBehavior", 3}};
    const AICharactersInteraction interaction = AICharactersInteraction::interactionFromValueMap(map);
    EXPECT_EQ(interaction.playerMessage, "¿Qué tal? 😊");
    EXPECT_THAT(interaction.aiMessages, ElementsAre("Bien", "¿Y tú?"));
    EXPECT_EQ(interaction.emotionBehavior, 3);
    EXPECT_EQ(interaction.emotionStrength, 0);
    // Writing must encode the texts again. If it passed them on plain, the second reading would
    // decode text that was not encoded.
    EXPECT_EQ(AICharactersInteraction::interactionFromValueMap(interaction.interactionAsValueMap()).aiMessages,
              interaction.aiMessages);
    EXPECT_THAT(AICharactersInteraction::interactionFromValueMap({}).aiMessages, IsEmpty());
}

TEST(AICharactersProfile, ReadsItsGenderAndEquivalentNPC) {
    // Only the exact text "m" gives Male here; "male" gives Female. An equivalent NPC id of 0
    // stands for no story counterpart, and 1001 makes the character a legacy one.
    const AICharactersProfile male({{"profileId", 1}, {"gender", "m"}, {"equivalentNpcId", 0}});
    const AICharactersProfile other({{"profileId", 2}, {"gender", "male"}, {"equivalentNpcId", 1001}});
    EXPECT_EQ(male.getGender(), CharacterGender::Male);
    EXPECT_FALSE(male.isLegacy());
    EXPECT_EQ(other.getGender(), CharacterGender::Female);
    EXPECT_TRUE(other.isLegacy());
    EXPECT_TRUE(other.isReal());
}

}  // namespace
