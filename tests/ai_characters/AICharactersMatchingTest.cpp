/*
 * Tests the rules for matching AI characters at the controller, with the popups, the saved state
 * and the requests to the server as evidence. The tests prepare a player, call the controller
 * directly and then read aiState and the server's record. They cover who may be matched, what a
 * first match and a restart from zero give, and which players have the feature at all.
 */
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "tests/ai_characters/AICharactersTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty;

namespace {

using AICharacters = AICharactersTest;

TEST_F(AICharacters, AStoryNPCsAIVersionWaitsUntilTheStoryIsDone) {
    start(aiPlayer().matchedWith("Sam"));
    ASSERT_TRUE(characters().enabled);
    const AICharactersProfile& sam = profile(kAISam);
    EXPECT_FALSE(characters().canMatchCharacter(sam));
    // This query answers true even while Sam's own check answers false, so it cannot replace
    // canMatchCharacter for a particular character.
    EXPECT_TRUE(characters().hasMatchableCharacterVariant(/*legacy=*/true));
    EXPECT_TRUE(characters().canMatchCharacter(profile(kJuno)));

    // One call finishes one conversation, so the loop runs until none is left; only then does the
    // AI version open.
    NPCState& story = *NPCState::get(kSam);
    while (story.anyConversationLeft()) story.finishConversation(QRSTime::currentTimeServer());
    EXPECT_TRUE(characters().canMatchCharacter(sam));
}

TEST_F(AICharacters, TheFirstMatchGivesTheFreeMessagesAndEveryChangeReachesTheServer) {
    start(aiPlayer());
    // Read before the match, so that the report is held against the batch the match was made in.
    const int batch = UIGameState::get().batchNumber;

    characters().matchAndStartConversation(kAISam);
    EXPECT_EQ(aiState().remainingInteractionsCount, 20);
    EXPECT_TRUE(characters().canChatWithAnyAICharacter());
    characters().unmatchCharacter(kAISam);
    EXPECT_TRUE(characters().isCharacterUnmatched(kAISam));
    // Starting over goes through a different call and counts a reset, but must not refill the
    // budget.
    characters().matchAndResetProgress(kAISam);
    EXPECT_EQ(aiState().remainingInteractionsCount, 20);  // Only the very first match is free.
    EXPECT_EQ(aiState().getMatchedNPCState(kAISam)->storyResetCount, 1);

    EXPECT_THAT(sent(RequestType::AiCharacterMatched),
                ElementsAre(AllOf(HasField("aiCharacterId", kAISam), HasField("batchNumber", batch))));
    EXPECT_THAT(server.requests(RequestType::AiCharacterUnmatched), ElementsAre(HasField("aiCharacterId", kAISam)));
    EXPECT_THAT(server.requests(RequestType::AiCharacterRematchedWithReset),
                ElementsAre(HasField("aiCharacterId", kAISam)));

    // The restart drops what was only in memory, so the checks after it read the saved state. The
    // state is looked up afresh for the same reason.
    restart();
    ASSERT_NE(aiState().getMatchedNPCState(kAISam), nullptr);
    EXPECT_EQ(aiState().getMatchedNPCState(kAISam)->storyResetCount, 1);
    EXPECT_EQ(aiState().remainingInteractionsCount, 20);
}

TEST_F(AICharacters, ALikeOfAnAICharacterCelebratesAndAFormerOneCanStartOver) {
    // Matched at 100 and unmatched at 200, the character enters the test as a former match. That
    // history is why the celebration offers to keep the chat or start over.
    start(aiPlayer().with([] {
        aiState().createNPCState(kAISam, 100);
        aiState().unmatchCharacter(kAISam, 200);
    }));
    // The call reports through both flags, which it takes by reference. They start as false so
    // that a true can only come from the call.
    bool switchShown = false, matched = false;
    characters().tryToMatchCharacter(profile(kAISam), switchShown, matched);
    player.until("It's a match!");
    player.wait(3);
    EXPECT_TRUE(matched);
    EXPECT_FALSE(switchShown);
    EXPECT_TRUE(player.sees("Keep chat"));
    screenshot("ai_its_a_match_again");

    // This choice takes the reset path: the count goes from 0 to 1, and the server receives the
    // rematch with reset instead of a plain match.
    player.tap("Start over");
    EXPECT_TRUE(characters().isCharacterMatched(kAISam));
    EXPECT_EQ(aiState().getMatchedNPCState(kAISam)->storyResetCount, 1);
    EXPECT_THAT(sent(RequestType::AiCharacterRematchedWithReset), ElementsAre(HasField("aiCharacterId", kAISam)));
}

TEST_F(AICharacters, ANewCharacterMatchesAtOnce) {
    start(aiPlayer());
    bool switchShown = false, matched = false;
    characters().tryToMatchCharacter(profile(kJuno), switchShown, matched);
    player.until("She likes you too");
    player.wait(3);
    EXPECT_TRUE(player.sees("Juno Avery"));
    EXPECT_TRUE(player.sees("Chat now"));
    screenshot("ai_its_a_match");
}

// The sample opens them to a player of five chapters, two days and three sessions, and to no one newer.
TEST_F(AICharacters, StayOffUntilThePlayerIsARegular) {
    // Five chapters are read and the first batch is over, yet the feature stays off, so these two
    // conditions are not enough by themselves.
    start(returningPlayer().with([] {
        ActiveConversationsState::get().chaptersRead = 5;
        MatchState::get().firstBatch = false;
    }));
    EXPECT_FALSE(characters().enabled);
    EXPECT_FALSE(characters().shouldForceOpenAIMatchTab());
}

TEST_F(AICharacters, OpenToARegular) {
    start(host::regularPlayer());
    EXPECT_TRUE(characters().enabled);
    // The controller adds its ids to a set that the caller owns, so other sources can fill the
    // same set.
    std::set<int> ids;
    characters().addDLCIds(ids);
    EXPECT_TRUE(ids.contains(kJuno));
}

}  // namespace
