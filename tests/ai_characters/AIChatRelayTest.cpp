/*
 * Plays whole chats between the game, the game server and a relay that the tests can delay,
 * silence or cut off. A chat starts with a request to the server; once that is accepted, the relay
 * receives a session init and then the messages. The relay keeps the exchanges while the client
 * saves just their count, so after a lost socket or a restart the client fetches what it lacks
 * before it sends anything again. The tests therefore compare three records: the relay's log of
 * received messages, its stored history, and the exchanges loaded in the client.
 */
#include <algorithm>

#include "Base/scene/GameScene.h"
#include "Base/util/Encryption.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "engine/core/Random.h"
#include "tests/ai_characters/AIChatTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using AIChat = AIChatTest;

TEST_F(AIChat, TheFirstMatchTellsTheServerThenOpensTheRelayWithTheCharacterAndThePlayer) {
    start(aiPlayer());
    matchAndChat(kJuno);

    // The two types are picked out of one log because their order matters. Asking the server for
    // one type at a time would lose which came first.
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
    // Read after the match, because the first match is what grants the free messages.
    const int budget = aiState().remainingInteractionsCount;

    say("Hi");
    // SGk= is "Hi" in base64: the relay gets the text encoded, while the loaded exchange further
    // down holds it plain.
    EXPECT_THAT(relay().received(Message::Text), ElementsAre(HasField("playerMessage", "SGk=")));
    ASSERT_THAT(relayHistory(kJuno), SizeIs(1));
    ASSERT_THAT(loaded(), SizeIs(1));
    EXPECT_EQ(loaded()[0].playerMessage, "Hi");
    // The answers are held against the relay's own history, so the test does not depend on the
    // wording of the sample lines.
    EXPECT_EQ(loaded()[0].aiMessages, relayHistory(kJuno)[0].aiMessages);
    EXPECT_THAT(loaded()[0].aiMessages, SizeIs(2));
    EXPECT_EQ(aiState().remainingInteractionsCount, budget - 1);
    EXPECT_EQ(aiState().totalInteractionsCount, 1);
    EXPECT_EQ(characters().activeNPCState->lastAIMessage, loaded()[0].aiMessages.back());
}

}  // namespace

namespace {

TEST_F(AIChat, AMessageThatTheRelayNeverGotIsSentAgainOnceAndAnsweredOnce) {
    start(aiPlayer());
    matchAndChat(kKai);
    // Clears what the opening of the chat logged, so the counts below cover this one message and
    // its repeat.
    relay().clearLog();
    // The socket goes down as the text arrives. The relay's log has it, but no exchange is stored
    // for it, so two texts are received in the end and one exchange exists.
    relay().dropOn(Message::Text);
    say("Hi");

    // Back on a new socket, the client asks for the exchange it missed; the relay has none, so the message goes again.
    EXPECT_THAT(relay().received(Message::Text),
                ElementsAre(HasField("playerMessage", "SGk="), HasField("playerMessage", "SGk=")));
    // With no exchange finished, the one in flight has index 0, and that one alone is asked for.
    // The empty reply is what allows the message to be sent again.
    EXPECT_THAT(relay().received(Message::PreviousInteractions),
                ElementsAre(AllOf(HasField("interactionIndex", 0), HasField("interactionCount", 1))));
    ASSERT_THAT(relayHistory(kKai), SizeIs(1));
    ASSERT_THAT(loaded(), SizeIs(1));
    EXPECT_EQ(loaded()[0].aiMessages, relayHistory(kKai)[0].aiMessages);
    EXPECT_EQ(aiState().totalInteractionsCount, 1);
}

TEST_F(AIChat, AnAnswerLostWithTheSocketIsFetchedFromTheRelayAndNotAskedForAgain) {
    start(aiPlayer());
    matchAndChat(kKai);
    say("Hi");
    // The delay of 3 is longer than the wait of 1, so the socket drops after the relay has the
    // message and before its answer is out. The delay is then removed, so that the fetch is not
    // held up too.
    relay().replyDelay = 3;
    characters().sendPlayerTextMessage("I have a cat");
    player.wait(1);
    server.dropRelaySockets();
    relay().replyDelay = 0;
    player.until([] { return loaded().size() == 2; }, "the missed exchange");
    // The extra 5 seconds give an unwanted repeat time to show up before the texts are counted.
    player.wait(5);

    EXPECT_THAT(relay().received(Message::Text), SizeIs(2));
    ASSERT_THAT(relayHistory(kKai), SizeIs(2));
    EXPECT_EQ(loaded()[1].playerMessage, "I have a cat");
    EXPECT_EQ(loaded()[1].aiMessages, relayHistory(kKai)[1].aiMessages);
    EXPECT_EQ(aiState().totalInteractionsCount, 2);
    EXPECT_FALSE(characters().isInteractionInProgress());
}

TEST_F(AIChat, ARelayOutOfReachWhileLoadingLeadsBackToTheMainMenuAfterFiveAttempts) {
    start(aiPlayer());
    server.refuseRelayConnections(true);
    characters().matchAndStartConversation(kJuno);
    // One attempt at once, then one every 5 s.
    player.wait(18);
    // By 18 s the attempts at 0, 5, 10 and 15 s have failed and the fifth is still to come at 20
    // s, so the loading must not have been given up yet.
    EXPECT_TRUE(characters().isLoading());
    player.until("Sorry");
    EXPECT_TRUE(player.sees("Couldn't connect to Ravadev Uved. Please try again!"));
    EXPECT_EQ(GameScene::get().getStoryState(), StoryState::MainMenu);
    // Leaving the chat also clears the active character, so code that runs after a failed loading
    // finds a null pointer here.
    EXPECT_EQ(characters().activeNPCState, nullptr);
    player.wait(1);
    screenshot("ai_chat_relay_out_of_reach");
    player.tap("OK");
    // The server was told of the start before the relay was tried, so it must hear of the stop
    // even though no message was exchanged.
    EXPECT_THAT(sent(RequestType::AiConversationStopped), ElementsAre(HasField("aiCharacterId", kJuno)));
}

TEST_F(AIChat, AStartThatTheServerRefusesLeavesTheLoadingAsALostRelayDoes) {
    // A status of 1 in the answer is the refusal. It is set up before the match, so the first
    // attempt to start the chat already meets it.
    server.answerWith(RequestType::AiConversationStarted, ResponseType::AiConversationStarted, {{"status", 1}});
    start(aiPlayer());
    characters().matchAndStartConversation(kJuno);
    player.until("Sorry");
    EXPECT_EQ(GameScene::get().getStoryState(), StoryState::MainMenu);
    // The relay is not contacted until the server has accepted the start, so a refusal leaves its
    // log empty.
    EXPECT_THAT(relay().receivedTypes(), IsEmpty());
}

TEST_F(AIChat, StartingOverDeletesTheRelaysChatAndKeepsTheBudget) {
    start(aiPlayer());
    matchAndChat(kJuno);
    say("Hi");
    // The chat is left and the character unmatched first, because starting over applies to a
    // former match. The budget is read after that, with the message already paid for, and the log
    // is cleared to cover the new chat alone.
    GameScene::get().exitConversationClicked();
    characters().unmatchCharacter(kJuno);
    const int budget = aiState().remainingInteractionsCount;
    relay().clearLog();

    characters().matchAndResetProgress(kJuno);
    untilChatting();
    EXPECT_THAT(sent(RequestType::AiCharacterUnmatched), ElementsAre(HasField("aiCharacterId", kJuno)));
    EXPECT_THAT(sent(RequestType::AiCharacterRematchedWithReset), ElementsAre(HasField("aiCharacterId", kJuno)));
    EXPECT_THAT(relay().received(Message::DeleteConversation),
                ElementsAre(AllOf(HasField("characterId", kJuno), HasField("username", server.username()))));
    // One init means that the deletion and the new chat share a single session opening. The
    // history must be empty on both sides, or old exchanges would come back into the new chat.
    EXPECT_THAT(relay().received(Message::SessionInit), SizeIs(1));
    EXPECT_THAT(relayHistory(kJuno), IsEmpty());
    EXPECT_THAT(loaded(), IsEmpty());
    EXPECT_EQ(aiState().remainingInteractionsCount, budget);
}

TEST_F(AIChat, TheHistoryComesBackOldestFirstAfterARestart) {
    start(aiPlayer());
    matchAndChat(kAISam);
    for (const char* line : {"Hi", "The usual, please", "I'd love to bake with you"}) say(line);
    GameScene::get().exitConversationClicked();
    EXPECT_THAT(sent(RequestType::AiConversationStopped), ElementsAre(HasField("aiCharacterId", kAISam)));

    // The restart empties the loaded exchanges and leaves the saved count of 3, so whatever is
    // loaded afterwards came from the relay.
    restart();
    relay().clearLog();
    characters().startConversation(kAISam);
    untilChatting();
    // There is one request, and it has no fields: without an index and a count it asks for the
    // latest exchanges.
    EXPECT_THAT(relay().received(Message::PreviousInteractions), ElementsAre(IsEmpty()));
    ASSERT_THAT(loaded(), SizeIs(3));
    EXPECT_EQ(loaded()[0].playerMessage, "Hi");
    EXPECT_EQ(loaded()[2].playerMessage, "I'd love to bake with you");
    EXPECT_EQ(loaded()[2].aiMessages, relayHistory(kAISam)[2].aiMessages);
    EXPECT_EQ(characters().activeNPCState->finishedInteractionsCount, 3);
}

TEST_F(AIChat, AFirstExchangeThatARunLeftUnfinishedComesFromTheRelayAfterARestart) {
    start(aiPlayer());
    matchAndChat(kJuno);
    // The relay stores the exchange, and its end goes down with the app.
    relay().holdAfterTexts(0);
    characters().sendPlayerTextMessage("Hi");
    // The wait looks at the relay's history, since the client does not see this exchange end.
    // Restarting sooner could leave nothing stored to find.
    player.until([this] { return relayHistory(kJuno).size() == 1; }, "the relay to store the exchange");
    restart();
    // The client has counted 0 exchanges while the relay holds 1. The saved count alone would
    // suggest an empty chat, so the client has to ask the relay even at 0.
    ASSERT_EQ(aiState().getMatchedNPCState(kJuno)->finishedInteractionsCount, 0);

    characters().startConversation(kJuno);
    untilChatting();
    ASSERT_THAT(loaded(), SizeIs(1));
    EXPECT_EQ(loaded()[0].playerMessage, "Hi");
    EXPECT_EQ(loaded()[0].aiMessages, relayHistory(kJuno)[0].aiMessages);
    EXPECT_EQ(characters().activeNPCState->finishedInteractionsCount, 1);
    // The log was not cleared, so the one text is the message sent before the restart.
    EXPECT_THAT(relay().received(Message::Text), SizeIs(1)) << "nothing is said twice";
}

TEST_F(AIChat, AProfileSavedWhileTheRelayIsDownReachesItOnceItIsBack) {
    start(aiPlayer());
    matchAndChat(kJuno);
    // New connections are refused before the open socket is dropped. The other way round, the
    // client could be back before the profile is saved.
    server.refuseRelayConnections(true);
    server.dropRelaySockets();
    player.wait(1);
    characters().onPlayerProfileFieldsSaved({{"Job", "Teacher"}}, "Robin", AITextingResponseType::Typing);
    // Nothing can have arrived yet, so the update has to be kept by the client until a socket is
    // open again.
    EXPECT_THAT(relay().received(Message::PlayerProfileUpdated), IsEmpty());

    server.refuseRelayConnections(false);
    player.until([this] { return !relay().received(Message::PlayerProfileUpdated).empty(); }, "the profile");
    const ValueMap update = relay().received(Message::PlayerProfileUpdated).back();
    // The name, the response type and the profile fields go out in one update; the 1 is how Typing
    // is written.
    EXPECT_THAT(update, AllOf(HasField("playerName", "Robin"), HasField("textingResponseType", 1)));
    EXPECT_THAT(valueMapForKey(update, "playerProfileFields"), HasField("Job", "Teacher"));
    // And a later session init says the same.
    EXPECT_THAT(relay().received(Message::SessionInit).back(), HasField("playerName", "Robin"));
    EXPECT_THAT(valueMapForKey(relay().received(Message::SessionInit).back(), "playerProfileFields"),
                HasField("Job", "Teacher"));
}

TEST_F(AIChat, OnlyTheLastOfTwoKeptDeletionsIsSentAndNoChatMeansNoSessionInit) {
    start(aiPlayer());
    // The two calls follow each other with no wait between them, so the first deletion has not
    // been sent when the second takes its place. One kept deletion is the limit.
    characters().getConnectionManager()->deleteConversation(kAISam);
    characters().getConnectionManager()->deleteConversation(kKai);
    player.wait(2);
    EXPECT_THAT(relay().received(Message::DeleteConversation), ElementsAre(HasField("characterId", kKai)));
    // A deletion needs a socket but no session. An init here would open a chat that the player did
    // not ask for.
    EXPECT_THAT(relay().received(Message::SessionInit), IsEmpty());
}

TEST_F(AIChat, AnIdleSocketIsPingedAndABusyOneIsNot) {
    start(aiPlayer());
    matchAndChat(kKai);
    // Six rounds with 8 seconds of quiet after each put at least 48 seconds on the socket, yet no
    // ping is due, because the messages in between restart the idle time. The 60 seconds of
    // silence that follow are long enough for one.
    for (int i = 0; i < 6; ++i) {
        say(i % 2 ? "Tell me about surfing" : "I have a cat");
        player.wait(8);
    }
    EXPECT_THAT(relay().received(Message::Ping), IsEmpty());
    player.wait(60);
    EXPECT_THAT(relay().received(Message::Ping), testing::Not(IsEmpty()));
    EXPECT_TRUE(characters().isConnectedToInWorld());
}

}  // namespace

namespace {

/// Ten exchanges in which the player always picks one of the offered answers.
std::vector<std::string> chatByChoices(host::Player& player, int pick) {
    std::vector<std::string> lines;
    for (int exchange = 0; exchange < 10; ++exchange) {
        AICharactersController& characters = AICharactersController::get();
        // The old offer is removed first; otherwise the wait below could be met by the choices of
        // the round before.
        characters.activeNPCState->offeredChoices.clear();
        characters.requestPlayerChoices();
        player.until([&] { return characters.getPlayerChoicesForActiveCharacter().size() >= 2; }, "the choices");
        // The index alternates: with pick 0 it runs 0, 1, 0, 1, and with pick 1 it starts at the
        // second choice. It can reach 1, which is why the wait asks for at least two choices.
        const std::string choice = characters.getPlayerChoicesForActiveCharacter()[(exchange + pick) % 2];
        // The prefix marks the player's lines, so that a caller can separate them from the
        // character's.
        lines.push_back("> " + choice);
        // The count is taken before sending, and its growth is the sign that the whole answer is
        // in. The newest exchange is then at the back of the loaded ones.
        const int finished = characters.activeNPCState->finishedInteractionsCount;
        characters.sendPlayerTextMessage(choice);
        player.until([&] { return characters.activeNPCState->finishedInteractionsCount > finished; }, "the answer");
        for (const std::string& text : characters.activeNPCState->loadedInteractions.back().aiMessages) {
            lines.push_back(text);
        }
    }
    return lines;
}

class AIChatWithEachCharacter : public AIChatTest, public testing::WithParamInterface<int> {};

TEST_P(AIChatWithEachCharacter, TenExchangesByChoicesAnswerAndAskWithoutRepeatingALine) {
    start(aiPlayer());
    matchAndChat(GetParam());
    const std::vector<std::string> chat = chatByChoices(player, 0);

    std::vector<std::string> said;
    std::ranges::copy_if(chat, std::back_inserter(said),
                         [](const std::string& line) { return !line.starts_with(">"); });
    EXPECT_THAT(said, SizeIs(20));  // A line and a question back, every time.
    // Sorting brings equal lines next to each other, so adjacent_find notices a repeat however
    // many exchanges lie between the two.
    std::ranges::sort(said);
    EXPECT_EQ(std::ranges::adjacent_find(said), said.end()) << "a line came twice";
}

INSTANTIATE_TEST_SUITE_P(Sample, AIChatWithEachCharacter, testing::Values(kAISam, kJuno, kKai));

}  // namespace

namespace {

TEST_F(AIChat, AnExchangeCutHalfwayIsStoredWholeAndOnlyItsNewTextsArePosted) {
    start(aiPlayer());
    matchAndChat(kJuno);
    // The counter is declared before the observer whose handler writes to it, so it is destroyed
    // after it.
    int posted = 0;
    ObserverEventHandler observer;
    observer.addObserver(kNotificationAITextingMessageReceived, [&posted] { ++posted; });
    // The relay sends one text and holds back the rest, which leaves the exchange half received
    // when the socket is dropped.
    relay().holdAfterTexts(1);
    characters().sendPlayerTextMessage("Hi");
    player.until([&posted] { return posted == 1; }, "the first text");
    server.dropRelaySockets();
    player.until([] { return loaded().size() == 1; }, "the rest of the exchange");

    // The first text was posted before the drop. The fetched exchange holds both texts but adds
    // just the second, so the total is 2 and not 3; posting it whole would show the first text
    // twice.
    EXPECT_EQ(posted, 2);
    ASSERT_THAT(relayHistory(kJuno), SizeIs(1));
    EXPECT_EQ(loaded()[0].aiMessages, relayHistory(kJuno)[0].aiMessages);
    EXPECT_THAT(relay().received(Message::Text), SizeIs(1));
}

// One row of the trigger table: how many exchanges are finished, which trigger went out last
// (empty for none), and which one should go out now.
struct TriggerCase {
    int finished;
    const char* lastSent;
    const char* expected;  ///< Null for none.
};

class AIChatTriggers : public AIChatTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(AIChatTriggers, OneIsSentAtMostAndNeverOneBeforeTheLastSent) {
    // The list runs from the highest threshold to the lowest, and the search takes the first one
    // reached. With 25 finished and none sent, A at 30 is out of reach and B at 20 is chosen; C,
    // though reached as well, is passed over.
    const ValueMap a{{"triggerName", "A"}, {"interactionThreshold", 30}};
    const ValueMap b{{"triggerName", "B"}, {"interactionThreshold", 20}};
    const ValueMap c{{"triggerName", "C"}, {"interactionThreshold", 10}};
    // Offered before the start, so that the game already has the triggers when the chat opens.
    offerParameters({{"newNPCTriggers", ValueVector{a, b, c}}});
    const TriggerCase trigger = GetParam();
    start(aiPlayer().with([trigger] {
        AICharactersNPCState& state = aiState().createNPCState(kKai, 100);
        state.finishedInteractionsCount = trigger.finished;
        // The last trigger sent closes off itself and those after it in the list. After B, 31
        // finished exchanges still allow A, but 25 allow nothing, because C comes after B.
        state.lastSentTriggerName = trigger.lastSent;
    }));
    characters().startConversation(kKai);
    // A fixed wait, because in the cases without a trigger there is no event to wait for.
    player.wait(5);
    if (trigger.expected) {
        EXPECT_THAT(relay().received(Message::Trigger), ElementsAre(HasField("triggerName", trigger.expected)));
        EXPECT_EQ(aiState().getMatchedNPCState(kKai)->lastSentTriggerName, trigger.expected);
    } else {
        EXPECT_THAT(relay().received(Message::Trigger), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, AIChatTriggers,
                         testing::Values(TriggerCase{25, "", "B"}, TriggerCase{31, "B", "A"},
                                         TriggerCase{40, "A", nullptr}, TriggerCase{25, "B", nullptr},
                                         TriggerCase{5, "", nullptr}));

TEST_F(AIChat, PickingAnAnswerTypeTellsTheRelayAndIsKept) {
    start(aiPlayer());
    matchAndChat(kJuno);
    characters().onPlayerProfileResponseTypeSaved(AITextingResponseType::Typing);
    player.wait(1);
    // The whole map is compared, so the update may carry nothing but the changed field. The name
    // and the profile fields must not be sent along.
    EXPECT_THAT(relay().received(Message::PlayerProfileUpdated), ElementsAre(ValueMap{{"textingResponseType", 1}}));
    EXPECT_EQ(aiState().textingResponseType, AITextingResponseType::Typing);
    restart();
    EXPECT_EQ(aiState().textingResponseType, AITextingResponseType::Typing);
}

}  // namespace

namespace {

TEST_F(AIChat, AHistoryRequestLostWithItsSocketIsAskedAgainOnTheNext) {
    start(aiPlayer());
    matchAndChat(kJuno);
    // One finished exchange gives the relay a history. The restart below then leaves the client
    // without it, so opening the chat has to ask.
    say("Hi");
    GameScene::get().exitConversationClicked();
    restart();
    relay().clearLog();

    // The relay receives the request and leaves it unanswered, which holds the client in its
    // loading state with one request open.
    relay().refuse(Message::PreviousInteractions);
    characters().startConversation(kJuno);
    player.wait(3);
    characters().getConnectionManager()->requestPreviousInteractions(std::nullopt, std::nullopt);
    EXPECT_THAT(relay().received(Message::PreviousInteractions), SizeIs(1));  // The second waits for the first.
    EXPECT_TRUE(characters().isLoading());

    // The relay is set to answer again before the socket is dropped; in the other order, the
    // request on the new socket could go unanswered too.
    relay().answerNormally(Message::PreviousInteractions);
    server.dropRelaySockets();
    untilChatting();
    // One request per socket makes 2. The extra call made while the first was open does not add a
    // third.
    EXPECT_THAT(relay().received(Message::PreviousInteractions), SizeIs(2));
    ASSERT_THAT(loaded(), SizeIs(1));
    EXPECT_EQ(loaded()[0].playerMessage, "Hi");
}

}  // namespace

namespace {

/// Both sockets at once. As in the `Overlaps` tests, the phone is driven frame by frame, with the workers and the
/// sockets left to run beside the main thread (run it under ThreadSanitizer: `scripts/test --threads AIChat`). The
/// relay's socket drops at random in the middle of exchanges, while the game server's socket carries the reports and
/// the requests of a chat that the player leaves and opens again; in every other exchange both drop at once.
class AIChatBesideTheGameServer : public AIChatTest {
protected:
    /// Frames of the lengths of a busy and of a slow phone.
    void frames(int count) {
        // One of the four lengths is drawn per frame, about 0.16 s on average, so 30 frames cover
        // some 5 seconds of game time.
        static constexpr double kLengths[] = {1.0 / 60, 1.0 / 60, 0.1, 0.5};
        for (int i = 0; i < count; ++i) {
            // The chance of a drop is 1 in 12 per frame, so a step's 30 frames see two or three on
            // average, at points the test does not choose.
            if (random_.between(1, kFramesBetweenDrops) == 1) server.dropRelaySockets();
            // The clock moves before the frame runs, so the frame already sees the time that has
            // passed.
            player.clock().advance(kLengths[random_.index(std::size(kLengths))]);
            phone.frame();
        }
    }

private:
    static constexpr int kFramesBetweenDrops = 12;
    // The fixed seed repeats the same drops and frame lengths in every run. The timing of the
    // threads can still differ.
    Random random_{5};
};

TEST_F(AIChatBesideTheGameServer, RelayDropsLoseNoExchangeAndNoReport) {
    constexpr int kFramesPerStep = 30;
    const std::string lines[] = {"Hi", "I have a cat", "Do you bake?", "Tell me about your day", "Good night"};
    start(aiPlayer());
    matchAndChat(kKai);
    for (std::size_t step = 0; step < std::size(lines); ++step) {
        const std::string& line = lines[step];
        // The count before the message is what the wait further down compares with. The answer may
        // arrive in the frames between, and the wait then ends at once.
        const int finished = characters().activeNPCState->finishedInteractionsCount;
        characters().sendPlayerTextMessage(line);
        frames(kFramesPerStep / 2);
        // Steps 1 and 3 lose the game server's socket too. Together with the first connection that
        // makes three queue joins, which is what the last check needs: more than 5 / 2 = 2 in
        // whole numbers.
        if (step % 2) server.dropSockets();
        frames(kFramesPerStep / 2);
        player.until([finished] { return characters().activeNPCState->finishedInteractionsCount > finished; },
                     "the answer to " + line);

        // Leaving and reopening the chat in every step sends a stop and a start report while the
        // relay's socket keeps dropping.
        GameScene::get().exitConversationClicked();
        frames(kFramesPerStep);
        characters().startConversation(kKai);
        frames(kFramesPerStep);
        untilChatting();
    }
    GameScene::get().exitConversationClicked();
    // Reports may still be waiting to go out after the last exit, so the counts are read after
    // this wait.
    player.wait(kUntilEventsAreSent);

    // Five lines must give exactly five stored exchanges, in the order they were sent: a lost
    // message would leave fewer, and one answered twice would leave more.
    ASSERT_THAT(relayHistory(kKai), SizeIs(std::size(lines)));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(relayHistory(kKai)[i].playerMessage, lines[i]);
    }
    EXPECT_EQ(aiState().totalInteractionsCount, static_cast<int>(std::size(lines)));
    // The first match starts one chat and the loop reopens it five times, which makes 6 starts.
    // The five exits in the loop and the one after it make 6 stops.
    EXPECT_THAT(server.requests(RequestType::AiConversationStarted), SizeIs(std::size(lines) + 1));
    EXPECT_THAT(server.requests(RequestType::AiConversationStopped), SizeIs(std::size(lines) + 1));
    // Both sockets did drop, and were opened again, beside each other.
    EXPECT_GT(relay().received(Message::SessionInit).size(), std::size(lines) + 1);
    // An established session's new socket begins by joining the queues again.
    EXPECT_GT(server.requests(RequestType::ConnectToQueues).size(), std::size(lines) / 2);
}

}  // namespace
