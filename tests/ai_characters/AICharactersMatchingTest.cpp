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
    EXPECT_FALSE(characters().hasMatchableCharacterVariant(/*legacy=*/false));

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

TEST_F(AICharacters, StayOffWhileTheSampleParametersSaySo) {
    start(returningPlayer());
    EXPECT_FALSE(characters().enabled);
    EXPECT_FALSE(characters().shouldForceOpenAIMatchTab());
    std::set<int> ids;
    characters().addDLCIds(ids);
    EXPECT_THAT(ids, IsEmpty());
}

}  // namespace
