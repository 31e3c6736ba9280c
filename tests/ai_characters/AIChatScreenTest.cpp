/*
 * Plays the chat with an AI character through taps, typing and drags, then checks three sides of
 * it: what the screen shows, what the relay received and what the player's state keeps. A test
 * starts from a prepared save, opens the chat, acts, and waits until the exchange is over and its
 * bubbles are in before it looks. To hold the chat in a passing state, such as loading,
 * reconnecting or buying, a test first tells the relay, the server or the store to refuse, drop or
 * stay silent, and later lets it go on. Two further fixtures run the same helpers on other phone
 * sizes.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "Base/util/Encryption.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Image.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/TextInput.h"
#include "host/driver/Screen.h"
#include "host/java/classes/InappPurchaseManager.h"
#include "shell/state/PlayerState.h"
#include "tests/ai_characters/AIChatSamples.h"
#include "tests/ai_characters/AIChatTest.h"
#include "tests/support/LabelFaults.h"
#include "tests/texting/ThreadSight.h"
#include "texting/bubbles/TextingPlayerBubble.h"

using namespace engine;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

/// The chat with an AI character as the player sees it.
class AIChatScreen : public AIChatTest {
protected:
    using AIChatTest::AIChatTest;

    /// A returning player who has matched the character before and chose how to answer.
    static SamplePlayer chattingWith(int characterId, AITextingResponseType type) {
        // The saved response type is what keeps the question of how to answer from covering the
        // chat. The lambda captures by value, so it does not depend on this call's arguments still
        // being alive when it runs. Tests chain another with() to change a value set here, such as
        // 1 message left in place of 20.
        return aiPlayer().with([characterId, type] {
            aiState().createNPCState(characterId, 100);
            aiState().remainingInteractionsCount = 20;
            aiState().textingResponseType = type;
        });
    }

    // Follows the pointer to the menu without a check, so call it only while a chat is open.
    static AITextingMenu& screen() { return *characters().textingMenu; }
    // Looks at the button itself, so it tells whether the input works but not why; a test that
    // needs the cause asks isInputDisabledFor() for one reason.
    bool inputEnabled() { return player.node<MenuItem>("sendButton").isEnabled(); }

    // Goes straight to the conversation, past the match tab, and returns once the chat is up and
    // has had a moment to settle. The relay must therefore be able to set up the session; tests of
    // the loading screen call startConversation() themselves.
    void openChat(int characterId) {
        characters().startConversation(characterId);
        untilChatting();
        player.wait(1);
    }

    /// Types into the box and sends it, as a finger would.
    void typeAndSend(std::string_view text) {
        // The box is found by its placeholder, so it has to be empty when this is called. Sending
        // empties it again, which is what lets tests call this in a loop.
        player.tap("Write a message");
        player.type(text);
        player.tap("sendButton");
    }

    /// Until every text of the character has appeared and the input takes the next message.
    void untilAnswered() {
        // Both conditions are needed: the relay can end the exchange while the last text is still
        // on its way in, and a look at the screen at that point would miss a bubble.
        player.until([] { return !characters().isInteractionInProgress() && screen().areAllAIMessagesProcessed(); },
                     "the answer to appear");
        player.wait(1);
    }

    /// A name from a save, far longer than a typed one, in what the characters know of her: the box shows as much as
    /// she may type, and ending its edit without a change keeps the whole name, on the phone and for the servers.
    void keepALongNameThroughAnUntouchedEdit(const std::string& shot) {
        // The two strings differ in length alone: name is what the save holds, boxed is the part
        // that the edit box shows, cut at the limit for typing.
        const std::string name(10000, 'W');
        const std::string boxed(PlayerState::kMaxNameLength, 'W');
        start(
            chattingWith(kJuno, AITextingResponseType::Typing).with([name] { PlayerState::get().playerName = name; }));
        openChat(kJuno);
        player.tap("profileDetailsButton");
        player.until("About you");
        player.wait(1);
        screenshot("ai_player_profile_long_name_" + shot);
        EXPECT_THAT(findLabelFaults(), IsEmpty());

        // The shortened name is the text on screen, so it is what the tap must look for. The line
        // break ends the edit with no letter changed.
        player.tap(boxed);
        player.type("\n");
        player.tap("Save");
        player.untilGone("About you");
        EXPECT_EQ(PlayerState::get().playerName, name);
        // Each() also holds for an empty list: sending no name at all is fine, but a request that
        // is sent has to carry the whole name. The loop below treats an update without
        // "playerName" the same way.
        EXPECT_THAT(sent(RequestType::PlayerNameChanged), Each(HasField("name", name)));
        for (const ValueMap& update : relay().received(Message::PlayerProfileUpdated)) {
            EXPECT_EQ(update.contains("playerName") ? update.at("playerName").asString() : name, name);
        }
        // Reads the name back from the save, which would show a cut that the running game had not
        // yet noticed.
        restart();
        EXPECT_EQ(PlayerState::get().playerName, name);
    }

    /// Where a text first shows on screen, from the top; -1 when it does not.
    int rowOf(const std::string& text) {
        // The row is the index of the first text that matches in full: with "Hi" and then "Hello"
        // on screen, "Hello" is in row 1. Rows start at 0, so a row of at least 0 means that the
        // text shows.
        const std::vector<std::string> shown = player.texts();
        const auto found = std::ranges::find(shown, text);
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }
};

TEST_F(AIChatScreen, TheFirstChatOpensOnTheFirstMessageAndAsksOnceHowToAnswer) {
    // The plain player has no match and no saved way to answer, so the test has to go through the
    // match tab and is asked the question.
    start(aiPlayer());
    characters().openAIMatchTab();
    player.tap("Juno Avery");
    player.tap("swipeRightBtn");
    player.tap("Chat now");
    player.until("How do you like to answer?");
    player.wait(1);
    EXPECT_TRUE(player.sees(profile(kJuno).firstMessage));
    // The question alone holds the input here; the first message is already visible behind it.
    EXPECT_TRUE(screen().isInputDisabledFor(AITextingInputDisableReason::ResponseTypeNotChosen));
    screenshot("ai_chat_answer_type");

    player.tap("I'll type");
    player.until("You can change it any time");
    // Typing goes to the relay as 1; the profile test further down sees Choice go as 0.
    EXPECT_THAT(relay().received(Message::PlayerProfileUpdated), ElementsAre(HasField("textingResponseType", 1)));
    player.wait(1);
    screenshot("ai_chat_answer_type_pointer");

    player.tap("AICharactersAnswerTypeMenu");
    player.untilGone("AICharactersAnswerTypeMenu");
    EXPECT_TRUE(player.sees("profileDetailsButton"));
    EXPECT_TRUE(inputEnabled());
    screenshot("ai_chat_empty");

    // With a way to answer saved, the question is not asked again.
    characters().stopConversation();
    openChat(kJuno);
    // Leaves the question time to appear, since checking at once would pass even if it were about
    // to open.
    player.wait(3);
    EXPECT_FALSE(player.sees("How do you like to answer?"));
}

TEST_F(AIChatScreen, AHiIsAnsweredInOrderAndTheInputWaitsForTheLastBubble) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    // A slow reply keeps the exchange open long enough to see that the input is off in the
    // meantime.
    relay().replyDelay = 1;

    typeAndSend("Hi");
    // The message travels in base64: the 16 bits of "Hi" split into 010010, 000110 and 1001 filled
    // up with zeros, which are S, G and k, and one = pads the group to four.
    EXPECT_THAT(relay().received(Message::Text), ElementsAre(HasField("playerMessage", "SGk=")));
    EXPECT_FALSE(inputEnabled());
    // Waits for the relay's side only, not with untilAnswered(), to stop in the gap where the
    // exchange is over but a bubble is still to come.
    player.until([] { return !characters().isInteractionInProgress(); }, "the relay to end the exchange");
    // The character's last text is still on its way in.
    EXPECT_FALSE(screen().areAllAIMessagesProcessed());
    EXPECT_FALSE(inputEnabled());
    untilAnswered();
    EXPECT_TRUE(inputEnabled());

    const std::vector<std::string> answers = relayHistory(kJuno).at(0).aiMessages;
    // Stops the test here if there are not two texts, because the order checks below index both.
    ASSERT_THAT(answers, SizeIs(2));
    EXPECT_LT(rowOf("Hi"), rowOf(answers[0]));
    EXPECT_LT(rowOf(answers[0]), rowOf(answers[1]));
    // The exchange costs one message whatever the number of texts in the answer: 20 - 1 = 19.
    EXPECT_EQ(aiState().remainingInteractionsCount, 19);
    EXPECT_TRUE(player.sees("Write a message"));  // The box is empty again.
    screenshot("ai_chat_answered");

    restart();
    openChat(kJuno);
    EXPECT_GE(rowOf(answers[1]), 0);  // The history survives a restart.
}

// What a player may type that has no word in it is a shrug: the character answers it, and the chat goes on.
TEST_F(AIChatScreen, AMessageOfMarksAloneIsAnsweredAndTheChatGoesOn) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    for (const char* shrug : {"?", ":)", "..."}) {
        SCOPED_TRACE(shrug);
        typeAndSend(shrug);
        untilAnswered();
        EXPECT_THAT(relayHistory(kJuno).back().aiMessages, testing::Not(IsEmpty()));
    }
    // One exchange for each of the three marks; the "Hi" that follows makes the fourth.
    ASSERT_THAT(relayHistory(kJuno), SizeIs(3));
    EXPECT_TRUE(player.sees(relayHistory(kJuno).back().aiMessages.back()));
    screenshot("ai_chat_shrugs");
    typeAndSend("Hi");
    untilAnswered();
    EXPECT_THAT(relayHistory(kJuno), SizeIs(4));
}

TEST_F(AIChatScreen, InChoiceModeTwoOfferedAnswersShowAndATapSendsItsText) {
    start(chattingWith(kKai, AITextingResponseType::Choice));
    openChat(kKai);
    // Opening the chat asks for the offered answers once; a second request would mean they were
    // fetched twice for the same turn.
    ASSERT_THAT(relay().received(Message::PlayerChoices), SizeIs(1));
    // Kept in a variable of its own, so the tapped text can still be compared after the chat has
    // moved on to other offers.
    const std::vector<std::string> choices = characters().getPlayerChoicesForActiveCharacter();
    ASSERT_GE(choices.size(), 2u);
    EXPECT_TRUE(player.sees(choices[0]));
    EXPECT_TRUE(player.sees(choices[1]));
    screenshot("ai_chat_choices");

    player.tap(choices[1]);
    // The tap does not promise that the message is already at the relay, so the log is read only
    // once it has something in it.
    player.until([this] { return !relay().received(Message::Text).empty(); }, "the answer to leave");
    EXPECT_THAT(relay().received(Message::Text),
                ElementsAre(HasField("playerMessage", orvautils::encryption::base64Encode(choices[1]))));
    untilAnswered();
    EXPECT_GE(rowOf(choices[1]), 0);
    // Picks are counted towards the reminder about typing one's own answers; the reminder tests
    // start with this counter at 5.
    EXPECT_EQ(UIGameState::get().aiConversationSteerChoicesCounter, 1);
}

TEST_F(AIChatScreen, WithoutMessagesLeftOneOfferShowsAndABuyLetsThePlayerGoOn) {
    // With one message left, the first "Hi" brings the count to 0 and the offer up.
    start(chattingWith(kJuno, AITextingResponseType::Typing).with([] { aiState().remainingInteractionsCount = 1; }));
    openChat(kJuno);
    typeAndSend("Hi");
    untilAnswered();
    player.until("Out of messages");
    EXPECT_EQ(player.count("Out of messages"), 1);
    EXPECT_TRUE(screen().isInputDisabledFor(AITextingInputDisableReason::OutOfInteractions));
    EXPECT_FALSE(inputEnabled());
    screenshot("ai_chat_offer");

    auto& store = java.get<host::java::InappPurchaseManager>();
    // A silent store leaves the purchase open until finish() is called, so the state in between
    // can be checked: touches are off until the store answers.
    store.silent = true;
    player.tap("buyButton_0");
    player.wait(0.5);
    EXPECT_FALSE(QELLayer::getTouchEnabledOnScreen());
    screenshot("ai_chat_offer_buying");
    store.finish("ai_messages_20");
    player.untilGone("Out of messages");
    // The purchase adds to what was left: 0 + 20 = 20, and the next message takes it to 19.
    EXPECT_EQ(aiState().remainingInteractionsCount, 20);
    EXPECT_TRUE(inputEnabled());
    typeAndSend("Tell me about the stars");
    untilAnswered();
    EXPECT_EQ(aiState().remainingInteractionsCount, 19);
}

TEST_F(AIChatScreen, ALostRelayIsSaidAndAfterItComesBackNothingShowsTwice) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    // Forgets what opening the chat sent, so that the count of history requests below covers the
    // reconnection alone.
    relay().clearLog();
    // The relay drops the connection on receiving the text, and the server turns new ones away, so
    // the chat stays in its waiting state for as long as the test needs.
    relay().dropOn(Message::Text);
    server.refuseRelayConnections(true);
    typeAndSend("Hi");
    player.until("Connection lost. Please wait until it is reestablished.");
    player.wait(1);
    EXPECT_FALSE(inputEnabled());
    EXPECT_TRUE(player.sees("loadingFront"));
    screenshot("ai_chat_connection_lost");

    // The relay has to answer texts again before connections are let in; the other way round, a
    // quick reconnection could run into the same drop.
    relay().answerNormally(Message::Text);
    server.refuseRelayConnections(false);
    untilAnswered();
    player.untilGone("Connection lost. Please wait until it is reestablished.");
    // After the reconnection the history is asked for once. It may hold the exchange that the
    // screen already shows in part, which is why each bubble is counted below.
    EXPECT_THAT(relay().received(Message::PreviousInteractions), SizeIs(1));
    ASSERT_THAT(relayHistory(kJuno), SizeIs(1));
    for (const std::string& answer : relayHistory(kJuno)[0].aiMessages) EXPECT_EQ(player.count(answer), 1);
    EXPECT_EQ(player.count("Hi"), 1);
    EXPECT_TRUE(inputEnabled());
}

TEST_F(AIChatScreen, WhenReconnectingGivesUpThePlayerIsToldToComeBack) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    // Refusing comes before dropping, or the game could reconnect between the two and never give
    // up.
    server.refuseRelayConnections(true);
    server.dropRelaySockets();
    player.until("Connection lost. Please enter chat again to reestablish.");
    player.wait(1);
    // The loading sign belongs to the waiting state, where the game is still trying; after it
    // gives up, the sign is gone but the input stays off.
    EXPECT_FALSE(player.sees("loadingFront"));
    EXPECT_FALSE(inputEnabled());
    screenshot("ai_chat_gave_up");
}

TEST_F(AIChatScreen, AnswersAskedForBeforeADropAreAskedForAgainOnceTheRelayIsBack) {
    start(chattingWith(kKai, AITextingResponseType::Choice));
    // The request goes out and gets no answer, so the chat opens with its input held by
    // WaitingForChoices.
    relay().refuse(Message::PlayerChoices);
    openChat(kKai);
    EXPECT_TRUE(screen().isInputDisabledFor(AITextingInputDisableReason::WaitingForChoices));

    // Set before the drop, so that the request repeated after the reconnection finds a relay that
    // answers.
    relay().answerNormally(Message::PlayerChoices);
    server.dropRelaySockets();
    player.until([] { return characters().getPlayerChoicesForActiveCharacter().size() >= 2; }, "offered answers");
    player.wait(1);
    EXPECT_FALSE(screen().isInputDisabledFor(AITextingInputDisableReason::WaitingForChoices));
    EXPECT_TRUE(player.sees(characters().getPlayerChoicesForActiveCharacter()[0]));
}

TEST_F(AIChatScreen, ATriggerWhoseAnswerTheDropTookNoLongerHoldsTheInput) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    relay().refuse(Message::Trigger);
    // By the end of these four messages the game has sent one trigger. Since the relay refuses it,
    // the input stays held after the last answer; untilAnswered() still returns, as it does not
    // look at the input.
    for (const char* line : {"Hi", "How are you?", "What are you up to?", "I love the stars"}) {
        typeAndSend(line);
        untilAnswered();
    }
    ASSERT_THAT(relay().received(Message::Trigger), SizeIs(1));
    EXPECT_TRUE(screen().isInputDisabledFor(AITextingInputDisableReason::TriggerPending));
    EXPECT_FALSE(inputEnabled());

    relay().answerNormally(Message::Trigger);
    server.dropRelaySockets();
    // The reconnection has to clear the pending trigger by itself, because no answer to it will
    // come.
    player.until([this] { return inputEnabled(); }, "the input to work again");
    EXPECT_THAT(relay().received(Message::Trigger), SizeIs(1));  // Sent once, not again.
}

TEST_F(AIChatScreen, AnExchangeThatTheCharacterOpenedHasNoBubbleOfThePlayers) {
    // This step needs the state that chattingWith() creates, since it follows the pointer to it.
    // The count of 2 matches the two exchanges stored below, and the first leaves playerMessage
    // empty, which marks it as opened by the character.
    start(chattingWith(kJuno, AITextingResponseType::Typing).with([] {
        AICharactersNPCState& juno = *aiState().getMatchedNPCState(kJuno);
        juno.finishedInteractionsCount = 2;
        AICharactersInteraction opened, answered;
        opened.aiMessages = {"Are you still up?"};
        answered.playerMessage = "I am!";
        answered.aiMessages = {"Good, me too."};
        juno.loadedInteractions = {opened, answered};
    }));
    openChat(kJuno);
    EXPECT_LT(rowOf("Are you still up?"), rowOf("I am!"));
    int playerBubbles = 0;
    for (Node* child : player.node("bubbleSpace").getChildren()) {
        playerBubbles += dynamic_cast<TextingPlayerBubble*>(child) != nullptr;
    }
    EXPECT_EQ(playerBubbles, 1);
}

TEST_F(AIChatScreen, StartingOverShowsOnlyTheFirstMessage) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    typeAndSend("Hi");
    untilAnswered();
    // Copied now, because the old exchange has to be recognisable after the reset has taken it
    // away.
    const std::string answer = relayHistory(kJuno).at(0).aiMessages.back();
    player.back();
    // The match is undone only after the chat has closed, so no open conversation loses its state
    // underneath it.
    player.until([] { return !characters().activeNPCState; }, "the chat to close");
    EXPECT_THAT(sent(RequestType::AiConversationStopped), ElementsAre(HasField("aiCharacterId", kJuno)));
    characters().unmatchCharacter(kJuno);
    // Taken after the "Hi" was paid for: starting over must neither give that message back nor
    // charge another.
    const int budget = aiState().remainingInteractionsCount;

    characters().matchAndResetProgress(kJuno);
    untilChatting();
    player.wait(2);
    EXPECT_TRUE(player.sees(profile(kJuno).firstMessage));
    EXPECT_FALSE(player.sees(answer));
    EXPECT_FALSE(player.sees("Hi"));
    EXPECT_EQ(aiState().remainingInteractionsCount, budget);
}

TEST_F(AIChatScreen, TheProfileButtonOpensWhatTheCharactersKnowOfThePlayer) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    player.tap("profileDetailsButton");
    player.until("About you");
    player.wait(1);
    screenshot("ai_player_profile");

    player.tap("responseTypeToggle");
    player.tap("Save");
    player.untilGone("About you");
    EXPECT_EQ(aiState().textingResponseType, AITextingResponseType::Choice);
    // Only the changed field is expected to matter here: the toggle turned Typing into Choice,
    // which is sent as 0.
    EXPECT_THAT(relay().received(Message::PlayerProfileUpdated), ElementsAre(HasField("textingResponseType", 0)));
    // The new way to answer takes effect in the open chat, without leaving and entering again.
    player.until([] { return !characters().getPlayerChoicesForActiveCharacter().empty(); }, "offered answers");
}

TEST_F(AIChatScreen, ALongNameFromASaveStaysWholeThroughAnUntouchedEdit) {
    keepALongNameThroughAnUntouchedEdit("tall");
}

TEST_F(AIChatScreen, WhatTheCharactersKnowOfThePlayerIsAskedInHerLanguage) {
    // Set before start(), so the game comes up in Spanish from its first screen.
    java.language = "es";
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    player.tap("profileDetailsButton");
    player.until("Sobre ti");
    player.wait(1);
    screenshot("ai_player_profile_es");

    std::vector<std::string> examples;
    const host::Screen screen;
    for (const Node* node : screen.drawn()) {
        // A placeholder shows only in an empty box, so boxes with text are passed over. The check
        // below asks for a superset, which leaves room for the examples of other boxes.
        if (const auto* box = dynamic_cast<const TextInput*>(node); box && box->getString().empty()) {
            examples.push_back(box->getPlaceholder());
        }
    }
    EXPECT_THAT(examples, testing::IsSupersetOf({"Junto al mar", "Cine, comida y largos paseos"}));
}

TEST_F(AIChatScreen, BubblesGoOutOfSightAboveTheButtonsOverTheAnswerArea) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    for (std::string_view line :
         {"Hi Juno!", "What can you see through the telescope tonight?", "I love pasta too",
          "What's your favourite film?", "I'm reading a mystery novel", "I'm a night owl too"}) {
        typeAndSend(line);
        untilAnswered();
    }

    const Node& button = player.node("profileDetailsButton");
    // The two corners, lower left and upper right, give the band of the screen that the button
    // takes up, in world coordinates.
    const Vec2 foot = button.convertToWorldSpace({0, 0});
    const Vec2 top = button.convertToWorldSpace({button.getContentSize().width, button.getContentSize().height});
    // Picks out pink by strong red with little green and not too much blue: (255, 90, 140) counts,
    // while white fails on green and blue.
    const auto isPlayersBubble = [](Color4B pixel) { return pixel.r > 220 && pixel.g < 130 && pixel.b < 170; };
    // The thread is nudged down a little at a time, so that the player's bubbles cross the band of the buttons.
    for (int nudge = 0; nudge < 10; ++nudge) {
        // Each drag covers 0.03 of the screen's height, so ten of them make a path of 0.3 and a
        // bubble is caught at many heights. A single long drag could carry it across the band
        // unseen.
        player.drag({0.5f, 0.45f}, {0.5f, 0.48f}, 1);
        player.wait(1);
        const Image shot = player.screenshot();
        int seen = 0;
        for (int y = static_cast<int>(foot.y); y < static_cast<int>(top.y); y += 4) {
            // Samples every eighth column and every fourth row, which is dense enough for a bubble
            // and much cheaper than every pixel. The scan starts 8 to the right of the button and
            // leaves out the last 120 columns.
            for (int x = static_cast<int>(top.x) + 8; x < shot.size().width - 120; x += 8) {
                // World heights count from the bottom and image rows from the top, hence the flip:
                // in a picture 1792 high, y = 0 is row 1791.
                seen += isPlayersBubble(shot.at(x, shot.size().height - 1 - y));
            }
        }
        EXPECT_EQ(seen, 0) << "after nudge " << nudge;
    }
}

TEST_F(AIChatScreen, ABubbleThatPassesBehindTheHeadersAvatarIsOutOfSightFromItsFootUp) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    for (std::string_view line : {"Hi Juno!", "What can you see through the telescope tonight?", "I love pasta too",
                                  "What's your favourite film?"}) {
        typeAndSend(line);
        untilAnswered();
    }
    player.drag({0.5f, 0.4f}, {0.5f, 0.55f});
    player.wait(1);
    screenshot("ai_chat_scrolled");

    const Rect avatar = player.node("avatarNode").getWorldBoundingBox();
    const ClippingRectangleNode* clip = nullptr;
    // Climbs from the bubble's text through its parents to the nearest clipping node, the one that
    // decides first whether the bubble shows.
    for (const Node* above = &player.node("I love pasta too"); !clip && above; above = above->getParent()) {
        clip = dynamic_cast<const ClippingRectangleNode*>(above);
    }
    ASSERT_NE(clip, nullptr);
    const float middle = (avatar.minX() + avatar.maxX()) / 2;
    // Heights grow upwards, so minY() is the avatar's foot. A point 2 above it must be hidden, and
    // one half an avatar's height below it must show; together they place the edge near the foot.
    EXPECT_FALSE(clip->showsChildrenAt({middle, avatar.minY() + 2}));
    EXPECT_TRUE(clip->showsChildrenAt({middle, avatar.minY() - avatar.size.height / 2}));
}

/// Twenty varied messages with each sample character, typed and sent as a finger would: every answer shows, and
/// nothing that the character says shows twice. The screenshots are to read.
TEST_F(AIChatScreen, TwentyMessagesWithEachCharacterReadLikeAChat) {
    start(aiPlayer().with([] {
        for (int id : {kJuno, kKai, kAISam}) aiState().createNPCState(id, 100);
        // Has to cover all the chats in one go: 29 + 31 + 31 = 91 messages, so an offer does not
        // interrupt the last one.
        aiState().remainingInteractionsCount = 100;
        aiState().textingResponseType = AITextingResponseType::Typing;
    }));
    for (const auto& [characterId, messages] : sampleChats()) {
        openChat(characterId);
        for (const SampleMessage& message : messages) {
            typeAndSend(message.text);
            untilAnswered();
        }
        const auto& history = relayHistory(characterId);
        ASSERT_THAT(history, SizeIs(messages.size()));
        std::vector<std::string> said;
        for (const auto& exchange : history)
            said.insert(said.end(), exchange.aiMessages.begin(), exchange.aiMessages.end());
        // Sorted as a copy, because unique() compares neighbours only: A, B, A must become A, A, B
        // for the repeat to be found. If nothing repeats, what it cuts off is empty and starts at
        // the end. The list in its spoken order is still needed for the last line below.
        std::vector<std::string> once = said;
        std::ranges::sort(once);
        EXPECT_EQ(std::ranges::unique(once).begin(), once.end()) << "a line came twice";
        EXPECT_TRUE(player.sees(said.back()));
        screenshot("ai_chat_twenty_" + std::to_string(characterId));
        player.drag({0.5f, 0.3f}, {0.5f, 0.8f});
        player.wait(1);
        screenshot("ai_chat_twenty_" + std::to_string(characterId) + "_earlier");
        // The next openChat() starts another character's conversation, so this one is closed
        // first.
        characters().stopConversation();
    }
}

// Scrolling back takes the stored exchanges up in batches above the thread; each frame goes only through the bubbles
// near the screen, and shows what it would show if it went through them all.
TEST_F(AIChatScreen, AHistoryScrolledBackToItsFirstExchangeLooksAsIfEveryBubbleWereDrawn) {
    constexpr int kExchanges = 150;
    start(chattingWith(kJuno, AITextingResponseType::Typing).with([] {
        // The save has to agree with the relay about how many exchanges there are; the texts
        // themselves are kept on the relay.
        aiState().getMatchedNPCState(kJuno)->finishedInteractionsCount = kExchanges;
    }));
    std::vector<host::AIRelay::Interaction> history;
    for (int i = 0; i < kExchanges; ++i) {
        // The number in each text makes a single exchange recognisable, so "Question 0" can mark
        // the far end. With one question and two answers each, 150 exchanges make 450 bubbles.
        history.push_back({.playerMessage = "Question " + std::to_string(i),
                           .aiMessages = {"Answer " + std::to_string(i), "And a thought " + std::to_string(i)},
                           .timestamp = 100.0 + i});
    }
    // Must happen before the chat opens, as that is when the game begins to load the history.
    relay().keep(server.username(), kJuno, history);
    openChat(kJuno);
    Node& holder = screen().node("bubbleSpace");
    // The node that moves when the player scrolls sits two levels above the one that holds the
    // bubbles.
    Node& thread = *holder.getParent()->getParent();

    // A place in the middle, then the top, as the finger leaves them.
    std::vector<float> places;
    // The limit of 300 drags ends the loop if the first exchange is never reached; the checks
    // after it then fail instead of the test hanging.
    for (int drag = 0; drag < 2 * kExchanges && !player.sees("Question 0"); ++drag) {
        player.drag({0.5f, 0.3f}, {0.5f, 0.8f}, 0.1);
        // Notes one place only, the first time that more than 75 exchanges are loaded. The wait
        // lets the thread come to rest, so the position is one where a finger would really leave
        // it.
        if (places.empty() && screen().displayedInteractionCount > kExchanges / 2) {
            player.wait(1);
            places.push_back(thread.getPositionY());
        }
    }
    // "Question 0" can show before the character's first message above it does, so two more drags
    // go on to the very top.
    for (int drag = 0; drag < 2; ++drag) player.drag({0.5f, 0.3f}, {0.5f, 0.8f}, 0.1);
    player.wait(1);
    ASSERT_EQ(screen().displayedInteractionCount, kExchanges);
    ASSERT_TRUE(player.sees(profile(kJuno).firstMessage));
    places.push_back(thread.getPositionY());
    // Proves that the picker is at work. Without this, the comparison below could pass just
    // because both passes drew everything.
    EXPECT_LT(thread_sight::bubblesInSight(holder).size(), holder.getChildren().size() / 4);

    const auto look = [&] {
        std::vector<Image> shots;
        for (float y : places) {
            // Sets the position directly instead of dragging, so both passes look at exactly the
            // same places.
            thread.setPositionY(y);
            shots.push_back(player.screenshot());
        }
        return shots;
    };
    const std::vector<Image> shown = look();
    // Without a picker the holder goes through all its children, which gives the pictures to
    // compare with.
    holder.setChildPicker(nullptr);
    const std::vector<Image> everything = look();
    // Also makes sure that the place in the middle was found, before the loop indexes both
    // pictures.
    ASSERT_THAT(shown, SizeIs(2));
    for (int place = 0; place < 2; ++place) {
        EXPECT_TRUE(thread_sight::samePixels(shown[place], everything[place])) << "at " << places[place];
    }
}

class AIChatScreenOnAShortPhone : public AIChatScreen {
protected:
    // Only tests written for this fixture run at this size; deriving from AIChatScreen brings its
    // helpers along, not its tests.
    AIChatScreenOnAShortPhone() : AIChatScreen(Size(750, 1334)) {}
};

TEST_F(AIChatScreenOnAShortPhone, TheChatItsOverlaysAndTheProfileFit) {
    // Leaves the way to answer unset, so the question comes up, and one message, so the first pick
    // leads on to the offer.
    start(aiPlayer().with([] {
        aiState().createNPCState(kKai, 100);
        aiState().remainingInteractionsCount = 1;
    }));
    // Without an answer to the session request the loading screen stays up for its picture. Later
    // the relay is set to answer before the sockets are dropped, so the new connection gets
    // through.
    relay().refuse(Message::SessionInit);
    characters().startConversation(kKai);
    player.until("AICharactersLoadingMenu");
    player.wait(1);
    screenshot("ai_chat_loading_short");
    relay().answerNormally(Message::SessionInit);
    server.dropRelaySockets();
    player.until("How do you like to answer?");
    player.wait(1);
    screenshot("ai_chat_answer_type_short");
    player.tap("Suggest answers");
    player.until("You can change it any time");
    player.wait(1);
    screenshot("ai_chat_answer_type_pointer_short");
    player.tap("AICharactersAnswerTypeMenu");
    player.untilGone("AICharactersAnswerTypeMenu");
    player.until([] { return characters().getPlayerChoicesForActiveCharacter().size() >= 2; }, "offered answers");
    player.wait(1);
    screenshot("ai_chat_choices_short");

    player.tap(characters().getPlayerChoicesForActiveCharacter()[0]);
    player.until("Out of messages");
    player.wait(1);
    screenshot("ai_chat_offer_short");
    // The profile has to open even with the offer on screen.
    player.tap("profileDetailsButton");
    player.until("About you");
    player.wait(1);
    screenshot("ai_player_profile_short");
}

TEST_F(AIChatScreenOnAShortPhone, ALongNameFromASaveStaysWholeThroughAnUntouchedEdit) {
    keepALongNameThroughAnUntouchedEdit("short");
}

TEST_F(AIChatScreenOnAShortPhone, AChatOfVariedMessagesReadsToTheLastAnswer) {
    start(chattingWith(kKai, AITextingResponseType::Typing));
    openChat(kKai);
    // Searches by the id in each pair and uses the result without a check, so the table must keep
    // a chat for this character.
    const std::vector<SampleMessage>& messages =
        std::ranges::find(sampleChats(), int{kKai}, [](const auto& chat) { return chat.first; })->second;
    for (std::size_t index = 0; index < 6; ++index) {
        typeAndSend(messages[index].text);
        untilAnswered();
    }
    EXPECT_TRUE(player.sees(relayHistory(kKai).back().aiMessages.back()));
    screenshot("ai_chat_varied_short");
}

TEST_F(AIChatScreenOnAShortPhone, TheReminderAndTheConnectionNoticeFit) {
    start(chattingWith(kKai, AITextingResponseType::Choice).with([] {
        // Five earlier picks are enough for the reminder to open with the chat, with no answer
        // picked here.
        UIGameState::get().aiConversationSteerChoicesCounter = 5;
    }));
    openChat(kKai);
    player.until("Say it your way");
    player.wait(1);
    screenshot("ai_chat_steer_reminder_short");
    // The reminder is closed first, so the connection notice is pictured on its own.
    player.tap("AICharactersConversationSteerReminder");
    player.untilGone("AICharactersConversationSteerReminder");

    server.refuseRelayConnections(true);
    server.dropRelaySockets();
    player.until("Connection lost. Please wait until it is reestablished.");
    player.wait(1);
    screenshot("ai_chat_connection_lost_short");
}

TEST_F(AIChatScreen, TheLoadingScreenShowsTheCharacterWhileTheRelayAnswers) {
    start(chattingWith(kKai, AITextingResponseType::Typing));
    // Holds the loading screen open, as the session cannot start until the relay answers again.
    relay().refuse(Message::SessionInit);
    characters().startConversation(kKai);
    player.until("AICharactersLoadingMenu");
    player.wait(1);
    EXPECT_TRUE(player.sees("Kai Moreno"));
    screenshot("ai_chat_loading");
    relay().answerNormally(Message::SessionInit);
}

TEST_F(AIChatScreen, AfterEnoughPicksTheReminderPointsAtTheProfileButtonOnce) {
    start(chattingWith(kKai, AITextingResponseType::Choice).with([] {
        UIGameState::get().aiConversationSteerChoicesCounter = 5;
    }));
    openChat(kKai);
    player.until("Say it your way");
    player.wait(1);
    screenshot("ai_chat_steer_reminder");
    player.tap("AICharactersConversationSteerReminder");
    player.untilGone("AICharactersConversationSteerReminder");
    // The reminder is marked as shown in the state, while the button it pointed at remains on
    // screen.
    EXPECT_TRUE(UIGameState::get().aiConversationSteerReminderShown);
    EXPECT_TRUE(player.sees("profileDetailsButton"));
}

/// The message box on either phone.
class AIChatMessageBox : public AIChatScreen, public testing::WithParamInterface<Size> {
protected:
    // The test framework sets the parameter before it builds the fixture, so it can already be
    // read here.
    AIChatMessageBox() : AIChatScreen(GetParam()) {}

    // Part of the screenshot names, so the runs on the two phones do not write over each other:
    // 1792 gives "tall" and 1334 gives "short".
    static std::string sizeName() { return GetParam().height > 1500 ? "tall" : "short"; }

    const TextInput& box() {
        for (const Node* child : player.node("editBoxHolder").getChildren()) {
            if (const auto* input = dynamic_cast<const TextInput*>(child)) return *input;
        }
        // The method returns a reference and has no empty value to give back, so a missing box
        // ends the test here with a clear message.
        throw std::logic_error("The answer area has no message box");
    }

    /// How many of the box's lines show, each wholly; fails for a line that shows in part.
    std::size_t wholeLinesInSight(const std::string& when) {
        std::size_t whole = 0;
        // The list also holds lines that are out of sight. Those neither count nor fail, so two
        // whole lines and one hidden line give 2. The check inside goes on after a failure, so all
        // cut lines are reported.
        for (const TypedLine& line : typedLinesInSight(box())) {
            EXPECT_NE(line.seen, TypedLine::Seen::Partly) << "\"" << line.text << "\" " << when;
            whole += line.seen == TypedLine::Seen::Wholly;
        }
        return whole;
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, AIChatMessageBox, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Gives each run a readable ending in place of an index; the names
                             // must differ from one another and hold only letters, digits or
                             // underscores.
                             return info.param.height > 1500 ? "Tall" : "Short";
                         });

/// A message longer than the box scrolls in it by whole lines, the last ones while she types and the first ones after:
/// nothing of a line out of sight, its descenders or the foot of an emoji, shows along the box's edges.
TEST_P(AIChatMessageBox, ALongMessageScrollsByWholeLines) {
    start(chattingWith(kJuno, AITextingResponseType::Typing));
    openChat(kJuno);
    player.tap("Write a message");
    const std::string message =
        "Guess what 🙂 I finally tried paddleboarding, gracefully enough, until a grumpy "
        "pelican 🐦 swooped by and judged my every wobbly jump";
    player.type(message);
    player.wait(1);
    screenshot("ai_chat_long_message_typed_" + sizeName());
    // The text must wrap to more lines than the two that fit, or the box would have nothing to
    // scroll.
    EXPECT_GE(typedLinesInSight(box()).size(), 3u);
    EXPECT_EQ(wholeLinesInSight("while she types"), 2u);

    // A tap in the middle of the screen, away from the box, ends the edit.
    player.tapAt({0.5f, 0.5f});
    player.wait(1);
    ASSERT_FALSE(box().isEditing());
    screenshot("ai_chat_long_message_" + sizeName());
    EXPECT_EQ(wholeLinesInSight("after"), 2u);
    // Two whole lines could also be the last two; the first line being in sight shows that the box
    // went back to the start.
    EXPECT_EQ(typedLinesInSight(box()).front().seen, TypedLine::Seen::Wholly);

    player.tap("sendButton");
    // Waits for a bubble with the entire text, so the lines that the box kept out of sight were
    // sent as well.
    player.until(message);
    untilAnswered();
}

}  // namespace
