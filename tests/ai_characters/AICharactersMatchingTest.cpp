#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "npcs/state/NPCState.h"
#include "tests/matching/MatchingTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty;

namespace {

/// Sam's AI version, who remembers Sam's story.
constexpr int kAISam = 88001;
/// A character who is only ever met as an AI.
constexpr int kJuno = 88002;

class AICharacters : public MatchingTest {
protected:
    /// A returning player, past the first batch, with the feature on.
    static SamplePlayer aiPlayer() {
        return returningPlayer().with([] {
            ValueMap& section = Parameters::get().parameterMaps["parameters"]["aiCharacters"].asValueMap();
            section["requirements"] = ValueMap{};
            MatchState::get().firstBatch = false;
            characters().importParameters();
        });
    }

    static AICharactersController& characters() { return AICharactersController::get(); }
    static AICharactersState& aiState() { return AICharactersState::get(); }
};

TEST_F(AICharacters, AStoryNPCsAIVersionWaitsUntilTheStoryIsDone) {
    start(aiPlayer().matchedWith("Sam"));
    ASSERT_TRUE(characters().enabled);
    const AICharactersProfile& sam = *GameProfile::get().getProfile(kAISam, tables::kAICharacters);
    EXPECT_FALSE(characters().canMatchCharacter(sam));
    EXPECT_TRUE(characters().hasMatchableCharacterVariant(/*legacy=*/true));
    EXPECT_TRUE(characters().canMatchCharacter(*GameProfile::get().getProfile(kJuno, tables::kAICharacters)));

    NPCState& story = *NPCState::get(kSam);
    while (story.anyConversationLeft()) story.finishConversation(QRSTime::currentTimeServer());
    EXPECT_TRUE(characters().canMatchCharacter(sam));
}

TEST_F(AICharacters, TheFirstMatchGivesTheFreeMessagesAndEveryChangeReachesTheServer) {
    start(aiPlayer());
    const int batch = UIGameState::get().batchNumber;

    characters().matchAndStartConversation(kAISam);
    EXPECT_EQ(aiState().remainingInteractionsCount, 20);
    EXPECT_TRUE(characters().canChatWithAnyAICharacter());
    characters().unmatchCharacter(kAISam);
    EXPECT_TRUE(characters().isCharacterUnmatched(kAISam));
    characters().matchAndResetProgress(kAISam);
    EXPECT_EQ(aiState().remainingInteractionsCount, 20);  // Only the very first match is free.
    EXPECT_EQ(aiState().getMatchedNPCState(kAISam)->storyResetCount, 1);

    EXPECT_THAT(sent(RequestType::AiCharacterMatched),
                ElementsAre(AllOf(HasField("aiCharacterId", kAISam), HasField("batchNumber", batch))));
    EXPECT_THAT(server.requests(RequestType::AiCharacterUnmatched), ElementsAre(HasField("aiCharacterId", kAISam)));
    EXPECT_THAT(server.requests(RequestType::AiCharacterRematchedWithReset),
                ElementsAre(HasField("aiCharacterId", kAISam)));

    restart();
    ASSERT_NE(aiState().getMatchedNPCState(kAISam), nullptr);
    EXPECT_EQ(aiState().getMatchedNPCState(kAISam)->storyResetCount, 1);
    EXPECT_EQ(aiState().remainingInteractionsCount, 20);
}

TEST_F(AICharacters, ALikeOfAnAICharacterCelebratesAndAFormerOneCanStartOver) {
    start(aiPlayer().with([] {
        aiState().createNPCState(kAISam, 100);
        aiState().unmatchCharacter(kAISam, 200);
    }));
    bool switchShown = false, matched = false;
    characters().tryToMatchCharacter(*GameProfile::get().getProfile(kAISam, tables::kAICharacters), switchShown,
                                     matched);
    player.until("It's a match!");
    player.wait(3);
    EXPECT_TRUE(matched);
    EXPECT_FALSE(switchShown);
    EXPECT_TRUE(player.sees("Keep chat"));
    screenshot("ai_its_a_match_again");

    player.tap("Start over");
    EXPECT_TRUE(characters().isCharacterMatched(kAISam));
    EXPECT_EQ(aiState().getMatchedNPCState(kAISam)->storyResetCount, 1);
    EXPECT_THAT(sent(RequestType::AiCharacterRematchedWithReset), ElementsAre(HasField("aiCharacterId", kAISam)));
}

TEST_F(AICharacters, ANewCharacterMatchesAtOnce) {
    start(aiPlayer());
    bool switchShown = false, matched = false;
    characters().tryToMatchCharacter(*GameProfile::get().getProfile(kJuno, tables::kAICharacters), switchShown,
                                     matched);
    player.until("She likes you too");
    player.wait(3);
    EXPECT_TRUE(player.sees("Juno Avery"));
    EXPECT_TRUE(player.sees("Chat now"));
    screenshot("ai_its_a_match");
}

TEST_F(AICharacters, StayOffWhileTheSampleParametersSaySo) {
    start(returningPlayer());
    EXPECT_FALSE(characters().enabled);
    EXPECT_FALSE(characters().shouldForceOpenAIMatchTab());
    std::set<int> ids;
    characters().addDLCIds(ids);
    EXPECT_THAT(ids, IsEmpty());
}

}  // namespace
