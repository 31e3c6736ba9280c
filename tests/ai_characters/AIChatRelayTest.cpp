#include <algorithm>

#include "Base/scene/GameScene.h"
#include "Base/util/Encryption.h"
#include "tests/ai_characters/AIChatTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using AIChat = AIChatTest;

TEST_F(AIChat, TheFirstMatchTellsTheServerThenOpensTheRelayWithTheCharacterAndThePlayer) {
    start(aiPlayer());
    matchAndChat(kJuno);

    std::vector<RequestType> types;
    for (const host::Request& request : server.log()) {
        if (request.type == RequestType::AiCharacterMatched || request.type == RequestType::AiConversationStarted)
            types.push_back(request.type);
    }
    EXPECT_THAT(types, ElementsAre(RequestType::AiCharacterMatched, RequestType::AiConversationStarted));
    EXPECT_THAT(
        relay().received(Message::SessionInit),
        ElementsAre(AllOf(HasField("characterId", kJuno), HasField("username", server.username()),
                          HasField("inworldCharacterId", "lumiq-juno"), HasField("characterName", "Juno Avery"),
                          HasField("firstMessage", orvautils::encryption::base64Encode(profile(kJuno).firstMessage)))));
    EXPECT_TRUE(characters().isConnectedToInWorld());
}

TEST_F(AIChat, AMessageIsAnsweredInOrderAndCostsOneFromTheBudget) {
    start(aiPlayer());
    matchAndChat(kJuno);
    const int budget = aiState().remainingInteractionsCount;

    say("Hi");
    EXPECT_THAT(relay().received(Message::Text), ElementsAre(HasField("playerMessage", "SGk=")));
    ASSERT_THAT(relayHistory(kJuno), SizeIs(1));
    ASSERT_THAT(loaded(), SizeIs(1));
    EXPECT_EQ(loaded()[0].playerMessage, "Hi");
    EXPECT_EQ(loaded()[0].aiMessages, relayHistory(kJuno)[0].aiMessages);
    EXPECT_THAT(loaded()[0].aiMessages, SizeIs(2));
    EXPECT_EQ(aiState().remainingInteractionsCount, budget - 1);
    EXPECT_EQ(aiState().totalInteractionsCount, 1);
    EXPECT_EQ(characters().activeNPCState->lastAIMessage, loaded()[0].aiMessages.back());
}

}  // namespace
