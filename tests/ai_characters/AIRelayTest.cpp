#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/server/AIRelay.h"
#include "host/server/MessageReading.h"
#include "host/server/RelayWords.h"
#include "tests/ai_characters/AIChatSamples.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"

using namespace engine;
using host::AIRelay;
using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using Message = InworldMessageType;

constexpr const char* kPersonality = R"({"messageKinds": {"goodbye": ["bye", "good night"]},
    "topicWords": {"work": ["work"]},
    "characters": {"7": {
    "topics": [{"kind": "stars", "words": ["star"], "lines": ["Stars!"],
                "questions": [{"text": "Seen one?", "choices": ["Yes", "No"], "replies": ["Lucky you.", "You will."]}]},
               {"kind": "songs", "words": ["song", "working on"], "lines": ["La la."]},
               {"kind": "work", "lines": ["Busy."]}],
    "replies": {"goodbye": {"lines": ["Sleep well."]}},
    "questions": [{"kind": "stars", "text": "Like the sky?", "choices": ["Yes", "No"]},
                  {"kind": "days", "text": "And you?", "choices": ["Fine", "Tired"]}],
    "unknownQuestions": ["No idea."], "repeats": ["Said all that."], "fallbacks": ["Hm."],
    "starters": ["A star?", "A song?", "Work?"]}}})";

/// One player on socket 1 of a stand-in relay, without the socket, and what the relay sent back.
class RelayPlayer {
public:
    RelayPlayer(AIRelay& relay, int characterId) : relay_(relay) {
        send(Message::SessionInit, {{"username", "alex"}, {"characterId", characterId}});
    }

    void send(Message type, ValueMap data = {}) {
        relay_.receive(1, {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}},
                       ++now);
        for (AIRelay::Outgoing& outgoing : relay_.takeDue(now)) answers.push_back(std::move(outgoing.frame));
    }
    void say(const std::string& text) { send(Message::Text, {{"playerMessage", base64Encode(text)}}); }

    /// The values of the key in every answer of the type, in order.
    std::vector<std::string> texts(Message type, const std::string& key) const {
        std::vector<std::string> found;
        for (const ValueMap& frame : answers) {
            if (intForKey(valueMapForKey(frame, "header"), "messageType") != static_cast<int>(type)) continue;
            const Value& value = valueForKey(valueMapForKey(frame, "data"), key);
            if (value.getType() == Value::Type::String) found.push_back(base64Decode(value.asString()));
        }
        return found;
    }

    std::vector<ValueMap> answers;
    double now = 1000;

private:
    AIRelay& relay_;
};

/// The stand-in relay's rules: one player chatting with character 7.
class AIRelayRules : public testing::Test {
protected:
    void send(Message type, ValueMap data = {}) { player.send(type, std::move(data)); }
    void say(const std::string& text) { player.say(text); }
    std::vector<std::string> texts(Message type, const std::string& key) const { return player.texts(type, key); }
    const ValueMap& last() const { return valueMapForKey(answers.back(), "data"); }
    /// The player messages of the exchanges in the last history answer, in its order.
    std::vector<std::string> page() const {
        std::vector<std::string> messages;
        for (const Value& interaction : valueVectorForKey(last(), "interactions")) {
            messages.push_back(base64Decode(stringForKey(interaction.asValueMap(), "playerMessage")));
        }
        return messages;
    }

    AIRelay relay{kPersonality};
    RelayPlayer player{relay, 7};
    std::vector<ValueMap>& answers = player.answers;
    double& now = player.now;
};

TEST_F(AIRelayRules, AMessageGetsALineAndAQuestionThenTheEnd) {
    say("I saw a star");
    EXPECT_THAT(texts(Message::Text, "text"), ElementsAre("Stars!", "Seen one?"));
    EXPECT_EQ(intForKey(valueMapForKey(answers.back(), "header"), "messageType"),
              static_cast<int>(Message::InteractionEnd));
    EXPECT_EQ(doubleForKey(last(), "interactionEndTimestamp"), now);

    // The answer offered to the question gets its own reaction; the choices are those of the last question.
    send(Message::PlayerChoices);
    const ValueVector& choices = valueVectorForKey(last(), "parsedChoices");
    ASSERT_THAT(choices, SizeIs(2));
    say(base64Decode(choices[1].asString()));
    EXPECT_EQ(texts(Message::Text, "text")[2], "You will.");

    // A phrase beats a word, and a goodbye asks nothing back.
    answers.clear();
    say("Good night, star");
    EXPECT_THAT(texts(Message::Text, "text"), ElementsAre("Sleep well."));

    // With no question to answer, the player may raise something that they have not raised yet.
    const auto offered = [this] {
        send(Message::PlayerChoices);
        std::vector<std::string> choices;
        for (const Value& choice : valueVectorForKey(last(), "parsedChoices")) {
            choices.push_back(base64Decode(choice.asString()));
        }
        return choices;
    };
    EXPECT_THAT(offered(), ElementsAre("A star?", "A song?"));
    say("A star?");
    EXPECT_THAT(offered(), ElementsAre("A song?", "Work?"));
}

TEST_F(AIRelayRules, TheChatIsRememberedSoNoLineNorKindOfQuestionComesTwice) {
    // A song that is being worked on is about the song; the kind of the question is asked once, in any words; a
    // topic that has said all says so; a question that no topic covers is owned up to; and then nothing is left to
    // ask.
    for (const char* message :
         {"What song are you working on?", "Stars?", "A star, again", "What is the capital of France?", "Nice"}) {
        say(message);
    }
    EXPECT_THAT(texts(Message::Text, "text"),
                ElementsAre("La la.", "Like the sky?", "Stars!", "And you?", "Said all that.", "No idea.", "Hm."));
}

TEST_F(AIRelayRules, HistoryPagesRunNewestFirstFromZero) {
    for (const char* line : {"a", "b", "c"}) say(line);

    send(Message::PreviousInteractions);
    EXPECT_THAT(page(), ElementsAre("c", "b", "a"));
    EXPECT_EQ(intForKey(last(), "maxInteractionIndex"), 2);

    send(Message::PreviousInteractions, {{"interactionIndex", 2}});
    EXPECT_THAT(page(), ElementsAre("b", "a"));

    send(Message::PreviousInteractions, {{"interactionIndex", 1}, {"interactionCount", 1}});
    EXPECT_THAT(page(), ElementsAre("b"));

    // One that was never stored: nothing, and an index that tells the client so.
    send(Message::PreviousInteractions, {{"interactionIndex", 3}, {"interactionCount", 1}});
    EXPECT_THAT(page(), IsEmpty());
    EXPECT_GE(intForKey(last(), "maxInteractionIndex"), 3);
}

TEST_F(AIRelayRules, ADeletionForgetsOnlyThatPlayersChatWithThatCharacter) {
    say("a");
    send(Message::DeleteConversation, {{"username", "sam"}, {"characterId", 7}});
    EXPECT_THAT(relay.history("alex", 7), SizeIs(1));
    send(Message::DeleteConversation, {{"username", "alex"}, {"characterId", 7}});
    EXPECT_THAT(relay.history("alex", 7), IsEmpty());
}

TEST_F(AIRelayRules, WithoutASessionOnlyDeletionsAndPingsAreServed) {
    relay.closed(1);
    say("a");
    EXPECT_EQ(intForKey(valueMapForKey(answers.back(), "header"), "messageType"), static_cast<int>(Message::Error));
    EXPECT_THAT(relay.history("alex", 7), IsEmpty());
}

// A frame that it cannot serve gets an error in the protocol's own form, and the chat goes on as if it had not come.
TEST_F(AIRelayRules, EveryBadFrameIsAnsweredWithAnErrorAndTheNextIsServed) {
    const auto header = [](Value type) { return ValueMap{{"messageType", std::move(type)}}; };
    const auto request = [&header](Message type, ValueMap data) {
        return ValueMap{{"header", header(static_cast<int>(type))}, {"data", std::move(data)}};
    };
    const std::vector<std::pair<const char*, ValueMap>> frames = {
        {"a negative index of one exchange",
         request(Message::PreviousInteractions, {{"interactionIndex", -1}, {"interactionCount", 1}})},
        {"a negative index of a page", request(Message::PreviousInteractions, {{"interactionIndex", -5}})},
        {"a count of none", request(Message::PreviousInteractions, {{"interactionIndex", 0}, {"interactionCount", 0}})},
        {"an index in words", request(Message::PreviousInteractions, {{"interactionIndex", "one"}})},
        {"an index past an int", request(Message::PreviousInteractions, {{"interactionIndex", 1e12}})},
        {"no header", {{"data", ValueMap{}}}},
        {"a type in words", {{"header", header("text")}, {"data", ValueMap{}}}},
        {"an unknown type", request(Message{42}, {})},
        {"data that is no map", {{"header", header(static_cast<int>(Message::Ping))}, {"data", "x"}}},
        {"no player message", request(Message::Text, {})},
        {"a player message not in base64", request(Message::Text, {{"playerMessage", "not base64!"}})},
        {"an empty player message", request(Message::Text, {{"playerMessage", ""}})},
        {"a player message too long",
         request(Message::Text, {{"playerMessage", base64Encode(std::string(AIRelay::kMaxMessageBytes + 1, 'a'))}})},
        {"a session of nobody", request(Message::SessionInit, {{"characterId", 7}})},
        {"a deletion of no character", request(Message::DeleteConversation, {{"username", "alex"}})},
        {"a trigger with no name", request(Message::Trigger, {})},
        {"a profile's fields in a list",
         request(Message::PlayerProfileUpdated, {{"playerProfileFields", ValueVector{}}})},
    };
    for (const auto& [what, frame] : frames) {
        SCOPED_TRACE(what);
        answers.clear();
        relay.receive(1, frame, ++now);
        for (AIRelay::Outgoing& outgoing : relay.takeDue(now)) answers.push_back(std::move(outgoing.frame));
        ASSERT_THAT(answers, SizeIs(1));
        EXPECT_EQ(intForKey(valueMapForKey(answers.back(), "header"), "messageType"), static_cast<int>(Message::Error));
        EXPECT_THAT(stringForKey(last(), "message"), testing::Not(IsEmpty()));

        say("I saw a star");
        EXPECT_EQ(intForKey(valueMapForKey(answers.back(), "header"), "messageType"),
                  static_cast<int>(Message::InteractionEnd));
    }
    EXPECT_THAT(relay.history("alex", 7), SizeIs(frames.size()));
}

TEST_F(AIRelayRules, ALongChatKeepsItsLatestExchangesNumberedFromTheFirst) {
    const int total = static_cast<int>(AIRelay::kMaxExchanges) + 5;
    for (int index = 0; index < total; ++index) say(std::to_string(index));
    EXPECT_THAT(relay.history("alex", 7), SizeIs(testing::Le(AIRelay::kMaxExchanges)));

    send(Message::PreviousInteractions);
    EXPECT_EQ(intForKey(last(), "maxInteractionIndex"), total - 1);
    EXPECT_EQ(page().front(), std::to_string(total - 1));
    send(Message::PreviousInteractions, {{"interactionIndex", total - 2}, {"interactionCount", 1}});
    EXPECT_THAT(page(), ElementsAre(std::to_string(total - 2)));
    // One that was let go is as one never stored: the client does not send it again, its index being below the
    // newest.
    send(Message::PreviousInteractions, {{"interactionIndex", 0}, {"interactionCount", 1}});
    EXPECT_THAT(page(), IsEmpty());
    EXPECT_EQ(intForKey(last(), "maxInteractionIndex"), total - 1);
}

TEST(AIRelay, KeepsABoundedNumberOfChatsAndProfilesTheLeastRecentGoingFirst) {
    AIRelay relay(kPersonality);
    RelayPlayer alex(relay, 7);
    alex.say("a");
    for (std::size_t index = 0; index < AIRelay::kMaxChats + 10; ++index) {
        relay.receive(2,
                      {{"header", ValueMap{{"messageType", static_cast<int>(Message::SessionInit)}}},
                       {"data", ValueMap{{"username", "player" + std::to_string(index)}, {"characterId", 7}}}},
                      0);
        relay.receive(2,
                      {{"header", ValueMap{{"messageType", static_cast<int>(Message::Text)}}},
                       {"data", ValueMap{{"playerMessage", base64Encode("hi")}}}},
                      0);
        relay.receive(2,
                      {{"header", ValueMap{{"messageType", static_cast<int>(Message::PlayerProfileUpdated)}}},
                       {"data", ValueMap{{"textingResponseType", 1}}}},
                      0);
        if (index % 100 == 0) alex.say("still here");
        relay.takeDue(0);
    }
    EXPECT_THAT(relay.history("player0", 7), IsEmpty());
    EXPECT_THAT(relay.history("alex", 7), testing::Not(IsEmpty())) << "in use, so kept";
    EXPECT_THAT(relay.history("player" + std::to_string(AIRelay::kMaxChats + 9), 7), SizeIs(1));
    EXPECT_THAT(relay.received(Message::Text), SizeIs(testing::Le(AIRelay::kMaxLogged)));
}

TEST(AIRelay, APersonalityUnderAKeyThatIsNoIdIsLeftOut) {
    AIRelay relay(R"({"characters": {"juno": {"fallbacks": ["No."]}, "7": {"fallbacks": ["Hm."]}}})");
    RelayPlayer player(relay, 7);
    player.say("a");
    EXPECT_THAT(player.texts(Message::Text, "text"), ElementsAre("Hm."));
}

// The personalities are read when the first frame comes, and once; without them, or with a text that is not theirs, a
// character still answers, with "..." and a greeting to offer.
TEST(AIRelay, ReadsThePersonalitiesAtTheFirstFrameAndAnswersWithoutThem) {
    for (const std::string personalities : {"", "{\"characters\": ", "[1, 2]", R"({"characters": {"7": 3}})"}) {
        SCOPED_TRACE(personalities);
        int reads = 0;
        AIRelay relay([&reads, &personalities] {
            ++reads;
            return personalities;
        });
        relay.keep("alex", 7, {});
        EXPECT_EQ(reads, 0);
        RelayPlayer player(relay, 7);
        player.say("hi");
        player.send(Message::PlayerChoices);
        EXPECT_EQ(reads, 1);
        EXPECT_THAT(player.texts(Message::Text, "text"), ElementsAre("..."));
        std::vector<std::string> choices;
        for (const Value& choice : valueVectorForKey(valueMapForKey(player.answers.back(), "data"), "parsedChoices")) {
            choices.push_back(base64Decode(choice.asString()));
        }
        EXPECT_THAT(choices, ElementsAre("Hi!", "How are you?"));
    }
}

// Words meet by their stems, and a phrase by its words' stems in a row; the word itself counts more than a form of it.
// What the player tells of her own of a topic gets what the topic says to it, not its answer to what is asked of the
// character; but a line for what she named comes first.
TEST(AIRelay, WhatThePlayerTellsOfHerOwnGetsWhatTheTopicSaysToIt) {
    AIRelay relay{R"({"words": {"me": ["i", "my"], "you": ["you"]}, "characters": {"7": {
        "topics": [{"kind": "stars", "words": ["telescope"], "lines": ["Mine is old."], "heard": ["You have one too?"],
                    "linesFor": [{"words": ["broke"], "lines": ["Oh no, a broken one."]}]}],
        "fallbacks": ["Hm."]}}})"};
    RelayPlayer player(relay, 7);
    for (const auto& [message, answer] :
         std::vector<std::pair<const char*, const char*>>{{"do you have a telescope?", "Mine is old."},
                                                          {"I have a telescope too", "You have one too?"},
                                                          {"my telescope broke", "Oh no, a broken one."}}) {
        player.say(message);
        EXPECT_EQ(relay.history("alex", 7).back().aiMessages.front(), answer) << message;
    }
}

TEST(AIRelay, WhatFollowsAGuessAnswersIt) {
    constexpr const char* kGuesser = R"({"messageKinds": {"guessing": ["guess"], "unknowable": ["capital"]},
        "words": {"me": ["i", "my"], "you": ["you"]}, "characters": {"7": {
        "replies": {"unknowable": {"lines": ["No idea."],
                                   "linesFor": [{"words": ["guess"], "lines": ["A teacher? Close?"], "guesses": true},
                                                {"words": ["capital"], "lines": ["Canberra, I think."]}]},
                    "guess answered": {"lines": ["Never would have got that."],
                                       "linesFor": [{"words": ["nope"], "lines": ["Miles off, then."]},
                                                    {"words": ["how did you know"], "lines": ["Called it!"]}]}},
        "fallbacks": ["Hm."]}}})";
    const std::vector<std::tuple<const char*, const char*, const char*>> chats = {
        {"guess what i do", "lol nope. nurse", "Miles off, then."},
        {"guess what i do", "Electrician. Thirty years. Knees are shot.", "Never would have got that."},
        {"guess what i do", "wait how did you know??", "Called it!"},
        {"guess what i do", "im 31 and a half and i do taxes", "Never would have got that."},
        // Nor is news told on after it a truth told: she let the guess go.
        {"guess what i do", "skipped my 9am lecture again lmao", "Hm."},
        // Only a guess is answered: what follows an answer that guessed nothing is read as ever.
        {"what's the capital of australia", "lol nope", "Hm."},
    };
    for (const auto& [guess, reply, answer] : chats) {
        AIRelay relay{kGuesser};
        RelayPlayer player(relay, 7);
        player.say(guess);
        player.say(reply);
        EXPECT_EQ(relay.history("alex", 7).back().aiMessages.front(), answer) << reply;
    }
}

// A choice gets a reason after its line, unless the line was written for what the message names.
TEST(AIRelay, AChoiceLineWrittenForTheQuestionTakesNoReason) {
    constexpr const char* kChooser = R"({"words": {"betweenTwo": ["or"]}, "characters": {"7": {
        "replies": {"choice": {"lines": ["{pick}, easy."],
                               "linesFor": [{"words": ["do you fix"], "lines": ["Mostly {pick}."]}]}},
        "likes": ["tea", "acoustic"], "reasons": ["It just feels right."], "fallbacks": ["Hm."]}}})";
    for (const auto& [asked, answer] : std::vector<std::pair<const char*, const char*>>{
             {"tea or coffee?", "Tea, easy. It just feels right."},
             {"what do you fix, electric or acoustic?", "Mostly acoustic."}}) {
        AIRelay relay{kChooser};
        RelayPlayer player(relay, 7);
        player.say(asked);
        EXPECT_EQ(relay.history("alex", 7).back().aiMessages.front(), answer) << asked;
    }
}

// A question's "answeredBy" words answer it as a phrase, not each word on its own.
TEST(AIRelay, AQuestionIsAnsweredByItsWordsAsAPhrase) {
    constexpr const char* kAsker = R"({"characters": {"7": {
        "topics": [{"kind": "music", "words": ["song"], "lines": ["La la."]}],
        "questions": [{"kind": "family", "text": "Got a sister?", "answeredBy": ["my sister"]}],
        "fallbacks": ["Hm."]}}})";
    for (const auto& [told, asked] : std::vector<std::pair<const char*, bool>>{
             {"my sister sings that song", false}, {"my brother sings to his sister", true}, {"a song", true}}) {
        AIRelay relay{kAsker};
        RelayPlayer player(relay, 7);
        player.say(told);
        EXPECT_EQ(std::ranges::count(player.texts(Message::Text, "text"), std::string("Got a sister?")), asked ? 1 : 0)
            << told;
    }
}

// Of two topics that a message points at as much, one whose phrase holds every word by which the other points at it
// says more: "mapping the night sky" more than "night sky" and "sky"; but not more than a word beside it, "star".
TEST(AIRelay, APhraseSaysMoreThanTheWordsInIt) {
    for (const auto& [stars, asked, topic] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {R"(["sky", "night sky"])", "what does mapping the night sky involve?", "work"},
             {R"(["night sky", "star"])", "does mapping the night sky help a star?", "stars"}}) {
        AIRelay relay{std::string(R"({"characters": {"7": {"topics": [{"kind": "stars", "words": )") + stars +
                      R"(, "lines": ["The sky!"]}, {"kind": "work", "words": ["mapping the night sky"],
                      "lines": ["I map it."]}], "fallbacks": ["Hm."]}}})"};
        RelayPlayer player(relay, 7);
        player.say(asked);
        EXPECT_EQ(relay.history("alex", 7).back().reading.topic, topic) << asked;
    }
}

// Each list that the reader knows is in the content, under its own section and of its own shape, and the content has
// no list that the reader does not read: a key misspelt on either side would leave a list empty.
TEST(AIRelayContent, HoldsEveryListOfTheReaderAndNoOther) {
    const ValueMap content =
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value();
    std::set<std::pair<std::string, std::string>> known, held;
    for (const host::ReaderList& list : host::kReaderLists) {
        known.emplace(list.section, list.key);
        const Value& value = valueForKey(valueMapForKey(content, std::string(list.section)), std::string(list.key));
        const bool map = list.holds == host::ReaderList::News || list.holds == host::ReaderList::Pairs;
        EXPECT_EQ(value.getType(), map ? Value::Type::Map : Value::Type::Vector) << list.key;
    }
    for (const char* section : {"messageKinds", "words"}) {
        for (const auto& [key, value] : valueMapForKey(content, section)) held.emplace(section, key);
    }
    EXPECT_EQ(held, known);
}

/// The sample content's spelling: its shorthand and faces.
const host::Spelling& sampleSpelling() {
    static const host::Spelling spelling(valueMapForKey(
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value(),
        "spelling"));
    return spelling;
}

TEST(AIRelayWords, MeetByTheirStems) {
    using host::RelayWords;
    for (const auto& [said, keyword] : std::vector<std::pair<const char*, const char*>>{{"We got married!", "marry"},
                                                                                        {"I was baking", "bake"},
                                                                                        {"Two puppies", "puppy"},
                                                                                        {"I\u2019m swimming", "swim"},
                                                                                        {"Saw the stars", "star"}}) {
        EXPECT_GT(scoreOf({RelayWords::of(keyword, sampleSpelling())}, RelayWords::of(said, sampleSpelling())), 0)
            << said;
    }
    EXPECT_GT(scoreOf({RelayWords::of("star", sampleSpelling())}, RelayWords::of("a star", sampleSpelling())),
              scoreOf({RelayWords::of("star", sampleSpelling())}, RelayWords::of("stars", sampleSpelling())));
    EXPECT_TRUE(RelayWords::of("Are you working on a song?", sampleSpelling())
                    .holds(RelayWords::of("work on", sampleSpelling())));
    EXPECT_EQ(scoreOf({RelayWords::of("looking at", sampleSpelling())},
                      RelayWords::of("I'm looking for flights", sampleSpelling())),
              0);
    // A letter typed over and over meets the word typed with it twice.
    EXPECT_EQ(RelayWords::of("LMAOOOOO heyyy, sooo cool", sampleSpelling()).words,
              (std::vector<std::string>{"lmaoo", "heyy", "soo", "cool"}));
    // And one drawn out at its end meets the word typed once, but "me tooo" is no "me to", nor "coffee" "coffe".
    for (const auto& [said, phrase, meets] :
         std::vector<std::tuple<const char*, const char*, bool>>{{"no wayyy", "no way", true},
                                                                 {"how are youuu", "how are you", true},
                                                                 {"heyy", "hey", true},
                                                                 {"nooo", "no", true},
                                                                 {"me tooo", "me too", true},
                                                                 {"me tooo", "me to", false},
                                                                 {"coffees", "coffee", true},
                                                                 {"good", "god", false},
                                                                 // Typed short, or spelt another way.
                                                                 {"fav song", "favourite song", true},
                                                                 {"my favorite colors", "favourite colour", true},
                                                                 {"thats so cool", "that's so cool", true},
                                                                 {"how r u", "how r you", true},
                                                                 {"u", "us", false}}) {
        EXPECT_EQ(RelayWords::of(said, sampleSpelling()).holds(RelayWords::of(phrase, sampleSpelling())), meets)
            << said << " / " << phrase;
    }
    // A face that laughs laughs once, however many there are; another face beside words says nothing.
    EXPECT_EQ(RelayWords::of("KAI \U0001F62D\U0001F62D ok \U0001F642", sampleSpelling()).words,
              (std::vector<std::string>{"kai", "haha", "ok"}));
    // A face sent alone says what it shows, once.
    EXPECT_EQ(RelayWords::of("\U0001F618\U0001F618 \u2764\uFE0F", sampleSpelling()).words,
              (std::vector<std::string>{"kiss", "heart"}));
}

// A list of phrases held in a table reads as the same phrases read each on its own: the same score, the same first
// place and each phrase found where it stands, whether it is the first, the last or in the middle; a text without words
// is left out. Lists share their table's texts.
TEST(AIRelayWords, PhrasesHeldInATableReadAsTheirWords) {
    using host::Phrases, host::RelayWords, host::WordTable;
    WordTable table;
    const std::vector<std::string> texts = {"night sky", "", "!!", "Stars", "working on a song", "sky", "no wayyy"};
    const Phrases phrases(texts, table, host::Spelling::none());
    const Phrases others({"sky", "song"}, table, host::Spelling::none());
    std::vector<RelayWords> apart;
    for (const std::string& text : texts) {
        if (RelayWords words = RelayWords::of(text, host::Spelling::none()); !words.empty())
            apart.push_back(std::move(words));
    }
    ASSERT_EQ(phrases.size(), apart.size());
    for (std::size_t at = 0; at < apart.size(); ++at) {
        ASSERT_EQ(phrases[at].size(), apart[at].size()) << at;
        for (std::size_t word = 0; word < apart[at].size(); ++word) {
            EXPECT_EQ(phrases[at].word(word), apart[at].words[word]);
            EXPECT_EQ(phrases[at].stem(word), apart[at].stems[word]);
        }
    }
    EXPECT_EQ(others[0].word(0), "sky");
    EXPECT_EQ(table.idOf("sky"), table.idOf("sky"));
    EXPECT_NE(table.idOf("sky"), table.idOf("song"));
    for (const char* said : {"I love the night sky, no way", "a star!! stars", "i'm working on a song about the sky",
                             "no way", "nothing", ""}) {
        SCOPED_TRACE(said);
        const RelayWords message = RelayWords::of(said, host::Spelling::none());
        EXPECT_EQ(scoreOf(phrases, message), scoreOf(apart, message));
        for (std::size_t from : {0, 3}) EXPECT_EQ(firstOf(phrases, message, from), firstOf(apart, message, from));
        for (std::size_t at = 0; at < apart.size(); ++at) EXPECT_EQ(message.find(phrases[at]), message.find(apart[at]));
    }
}

// A cue of news that has no words is left out with what it says the news is about, and every other cue keeps its own.
TEST(AIRelayWords, NewsCuesKeepWhatEachSaysTheNewsIsAbout) {
    const ValueMap kinds = {{"badNews", ValueMap{{"!!", "the marks"}, {"broke up", "the break-up"}, {"lost", ""}}}};
    const host::MessageReader reader(kinds, {}, host::Spelling());
    EXPECT_EQ(reader.read("we broke up", false).about, "the break-up");
    EXPECT_EQ(reader.read("we broke up", false).kind, host::MessageKind::BadNews);
}

// A sum is worked out by each of the content's words for a sign, in any case, and by each symbol, with or without
// spaces: "12 times 4", "12 TIMES 4", "12*4", "12 × 4".
TEST(AIRelaySampleCharacters, WorkOutASumByEachWordOfItsSign) {
    const ValueMap content =
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value();
    const host::MessageReader reader(valueMapForKey(content, "messageKinds"), valueMapForKey(content, "words"),
                                     sampleSpelling());
    const std::map<std::string, std::string> results = {
        {"*", "48"}, {"+", "16"}, {"-", "8"}, {"/", "3"}, {"%", "0.48"}};
    std::vector<std::pair<std::string, std::string>> sums;
    const ValueMap& signs = valueMapForKey(valueMapForKey(content, "words"), "sumWords");
    ASSERT_THAT(signs, SizeIs(testing::Ge(5u)));
    for (const auto& [typed, sign] : signs) {
        std::string shouted = typed;
        for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& said : {typed, shouted})
            sums.emplace_back("what's 12 " + said + " 4?", results.at(sign.asString()));
    }
    for (const auto& [symbol, sign] :
         std::vector<std::pair<std::string, std::string>>{{"*", "*"}, {"+", "+"}, {"/", "/"}, {"-", "-"}}) {
        sums.emplace_back("what's 12" + symbol + "4?", results.at(sign));
        sums.emplace_back("what's 12 " + symbol + " 4?", results.at(sign));
    }
    sums.emplace_back("what's 12 \u00d7 4?", "48");
    sums.emplace_back("what's 1.5 x 4", "6");
    sums.emplace_back("whats 15% of 80", "12");
    for (const auto& [message, about] : sums) {
        const host::MessageReading reading = reader.read(message, false);
        EXPECT_EQ(nameOf(reading.kind), "unknowable") << message;
        EXPECT_EQ(reading.about, about) << message;
    }
}

// A line counts as said where a text of the chat is that line, holds it beside another, or says it back with what it
// named; a text that only shares its words says none. It is known by the texts alone, as an earlier run of the relay,
// or one that read the content again, wrote them.
TEST(AIRelayWords, LinesSaidAreKnownByTheTextsOfTheChat) {
    using Character = host::AIRelayCharacter;
    host::LineTable lines;
    for (const char* line : {"Hmm, {about} then.", "Right.", "Sure.", "Okay!", "{pick}, easy."}) lines.idOf(line);
    lines.close();
    const Character::Filled filled(lines);
    const std::vector<std::pair<std::vector<std::string>, std::set<std::string>>> cases = {
        {{}, {}},
        {{"Right."}, {"Right."}},
        {{"Well. Hmm, the big wave then. Right."}, {"Hmm, {about} then.", "Right."}},
        {{"Sure. Okay!", "Hmm, your exam then."}, {"Sure.", "Okay!", "Hmm, {about} then."}},
        {{"Tea, easy."}, {"{pick}, easy."}},
        {{"Right. Sure thing", "Okay"}, {"Right."}},
    };
    for (const auto& [texts, said] : cases) {
        SCOPED_TRACE(texts.empty() ? "nothing said" : texts.front());
        const Character::Said known(lines, filled, texts);
        std::set<std::string> found;
        for (Character::Line line = 0; line < lines.size(); ++line) {
            if (known[line]) found.emplace(lines.text(line));
        }
        EXPECT_EQ(found, said);
    }
}

/// The sample characters' personalities, by id.
const ValueMap& samplePersonalities() {
    static const ValueMap personalities = valueMapForKey(
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value(),
        "characters");
    return personalities;
}

AIRelay sampleRelay() {
    return AIRelay(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value());
}

/// Whether a word of what the answer names, beyond "your" and "the", is a form of one of the message's.
bool namesSomethingOf(const std::string& about, const std::string& message) {
    const host::RelayWords named = host::RelayWords::of(about, host::Spelling::none()),
                           said = host::RelayWords::of(message, host::Spelling::none());
    for (std::size_t at = 0; at < named.size(); ++at) {
        if (named.words[at] == "your" || named.words[at] == "the" || named.words[at] == "a") continue;
        if (std::ranges::find(said.stems, named.stems[at]) != said.stems.end()) return true;
    }
    return false;
}

// Each sample character reads every kind of message for what it is, answers from the topic that it is about, and over
// the whole chat says no line twice, asks no question twice, and never asks what the player asked or told it.
TEST(AIRelaySampleCharacters, AnswerEachKindOfMessageInKindAndOnTopicAndNeverRepeatOrAskBack) {
    AIRelay relay = sampleRelay();
    for (const auto& [characterId, messages] : sampleChats()) {
        SCOPED_TRACE(characterId);
        RelayPlayer player(relay, characterId);
        std::set<std::string> said, toldTopics, askedKinds, kindsMet;
        std::vector<std::string> playerSaid;
        for (const SampleMessage& message : messages) {
            SCOPED_TRACE(message.text);
            player.say(message.text);
            const AIRelay::Interaction& exchange = relay.history("alex", characterId).back();
            const host::AIRelayCharacter::Reading& reading = exchange.reading;
            kindsMet.insert(std::string(nameOf(message.kind)));
            EXPECT_EQ(nameOf(reading.kind), nameOf(message.kind));
            EXPECT_EQ(reading.topic, message.topic);
            ASSERT_THAT(exchange.aiMessages, testing::Not(IsEmpty()));
            const std::string& line = exchange.aiMessages.front();
            switch (message.kind) {
                case host::MessageKind::GoodNews:
                case host::MessageKind::BadNews:
                case host::MessageKind::Activity:
                    EXPECT_THAT(
                        host::RelayWords::of(line, host::Spelling::none()).text(0, line.size()),
                        testing::HasSubstr(
                            host::RelayWords::of(reading.about, host::Spelling::none()).text(0, reading.about.size())))
                        << "names what the news or doing was about";
                    EXPECT_TRUE(namesSomethingOf(reading.about, message.text)) << reading.about;
                    break;
                case host::MessageKind::Choice:
                    EXPECT_THAT(reading.options, SizeIs(2));
                    EXPECT_THAT(reading.options, testing::Contains(reading.pick));
                    EXPECT_THAT(host::RelayWords::of(line, host::Spelling::none()).text(0, line.size()),
                                testing::HasSubstr(reading.pick));
                    break;
                default: break;
            }
            if (message.kind == host::MessageKind::Goodbye) {
                EXPECT_THAT(exchange.aiMessages, SizeIs(1)) << "a goodbye asks nothing back";
            } else if (!reading.question.empty()) {
                EXPECT_EQ(exchange.aiMessages.back(), reading.question);
                EXPECT_TRUE(askedKinds.insert(reading.questionKind).second) << "asked again: " << reading.question;
                EXPECT_FALSE(toldTopics.contains(reading.questionKind)) << "told already: " << reading.question;
                for (const std::string& asked : playerSaid) {
                    EXPECT_NE(host::RelayWords::of(asked, host::Spelling::none()).words,
                              host::RelayWords::of(reading.question, host::Spelling::none()).words)
                        << "asked back";
                }
                EXPECT_NE(host::RelayWords::of(message.text, host::Spelling::none()).words,
                          host::RelayWords::of(reading.question, host::Spelling::none()).words)
                    << "asked back";
            }
            for (const std::string& text : exchange.aiMessages) {
                EXPECT_TRUE(said.insert(text).second) << "said again: " << text;
            }
            playerSaid.push_back(message.text);
            if (message.kind == host::MessageKind::Statement && !message.topic.empty())
                toldTopics.insert(message.topic);
        }
        EXPECT_THAT(kindsMet, SizeIs(13)) << "every kind of message but an offered answer";
    }
}

/// Whether the text says the line, with what fills each "{...}" of it: its parts around them, in their order.
bool saysTheLine(std::string_view text, std::string_view line) {
    for (std::size_t from = 0, part = 0;; ++part) {
        const std::size_t open = std::min(line.find('{'), line.size());
        const std::size_t at = text.find(line.substr(0, open), from);
        if (at == std::string_view::npos || (part == 0 && at != 0)) return false;
        from = at + open;
        const std::size_t close = line.find('}', open);
        if (close == std::string_view::npos) return true;
        line.remove_prefix(close + 1);
    }
}

/// The texts of a list of lines of the personality, and of the lists of lines of its "linesFor".
std::vector<std::string> linesOfList(const ValueMap& list) {
    std::vector<std::string> lines;
    for (const char* key : {"lines", "heard"}) {
        for (const Value& line : valueVectorForKey(list, key)) lines.push_back(line.asString());
    }
    for (const Value& entry : valueVectorForKey(list, "linesFor")) {
        for (const Value& line : valueVectorForKey(entry.asValueMap(), "lines")) lines.push_back(line.asString());
    }
    return lines;
}

// Each kind answers as its row of kMessageKinds says: one that takes no topic, as a kind added with its row alone
// takes none, with a line of its own and no topic's, though the message names a topic ("off to the beach", "when you
// surf"); one that takes a topic, from the topic of the message. A kind that has
// no chat here fails, so that a new kind comes with one.
TEST(AIRelaySampleCharacters, AnswerEachKindAsItsRowSays) {
    constexpr int kKai = 88003;
    // The messages of a chat with Kai, after "hey", the last of each kind; "(offered)" is the first answer that Kai
    // offered to its last question.
    const std::map<std::string, std::vector<std::string>> chats = {
        {"statement", {"I have a dog named Biscuit"}},
        {"question", {"What should I have for dinner?"}},
        {"greeting", {"morning! how's the surf?"}},
        {"goodbye", {"ok bye, off to the beach"}},
        {"good news", {"We adopted a puppy!"}},
        {"bad news", {"I'm so stressed out about work"}},
        {"about them", {"Do you get along with your family?"}},
        {"choice", {"Summer or winter?"}},
        {"invitation", {"Would you teach me to surf?"}},
        {"compliment", {"you're so handsome when you surf"}},
        {"rudeness", {"you're a terrible surfer lol"}},
        {"activity", {"I'm cooking dinner"}},
        {"unknowable", {"What's the capital of France?"}},
        {"offered answer", {"(offered)"}},
        {"guess answered", {"guess how old i am", "nope, how about you?"}},
    };
    const ValueMap& kai = valueMapForKey(samplePersonalities(), std::to_string(kKai));
    std::vector<std::string> topicLines;
    for (const Value& topic : valueVectorForKey(kai, "topics")) {
        for (std::string& line : linesOfList(topic.asValueMap())) topicLines.push_back(std::move(line));
    }
    AIRelay relay = sampleRelay();
    for (const host::MessageKindTraits& row : host::kMessageKinds) {
        const std::string name(row.name);
        SCOPED_TRACE(name);
        ASSERT_TRUE(chats.contains(name)) << "no chat of this kind";
        RelayPlayer player(relay, kKai);
        player.send(Message::DeleteConversation, {{"username", "alex"}, {"characterId", kKai}});
        player.say("hey");
        for (const std::string& message : chats.at(name)) {
            if (message != "(offered)") {
                player.say(message);
                continue;
            }
            player.send(Message::PlayerChoices);
            player.say(base64Decode(
                valueVectorForKey(valueMapForKey(player.answers.back(), "data"), "parsedChoices").at(0).asString()));
        }
        const AIRelay::Interaction& answered = relay.history("alex", kKai).back();
        ASSERT_EQ(nameOf(answered.reading.kind), name) << "the chat's last message is of another kind";
        const std::string& line = answered.aiMessages.front();
        if (row.takesATopic) {
            EXPECT_THAT(answered.reading.topic, testing::Not(IsEmpty()));
            continue;
        }
        EXPECT_THAT(answered.reading.topic, IsEmpty());
        const std::vector<std::string> own = linesOfList(valueMapForKey(valueMapForKey(kai, "replies"), name));
        EXPECT_TRUE(std::ranges::any_of(own, [&line](const std::string& each) { return saysTheLine(line, each); }))
            << line;
        EXPECT_THAT(topicLines, testing::Not(testing::Contains(line)));
    }
}

// Its own question asked back ("how about you?") the character answers of itself, from the topic that it asked of;
// after its opening, which asks how the player's day was, it says how it is.
TEST(AIRelaySampleCharacters, AnswerTheirOwnQuestionAskedBack) {
    for (const int characterId : {88002, 88003}) {
        SCOPED_TRACE(characterId);
        AIRelay relay = sampleRelay();
        RelayPlayer player(relay, characterId);
        player.say("not much, what about you?");
        EXPECT_EQ(nameOf(relay.history("alex", characterId).back().reading.kind), "greeting");
        player.say("I love the rain");
        const std::string asked = relay.history("alex", characterId).back().reading.questionKind;
        ASSERT_FALSE(asked.empty());
        player.say("hmm, how about you?");
        const host::AIRelayCharacter::Reading& reading = relay.history("alex", characterId).back().reading;
        EXPECT_EQ(nameOf(reading.kind), "about them");
        EXPECT_EQ(reading.topic, asked);
        EXPECT_NE(reading.questionKind, asked);
        // What is said before asking back tells nothing of the chat's own topics (a laugh, "idk").
        const std::string askedNext = reading.questionKind;
        ASSERT_FALSE(askedNext.empty());
        player.say("haha idk, you?");
        EXPECT_EQ(relay.history("alex", characterId).back().reading.topic, askedNext);
    }
}

// A question is answered of what it asks, not of what is told around it, nor of the chat itself ("huh"); a word asked
// only by its marks reacts, and what is told names the topic.
TEST(AIRelaySampleCharacters, AnswerAQuestionOfWhatItAsks) {
    const std::vector<std::tuple<int, const char*, const char*>> asked = {
        {88003, "Cracked tops, huh. Is that from the dry air?", "guitar repair"},
        {88002, "Saturn!! Are the rings visible right now? I'm reading a book about Cassini tonight.", "telescope"},
        {88002, "omg saturn?? i'm literally on my couch eating cereal for dinner lol", "food"},
        {88002, "I just got home from marking spelling tests. Can you actually see the rings?", "telescope"},
        // A riddle asked and answered is a joke; a question of the character is none.
        {88002, "What do you call a fish with no eyes? A fsh.", "jokes"},
        {88003, "why didnt the sun go to college. bc it already had a million degrees", "jokes"},
        {88002, "why do you like stars? just curious", "stars"},
        {88003, "How do you make a living teaching surfing? Seems seasonal.", "work"},
        {88002, "What does mapping the night sky actually involve? Do you stay up all night?", "work"},
        // The first message reacts to what the opening line told, and answers what it asked.
        {88002, "lol saturn? nothing just lying in bed scrolling", "the player's day"},
    };
    for (const auto& [characterId, message, topic] : asked) {
        AIRelay relay = sampleRelay();
        RelayPlayer player(relay, characterId);
        player.say(message);
        EXPECT_EQ(relay.history("alex", characterId).back().reading.topic, topic) << message;
    }
}

// The question that the player just asked, and one that they answered without being asked, are not asked back.
TEST(AIRelaySampleCharacters, AQuestionThePlayerAskedOrAnsweredIsNotAskedBack) {
    const std::vector<std::tuple<int, std::vector<std::string>, std::string>> chats = {
        {88003, {"Are you more mountains or beach?"}, "Are you more mountains or beach?"},
        {88003, {"I have a cat", "Nice, hey"}, "Beach dog or sofa cat, if you had to pick?"},
        {88002, {"I'm a night owl too", "Hi Juno"}, "Are you a night owl too?"},
        {88002, {"what are you reading right now?"}, "What are you reading at the moment?"},
        {88002,
         {"my little sister just had a baby last week so i'm officially an aunt"},
         "Are you the oldest, the youngest, somewhere in the middle, or an only child?"},
    };
    for (unsigned seed = 0; seed < 6; ++seed) {
        for (const auto& [characterId, messages, never] : chats) {
            SCOPED_TRACE(never);
            AIRelay relay = sampleRelay();
            relay.seed = seed;
            RelayPlayer player(relay, characterId);
            for (const std::string& message : messages) player.say(message);
            EXPECT_THAT(player.texts(Message::Text, "text"), testing::Not(testing::Contains(never)));
        }
    }
}

// Anything kind said of the character is a compliment, whatever it praises, and kindness denied is rude; boredom said
// plainly is rude, but not of the player's own things; a greeting may ask how the character is; and the news of someone
// close is said back as theirs.
TEST(AIRelaySampleCharacters, ReadKindnessRudenessGreetingsAndNewsForWhatTheyMean) {
    using enum host::MessageKind;
    const ValueMap content =
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value();
    const host::MessageReader reader(valueMapForKey(content, "messageKinds"), valueMapForKey(content, "words"),
                                     sampleSpelling());
    const std::vector<std::tuple<const char*, host::MessageKind, const char*>> messages = {
        {"You have a really nice laugh", Compliment, ""},
        {"Your taste in music is great", Compliment, ""},
        {"I really enjoy your company", Compliment, ""},
        {"Has anyone ever told you that you have a lovely voice?", Compliment, ""},
        {"You're not boring at all", Compliment, ""},
        {"Nice, tell me about your telescope", AboutThem, ""},
        {"You're not very funny", Rudeness, ""},
        {"You're a terrible surfer lol", Rudeness, ""},
        {"I had a terrible day, how was yours?", BadNews, "the day you've had"},
        {"This is so boring", Rudeness, ""},
        {"I'm bored", Rudeness, ""},
        {"My job is so boring", Statement, ""},
        {"I love surfing too!", Statement, ""},
        {"Hi Juno, how are you doing today?", Greeting, ""},
        {"How's your morning been?", Greeting, ""},
        {"My brother just got engaged!", GoodNews, "your brother's engagement"},
        {"My little sister had a baby", GoodNews, "your little sister's baby"},
        {"My dad lost his job", BadNews, "your dad's job"},
        {"My grandma passed away", BadNews, "your grandma"},
        {"My best friend is moving away", BadNews, "your best friend's move"},
        {"My friend and I had a fight", BadNews, "the fight"},
        {"My grandma fell and hurt her hip", BadNews, "your grandma's hip"},
        // The news is of the one named nearest before it.
        {"Sorry, just got a text from my sister. Our dad's back in the hospital", BadNews, "your dad"},
        {"my cat is sick and i'm worried", BadNews, "your cat"},
        {"we just bought our first house!", GoodNews, "your first house"},
        {"My dad's been really sick lately", BadNews, "your dad"},
        {"I failed my exam and my mum is cross", BadNews, "your exam"},
        {"I got some bad news today", BadNews, ""},
        // Only a clean thing is said back; a word that only looks like news ("ill" for "I'll") is none.
        {"My mate moved away last month and I miss him loads", BadNews, "your mate's move"},
        {"Just back from a night shift, I'm a paramedic", BadNews, "the night shift"},
        {"I'm feeling ill today", BadNews, ""},
        {"Great news, my cousin just got married!", GoodNews, "your cousin's wedding"},
        // Asking how the character is wins over anything else in a greeting.
        {"hey! doing great, how are you?", Greeting, ""},
        {"evening! hows your night going so far?", Greeting, ""},
        {"morning! how was the surf today?", Greeting, ""},
        // Rudeness typed loosely is rude; a question that calls itself silly, or ends in "whatever", is not.
        {"youre a bit annoying tbh", Rudeness, ""},
        {"ur so full of yourself", Rudeness, ""},
        {"sorry if this is a stupid question, do you like jazz?", AboutThem, ""},
        {"do you believe in ghosts or whatever?", AboutThem, ""},
        {"I'm kind of a homebody, just so you know", Statement, ""},
        // What she tells of herself is named back.
        {"I'm a teacher", Activity, "a teacher"},
        {"I work as a part-time barista", Activity, "a part-time barista"},
        {"I actually paint a bit of watercolour", Activity, "watercolour"},
        {"I run a small plumbing business", Activity, "a small plumbing business"},
        {"good! just cooked way too much pasta for one person", Activity, "pasta"},
        {"Just making myself some cocoa before bed.", Activity, "making some cocoa"},
        {"i do pottery on weekends", Activity, "pottery"},
        // A plan proposed is an invitation without a question mark.
        {"we should go stargazing sometime", Invitation, ""},
        {"ill bring snacks if you bring the music", Invitation, ""},
        // A goodbye may speak of sleep, and thanks is kind.
        {"thanks for the chat, time for bed", Goodbye, ""},
        {"aww that's so sweet", Compliment, ""},
        {"you seem like great fun", Compliment, ""},
        {"ok so what's the scariest thing you've seen", AboutThem, ""},
        {"night kai, thanks for the laughs", Goodbye, ""},
        {"night shifts are the worst, I'm wiped out", BadNews, "the night shift"},
        {"if i came to the beach would you give me a lesson", Invitation, ""},
        {"did you always want to do this when you were a kid?", AboutThem, ""},
        {"my grandad just turned ninety!!", GoodNews, "your grandad's birthday"},
        // What a message says holds its praise and its news, not what it asks; thanks and praise of what the
        // character said are kind, and "lovely" is no form of "love".
        {"ok your voice note just now?? your voice is ridiculously soothing", Compliment, ""},
        {"Quiz question for you: who won the cup final? I bet you don't know", Unknowable, ""},
        {"thx man", Compliment, ""},
        {"That's such a lovely way of putting it", Compliment, ""},
        {"you're way funnier than i expected lol", Compliment, ""},
        {"The sea doesn't care how you feel. That's oddly comforting", Compliment, ""},
        {"fine, what's the worst film you love then", AboutThem, ""},
        {"did u have to be like a genius at school to do ur job", AboutThem, ""},
        // A greeting may open a message that goes on; two things with "or" are a choice without a question mark.
        {"Hello Kai. Sorry in advance if I'm a bit quiet tonight.", Greeting, ""},
        {"well hello, stargazer", Greeting, ""},
        {"hey, what's your favourite film?", AboutThem, ""},
        {"cats or dogs", Choice, ""},
        {"surf or guitar. pick one", Choice, ""},
        {"I'll text my sister or my mum later", Statement, ""},
        {"Is your family into surfing too or are you the odd one out?", AboutThem, ""},
        // A plan named by when is an invitation; asking what the character does then is not.
        {"drinks thursday. you in", Invitation, ""},
        {"How about Thursday at eight? I'll book a table.", Invitation, ""},
        {"What are you doing on Saturday?", AboutThem, ""},
        {"exam tomorrow lol", Statement, ""},
        // Leaving ends a message, or it is no goodbye; a guessing game is unknowable, and her fear is her own.
        {"ok i gotta feed pickle, talk tomorrow! night juno", Goodbye, ""},
        {"ok bed. night", Goodbye, ""},
        {"ugh my best friend just got dumped, i have to go hug her", BadNews, "your best friend's break-up"},
        {"bet you can't guess my middle name", Unknowable, ""},
        {"we should go camping", Invitation, ""},
        {"can I come?", Invitation, ""},
        {"ok i should go, night", Goodbye, ""},
        // A guess at the character asks whether it is so.
        {"lemme guess ur like 27", AboutThem, ""},
        {"you must be a morning person", AboutThem, ""},
        {"i bet you've broken a lot of hearts", AboutThem, ""},
        {"I bet you're a great cook", Compliment, ""},
        // A favourite asked for with "go" at the end asks, but "ok go" does not.
        {"fav planet go", Question, ""},
        {"ok go", Statement, ""},
        {"what's your biggest fear?", AboutThem, ""},
        // What is said back ends at a comma, with what was being done, or where it was done.
        {"my bro broke his arm skating. hospital all afternoon", BadNews, "your bro's arm"},
        {"He had a fall last month and broke his hip", BadNews, "his hip"},
        {"my best friend just passed her driving test!!", GoodNews, "your best friend's driving test"},
        {"just got back from the gym, legs are dead", Activity, "the gym"},
        {"just sitting on my balcony with some tea", Activity, "sitting on your balcony"},
        {"i work at a vet clinic", Activity, "a vet clinic"},
        {"I'm doing a part time degree in accounting, so numbers are my life", Activity, "a part time degree"},
        {"I played guitar as a teen, my fingers hurt so bad I gave up", BadNews, "your fingers"},
        {"i'm terrible at balance just so you know", Statement, ""},
        {"do you ever talk about anything other than waves", Rudeness, ""},
        {"ok i'm off. no serenading me next time", Goodbye, ""},
        {"i'm good thanks, you?", AboutThem, ""},
        {"quick one, what's 17 times 23? my calculator died", Unknowable, "391"},
        {"i got a raise today!! my boss finally noticed", GoodNews, "the raise"},
        {"my sister didn't get into the course she wanted, she's gutted", BadNews, "your sister"},
        {"would you rather spend a week at the South Pole, or a week on a tropical island?", Choice, ""},
        {"do you still put your eye to a telescope sometimes?", AboutThem, ""},
        {"beer sometime", Invitation, ""},
        {"I've been trying to learn to bake bread this year", Activity, "bake bread"},
        {"he made half of them up, but it's one of my favourite memories", Statement, ""},
        {"any plans this weekend?", Question, ""},
        {"do you ever get bored of surfing?", AboutThem, ""},
        {"my best friend's dad passed away last night, she's in bits", BadNews, "your best friend's dad"},
        {"i'm a teacher too actually, primary school", Activity, "a teacher"},
        {"i'm gonna head off, thanks kai x", Goodbye, ""},
        {"this is kinda cringe ngl", Rudeness, ""},
        {"My old shipmate passed last week. Heart gave out.", BadNews, "your old shipmate"},
        {"Right, that's me off to my bunk. Fair winds, Juno", Goodbye, ""},
        {"she's stirring, I've gotta go. night Kai x", Goodbye, ""},
        {"you look really nice in your picture. sorry is that weird to say", Compliment, ""},
        {"yooo juno wsg", Greeting, ""},
        {"Fresh or dried, tomato or cream. Go.", Choice, ""},
        {"Let me cook for you one night. Proper carbonara", Invitation, ""},
        {"Oh and my sous chef just got engaged! The whole kitchen cheered", GoodNews, "the engagement"},
        {"What a beautiful pair of lives you lead, honestly", Compliment, ""},
        {"My sister's marriage is ending; they simply stopped talking to each other", BadNews,
         "your sister's marriage"},
        {"lmaooo ok that one got me", Compliment, ""},
        {"my mum's in hospital though, she had a fall. she's ok but it's a worry", BadNews, "your mum"},
        {"Bad news is my assistant coach tore his knee ligament playing five-a-side", BadNews,
         "your assistant coach's knee ligament"},
        {"The rain has finally started here, that fine kind that falls sideways", Statement, ""},
        {"are you flirting with me?", AboutThem, ""},
        {"i got rejected from my dream job", BadNews, "your dream job"},
        {"catch ya later surfer boy", Goodbye, ""},
        {"I'm retired now, I used to be a librarian.", Activity, "a librarian"},
        {"Perhaps I could watch one of your lessons.", Invitation, ""},
        {"Tell me how the surfing began. Was there a first wave?", Question, ""},
        {"not gonna lie the surf talk is kinda boring me. tell me something that isnt about waves", Rudeness, ""},
        {"just burned my toast while texting you so that's your fault", BadNews, "your toast"},
        {"i'm literally eating cold leftover noodles on the couch rn", Activity, "eating cold leftover noodles"},
        {"Hi Juno! So glad we matched, your profile made me laugh. How has your day been?", Greeting, ""},
        {"shut up, you roller skate?? that's adorable", Compliment, ""},
        {"also your profile pic is unreal, that tan tho", Compliment, ""},
        {"omg my mum just called, her biopsy came back clear!!", GoodNews, "your mum"},
        {"ok that's a great pick honestly, you have excellent bad taste", Compliment, ""},
        // What she is doing, after a greeting or with her "I" left out; and what she is not doing.
        {"hii. not much honestly, just lying in bed lol", Activity, "lying in bed"},
        {"currently eating cereal for dinner like a true adult", Activity, "eating cereal"},
        {"I have to admit I've never been surfing.", Statement, ""},
        {"I think I'd maybe try surfing if you were the one teaching.", Statement, ""},
        {"i work at a bubble tea place so my dawn is like 11am", Activity, "a bubble tea place"},
        // Of good and bad news, the first told; a day is no news of its own, and the news nearest its "my" is hers.
        {"my best friend just got engaged and im gonna cry", GoodNews, "your best friend's engagement"},
        {"He lost his first tooth today so he was WAY too excited to sleep", GoodNews, "the tooth"},
        {"My day was lovely, thank you for asking. I bought far too many peaches.", GoodNews, ""},
        {"my cat knocked a plant off the shelf and then my train got cancelled", BadNews, "your train"},
        {"my best friend moved to berlin and it's been weird not having her around", BadNews, "your best friend"},
        // Teasing kindly is kind, and a rude word in a question of two things is no rudeness.
        {"you're less boring than i expected ngl", Compliment, ""},
        {"were u a cool kid in school or a weird one", AboutThem, ""},
        // Laughter and "aww" alone react; they praise nothing.
        {"LMAOOO", Statement, ""},
        {"aww", Statement, ""},
        // A sum typed without a question mark, and a goodbye in the middle of a message.
        {"ok rapid fire whats 9 x 8", Unknowable, "72"},
        // A sum is worked out where it can be.
        {"whats 144 divided by 12", Unknowable, "12"},
        {"whats 12 percent of 340. doing my budget", Unknowable, "40.8"},
        {"what's 10 / 4", Unknowable, "2.5"},
        {"what's 5 divided by 0", Unknowable, ""},
        // Nor is a letter of UTF-8 a sign of a sum, though "×" shares its bytes: "é".
        {"was the caf\u00e9 open at 9 or 10?", Choice, ""},
        {"ok i'm actually falling asleep on the couch. night kai, or morning i guess", Goodbye, ""},
        {"i'm a nurse, nights mostly. so dawn for you is like bedtime for me lol", Activity, "a nurse"},
        {"mine is probably Fast 7. don't @ me", Statement, ""},
        {"Gotta run but I'm holding you to Friday", Goodbye, ""},
        {"what time do you go to bed?", AboutThem, ""},
        {"have a good night!", Goodbye, ""},
        {"brb, pizza's here", Goodbye, ""},
        // A few words of news need no "I"; praise of what was said is no news.
        {"ugh long day at work", BadNews, "the long day"},
        {"ngl that actually sounds sick", Statement, ""},
        {"My wife passed away two years ago.", BadNews, "your wife"},
        {"I have an old spaniel called Biscuit who snores louder than I do.", Statement, ""},
        // A plan is proposed by its day, not asked of: "Saturn is at opposition soon, right?"
        {"OMG hi!! Saturn is at opposition soon right??", Question, ""},
        {"like this saturday?? i know a hill with zero street lights", Invitation, ""},
        {"Would you like to get coffee on Sunday morning? After your surf, of course.", Invitation, ""},
        {"I'm free Thursday evening if you are. Bring your guitar and we'll jam.", Invitation, ""},
        {"I'll let you go now. It was lovely chatting, Kai.", Goodbye, ""},
        // What she does may open a clause of her message; a word of what a thing is like is not done.
        {"I'm out on the porch with a glass of red, listening to the crickets.", Activity, "listening to the crickets"},
        {"He's fifteen and thinks I'm the most embarrassing person alive.", Statement, ""},
        {"I play in a little folk band. We're terrible but we have fun.", Statement, ""},
        {"I like how you explain things, without dumbing it down.", Compliment, ""},
        {"that's so bad. i'm judging you a little", Statement, ""},
        {"You seem nice but a bit too chill. Do you ever worry about anything?", AboutThem, ""},
        {"i kind of draw? like little comics. nobody sees them though", Statement, ""},
        {"is fixing guitars hard? my strings keep going out of tune and i don't know why", Question, ""},
        {"What sort of pasta do you make? I've been wanting to try something new.", AboutThem, ""},
        {"Okay that's really charming. I like people who are good with their hands.", Compliment, ""},
        {"Sorry, I'm getting a bit sleepy, this wine is hitting.", Goodbye, ""},
        {"carbonara with real guanciale?? ok you have taste", Compliment, ""},
        {"sweet catch u on the water", Goodbye, ""},
        {"Thursday 9pm, my bar, first round on me?", Invitation, ""},
        {"My flatmate's moving out and I can't afford the rent alone. So that's fun.", BadNews, "your flatmate"},
        {"I finally saw the Andromeda galaxy with my own eyes last week!", GoodNews, "the andromeda galaxy"},
        {"im playing games and my mom keeps yelling at me to do the dishes", BadNews, "being yelled at"},
        {"What's the worst film you love? Please say it's a space movie with terrible physics.", AboutThem, ""},
        {"When I was a girl my father used to point out Orion to me from the back step.", Statement, ""},
        {"Oh, how lovely.", Statement, ""},
        {"ok this is gonna sound dumb but talking to you made my day better", Compliment, ""},
        {"i'm a software engineer, very boring", Activity, "a software engineer"},
        {"i am unemployed at the moment", Statement, ""},
        {"i'm making tacos tonight", Activity, "making tacos"},
        {"do you want to get married one day", AboutThem, ""},
        {"he passed a couple years ago", BadNews, ""},
        {"hahaha you're killing me", Statement, ""},
        {"i work the front desk at a vet clinic so my day was mostly cats screaming at me", Statement, ""},
        {"Honestly surfers always seem a bit full of themselves.", Rudeness, ""},
        {"So you teach surfing in the summer. Are your students mostly kids or adults?", AboutThem, ""},
        {"my dad's not been well", BadNews, "your dad"},
        {"My old dog Biscuit has been limping. The vet says it's arthritis.", BadNews, "your old dog"},
        {"i just watched a really sad film", Statement, ""},
        {"i work at a bank and its so boring", Activity, "a bank"},
        // What only might be is no news, and a plan proposed first is an invitation.
        {"Maybe you could teach me to surf someday. I'd probably be terrible.", Invitation, ""},
        {"we should get tacos on the beach sometime when im not dead tired", Invitation, ""},
        {"no way i'd get up that early lmao i'd actually die", Statement, ""},
        {"i'd be terrible at it honestly", Statement, ""},
        {"I'd love to, but I just got dumped", BadNews, "the break-up"},
        {"gtg my phone is dying", Goodbye, ""},
        {"nightt kai \U0001F499", Goodbye, ""},
        {"omg hi. on my break at work, night shift \U0001F643", BadNews, "the night shift"},
        {"talking to you now apparently \U0001F60F", Statement, ""},
        {"seriously your smile in that second pic?? unfair", Compliment, ""},
        {"ok the surfboard pic... you're very tan and very distracting", Compliment, ""},
        {"Be honest, do you actually play guitar well or do you just look good holding one.", AboutThem, ""},
        {"and no i dont want to hear about the waves rn", Rudeness, ""},
        {"rn im supposed to be studying for a stats exam but im here instead", Statement, ""},
        {"not a good day tbh", BadNews, ""},
        {"I'll be honest, this is my first time on one of these apps since my divorce.", BadNews, "the divorce"},
        {"Sorry, I'm tired tonight. This is getting a bit slow for me.", Rudeness, ""},
        {"rn im lying in bed w a face mask on", Activity, "lying in bed"},
        {"i make bubble tea 4 days a week", Activity, "bubble tea"},
        {"I'm an accountant myself, so I spend my days with spreadsheets", Activity, "an accountant"},
        {"my day was fine but talking to a surfer is an upgrade", Statement, ""},
        // What another does is none of hers.
        {"I'm a plumber. 26 years. Nobody thanks you till the water stops.", Activity, "a plumber"},
        {"my sister just got into med school and now my mom wont shut up about it", GoodNews,
         "your sister's med school"},
        {"ok biscuit needs his walk \U0001F436 talk tmrw?? \U0001F495", Goodbye, ""},
        {"Had my car towed today. Sixty quid to get it back.", BadNews, "your car"},
        {"come get boba w me tmrw at 4? first ones on me", Invitation, ""},
        // What she feels, is or looks for is no thing she does.
        {"i'm looking for something serious", Statement, ""},
        {"i'm bad at flirting", Statement, ""},
        {"i'm looking at the stars right now", Activity, "looking at the stars"},
        // Praise as players put it, to the character or alone.
        {"you're such a gem", Compliment, ""},
        {"ur a 10", Compliment, ""},
        {"You're a delight to chat with, truly.", Compliment, ""},
        {"nice profile btw", Compliment, ""},
        {"i'm glad we matched", Compliment, ""},
        // Plain rudeness needs no "you"; calling herself an idiot is none.
        {"this conversation is going nowhere", Rudeness, ""},
        {"that's so dumb", Rudeness, ""},
        {"not gonna lie that was lame", Rudeness, ""},
        {"you're kind of annoying", Rudeness, ""},
        {"i'm such an idiot lol", Statement, ""},
        // Bad news of a pet, a health, a journey; good news of a trip, a book, a birth.
        {"my cat ran away", BadNews, "your cat"},
        {"i have a migraine", BadNews, "the migraine"},
        {"my grandma has dementia", BadNews, "your grandma"},
        {"my flight got delayed 5 hours", BadNews, "your flight"},
        {"my brother is in a lot of trouble at school", BadNews, "your brother"},
        {"i'm going to japan next month!", GoodNews, "the trip"},
        {"my book got published!", GoodNews, "your book"},
        {"my nephew was born last night", GoodNews, "your nephew"},
        {"i got asked to be a bridesmaid", GoodNews, ""},
        {"i was born in leeds", Statement, ""},
        // News that holds a word of the other kind is read for what it tells.
        {"my dad's surgery went well", GoodNews, "your dad"},
        {"i lost 10 pounds", GoodNews, ""},
        {"i finally quit my awful job!", GoodNews, "your job"},
        // Plans asked without "with me", and leaving for work.
        {"i know a great italian place, want to go?", Invitation, ""},
        {"can i take you to a concert?", Invitation, ""},
        {"dinner on me?", Invitation, ""},
        {"can we call tonight?", Invitation, ""},
        {"i need to go to work now", Goodbye, ""},
        // Praise that sounds like a grumble, a denial or a tease, and praise of the chat itself.
        {"my day was mid until u messaged ngl", Compliment, ""},
        {"day was meh till u messaged lol", Compliment, ""},
        {"You're not bad company, for a surfer.", Compliment, ""},
        {"ur not half bad for a surfer", Compliment, ""},
        {"this is the most fun ive had talking to someone in a while", Compliment, ""},
        {"haven't laughed this much in ages", Compliment, ""},
        {"that is genuinely terrible taste and i respect it", Compliment, ""},
        // What another sentence says neither denies praise nor gives it to someone else.
        {"I'm not usually this chatty with people I don't know. You're easy to talk to.", Compliment, ""},
        {"People are boring. You're fun.", Compliment, ""},
        {"Not gonna lie, you're fun", Compliment, ""},
        // Flirting.
        {"i'd be looking at u more than the stars ngl", Compliment, ""},
        {"i'd fall off the board on purpose just so you'd have to save me ngl", Compliment, ""},
        {"so do u look as good in a wetsuit as in ur pics or \U0001F60F", Compliment, ""},
        {"do you always look this good", Compliment, ""},
        // Rudeness said plainly, of the character or of its kind.
        {"Honestly, you sound a bit like a postcard.", Rudeness, ""},
        {"lol you sound like a bot", Rudeness, ""},
        {"also surfing and guitar? thats like every guy on here", Rudeness, ""},
        {"surfing and a guitar, that's so basic", Rudeness, ""},
        // News: a thing approved, a child who left home; a joke taken back is none.
        {"omg also my transfer to the ER got approved today!!! \U0001F389", GoodNews, "your transfer"},
        {"My son moved out for university last week. The house is very quiet.", GoodNews, "your son's move"},
        {"my daughter left for uni this morning and the house feels so empty", GoodNews, "your daughter"},
        {"jk jk dont kill me \U0001F602", Statement, ""},
        // How the character is, typed short; leaving while winding down.
        {"hows ur night going tho", Greeting, ""},
        {"how was ur weekend", Greeting, ""},
        {"I should probably give her a call. It's been really nice talking with you though.", Goodbye, ""},
        {"ok i should get going, been fun talking", Goodbye, ""},
        // Typing the message is no thing she does; trivia is beyond the character.
        {"my cat just knocked my phone off the table while i was typing this", Statement, ""},
        {"ok random q, do sharks actually sleep? asking for my anxiety", Unknowable, ""},
        {"why is the sky blue", Unknowable, ""},
        {"Settle something for me: what is the tallest wave anyone has ever surfed?", Unknowable, ""},
        // Praise of what the character does, of its looks or of the chat, said without "you" or asked.
        {"thats honestly so cool. way cooler than my job lol", Compliment, ""},
        {"There's something lovely about a man who works with his hands.", Compliment, ""},
        {"Can I say your smile in that photo is very nice \U0001F60A", Compliment, ""},
        {"not gonna lie the surf pic on your profile did things to me \U0001F525", Compliment, ""},
        {"I'm up to talking to the cutest astronomer on this app obviously", Compliment, ""},
        {"hiii \U0001F60F looking at saturn huh, i'm looking at something way prettier rn", Compliment, ""},
        {"i might be blushing a little, don't tell anyone", Compliment, ""},
        {"carbonara girl. knew i liked you", Compliment, ""},
        {"heyyy my day was mid ngl but it just got better \U0001F60F", Compliment, ""},
        {"you're such a beach boy stereotype and I'm obsessed", Compliment, ""},
        // Teasing of the character's words, job or kind, with or without "you".
        {"u sound like a textbook", Rudeness, ""},
        {"surf at dawn, guitar at dusk. did you get that off a fridge magnet", Rudeness, ""},
        {"wow you talk a lot about yourself", Rudeness, ""},
        {"you talk way too much about stars lol", Rudeness, ""},
        {"that's the lamest thing i've heard all day", Rudeness, ""},
        {"ok but that was kind of lame", Rudeness, ""},
        {"sounds like a job a computer could do", Rudeness, ""},
        {"tbh astronomy is basically astrology right", Rudeness, ""},
        {"Bit old to be a surf bum though, aren't you?", Rudeness, ""},
        {"so you just look at the sky and get paid? must be nice", Rudeness, ""},
        {"lmao ok surfer boy", Rudeness, ""},
        {"my job is so boring", Statement, ""},
        // More news, and laughter that is none.
        {"My sister just became a great grandmother! Twins!", GoodNews, "your sister"},
        {"we just bought our first house!", GoodNews, "your first house"},
        {"i'm going to iceland next month to see the northern lights!", GoodNews, "the trip"},
        {"my best friend is moving to canada next month", BadNews, "your best friend's move"},
        {"they let go of like half the team, nobody saw it coming", BadNews, ""},
        {"my essay is due at 9am and i have like 200 words", BadNews, "the deadline"},
        {"lmao i'm dying", Statement, ""},
        // What she is and what she made herself; a call proposed.
        {"i've been a teacher for twenty years", Activity, "a teacher"},
        {"I run a small plumbing business.", Activity, "a small plumbing business"},
        {"can we facetime tomorrow night?", Invitation, ""},
        // A worry of being boring is no rudeness, and a snub or a dead chat is.
        {"sorry if i'm boring you", Statement, ""},
        {"you're not my type", Rudeness, ""},
        {"ur not even that interesting", Rudeness, ""},
        {"this conversation is dead", Rudeness, ""},
        {"i'm losing interest tbh", Rudeness, ""},
        {"You're a breath of fresh air, Juno.", Compliment, ""},
        {"stop you're making me smile at my phone like an idiot", Compliment, ""},
        // Plans asked short, a place offered, news of a tattoo or a hangover, and a ping.
        {"facetime later?", Invitation, ""},
        {"If you're ever passing through Yorkshire, the tea's on me.", Invitation, ""},
        {"we should go camping", Invitation, ""},
        {"i got my first tattoo today!", GoodNews, "the tattoo"},
        {"i'm so hungover", BadNews, "the hangover"},
        {"are you still there?", Greeting, ""},
        {"I'm retired now, but I was a postman for forty years.", Activity, "a postman"},
    };
    for (const auto& [message, kind, about] : messages) {
        const host::MessageReading reading = reader.read(message, false);
        EXPECT_EQ(nameOf(reading.kind), nameOf(kind)) << message;
        EXPECT_EQ(reading.about, about) << message;
    }
}

// The two things of a choice are what the player offered, however it is put; a question with "or" in it that offers
// nothing is none.
TEST(AIRelaySampleCharacters, ReadTheTwoThingsOfAChoice) {
    const ValueMap content =
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value();
    const host::MessageReader reader(valueMapForKey(content, "messageKinds"), valueMapForKey(content, "words"),
                                     sampleSpelling());
    const std::vector<std::pair<const char*, std::vector<std::string>>> choices = {
        {"tea or coffee?", {"tea", "coffee"}},
        {"red wine or white?", {"red wine", "white"}},
        {"which do you prefer, the beach or the mountains?", {"the beach", "the mountains"}},
        // What is so of the character is asked, not picked: it answers from its life.
        {"do you build your own guitars or just repair them", {}},
        {"u teach surfing? like to kids or adults or what", {}},
        {"do you prefer sunrise or sunset", {"sunrise", "sunset"}},
        {"would you rather have a dog or a cat", {"a dog", "a cat"}},
        {"ok important question. sunrise or sunset", {"sunrise", "sunset"}},
        {"would you rather surf or play guitar", {"surf", "play guitar"}},
        {"surfing or guitar if you could only keep one", {"surfing", "guitar"}},
        {"staying in or going out?", {"staying in", "going out"}},
        {"would you rather spend a week at the South Pole, or a week on an island?",
         {"spend a week at the south pole", "a week on an island"}},
        {"Is your family into surfing too or are you the odd one out?", {}},
        {"what do you do when you're not surfing or fixing guitars?", {}},
        {"do u do any sports or is it all telescopes", {}},
        // Asking whether there is one is no choice.
        {"Do you have any brothers or sisters?", {}},
        {"You have brother or sister?", {}},
        {"would you rather have a cat or a dog", {"a cat", "a dog"}},
        {"Do you have children? Or nieces and nephews?", {}},
        {"Is there a star or a constellation that means something to you?", {}},
        {"Beach bonfire or fancy cocktail bar?", {"beach bonfire", "fancy cocktail bar"}},
        {"Rooftop in town or a field in the middle of nowhere?", {"rooftop in town", "a field"}},
        {"Are your students mostly children or do grown ups take lessons too?", {}},
        // Each is said back as it was typed, a dash or a stroke between its words too.
        {"which is better, 7-8 or 8-9?", {"7-8", "8-9"}},
        {"night shifts or 9-5?", {"night shifts", "9-5"}},
        {"open 24/7 or just weekends?", {"open 24/7", "just weekends"}},
        {"7 - 8 or 8 - 9?", {"7 8", "8 9"}},
    };
    for (const auto& [message, options] : choices) {
        EXPECT_EQ(reader.read(message, false).options, options) << message;
    }
}

// What a character picks, it says as the player typed it: "7-8, no contest.", not "7 8".
TEST(AIRelaySampleCharacters, PickAsThePlayerTypedIt) {
    AIRelay relay = sampleRelay();
    for (const int characterId : {88001, 88002, 88003}) {
        SCOPED_TRACE(characterId);
        RelayPlayer player(relay, characterId);
        player.say("which is better, 7-8 or 8-9?");
        const AIRelay::Interaction& exchange = relay.history("alex", characterId).back();
        ASSERT_EQ(nameOf(exchange.reading.kind), "choice");
        ASSERT_THAT(exchange.aiMessages, testing::Not(IsEmpty()));
        EXPECT_THAT(exchange.aiMessages.front(), testing::HasSubstr(exchange.reading.pick));
        EXPECT_THAT(exchange.reading.pick, testing::AnyOf("7-8", "8-9"));
    }
}

// A line that says back what was asked answers a question, and one that opens with a yes or no a question that asks
// for one; a line that asks for agreement ("Right?") answers anything.
TEST(AIRelaySampleCharacters, AnswerAsTheMessageAsks) {
    const ValueMap content =
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value();
    const host::MessageReader reader(valueMapForKey(content, "messageKinds"), valueMapForKey(content, "words"),
                                     sampleSpelling());
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"what do you do all night", "I really do: dusk till dawn, five nights a week.", false},
        {"so you really work all night?", "I really do: dusk till dawn, five nights a week.", true},
        {"my daughter is obsessed with the moon", "How many? Saturn has well over a hundred moons.", false},
        {"how many moons does saturn have?", "How many? Saturn has well over a hundred moons.", true},
        {"ok but how many moons does saturn have", "How many? Saturn has well over a hundred moons.", true},
        {"that's so cool", "Right? The sky never runs out of ways to show off.", true},
        {"that's so cool", "Every clear night the sky is a little different.", true},
    };
    for (const auto& [message, line, fits] : cases) {
        EXPECT_EQ(reader.fitsTheAsking(host::RelayWords::of(message, sampleSpelling()),
                                       host::RelayWords::of(line, sampleSpelling())),
                  fits)
            << message << " / " << line;
    }
}

// A line that ends by asking is not followed by another question.
TEST(AIRelaySampleCharacters, AskNoSecondQuestionAfterALineThatAsks) {
    int asking = 0;
    for (unsigned seed = 0; seed < 8; ++seed) {
        for (const char* message : {"who cares about waves", "this is boring", "ur kinda annoying tbh"}) {
            AIRelay relay = sampleRelay();
            relay.seed = seed;
            RelayPlayer player(relay, 88003);
            player.say(message);
            const std::vector<std::string>& texts = relay.history("alex", 88003).back().aiMessages;
            ASSERT_FALSE(texts.empty());
            if (!texts.front().ends_with('?')) continue;
            ++asking;
            EXPECT_EQ(texts.size(), 1u) << message;
        }
    }
    EXPECT_GT(asking, 0);

    // Thanks after bad news gets no light question, but thanks after good news may; the news is what the message told,
    // whatever the chat made of it: one of the answers offered to the opening line, or an answer to a guess.
    struct Thanks {
        int character;
        std::vector<const char*> before;
        bool bad;
    };
    for (const auto& [character, before, bad] : std::vector<Thanks>{
             {88001, {"my mum is in hospital again"}, true},
             {88002, {"my mum is in hospital again"}, true},
             {88003, {"my mum is in hospital again"}, true},
             {88003, {"Not great, long day"}, true},
             {88002, {"guess what i do for work", "nope, and i just got fired today"}, true},
             {88003, {"guess what i do for work", "nope, and i just got fired today"}, true},
             {88002, {"i got the job!!"}, false},
             {88003, {"Pretty good, just finished work"}, false},
         }) {
        int asked = 0;
        AIRelay relay = sampleRelay();
        RelayPlayer player(relay, character);
        for (unsigned seed = 0; seed < 8; ++seed) {
            relay.seed = seed;
            player.send(Message::DeleteConversation, {{"username", "alex"}, {"characterId", character}});
            for (const char* message : before) player.say(message);
            player.say("Thank you, that really helps");
            const host::AIRelay::Interaction& said = relay.history("alex", character).back();
            EXPECT_EQ(nameOf(said.reading.kind), "compliment");
            asked += said.aiMessages.size() > 1 ? 1 : 0;
        }
        if (bad) {
            EXPECT_EQ(asked, 0) << character << " after " << before.back();
        } else {
            EXPECT_GT(asked, 0) << character << " after " << before.back();
        }
    }

    // Teasing that asks something is not asked what the player would rather talk about.
    std::vector<std::string> rudenessQuestions;
    for (const Value& question : valueVectorForKey(
             valueMapForKey(valueMapForKey(valueMapForKey(samplePersonalities(), "88002"), "replies"), "rudeness"),
             "questions")) {
        rudenessQuestions.push_back(stringForKey(question.asValueMap(), "text"));
    }
    ASSERT_FALSE(rudenessQuestions.empty());
    for (unsigned seed = 0; seed < 8; ++seed) {
        AIRelay relay = sampleRelay();
        relay.seed = seed;
        RelayPlayer player(relay, 88002);
        player.say("do your parents like space stuff too or are you the only nerd in the family");
        const host::AIRelay::Interaction& said = relay.history("alex", 88002).back();
        EXPECT_EQ(nameOf(said.reading.kind), "rudeness");
        EXPECT_THAT(rudenessQuestions, testing::Not(testing::Contains(said.reading.question)));
    }
}

// After a guess of the character's, what says whether it was right answers it; but a question asked back of what she
// told wants its answer, and one asked back of nothing more leaves the guess answered.
TEST(AIRelaySampleCharacters, AnswerAQuestionAskedBackAfterAGuess) {
    struct Chat {
        int character;
        const char* guess;
        const char* reply;
        const char* kind;
        const char* topic;
    };
    AIRelay relay = sampleRelay();
    for (const auto& [character, guess, reply, kind, topic] : std::vector<Chat>{
             {88002, "bet you can't guess my star sign", "not really, i'm a virgo. you?", "about them", "star signs"},
             {88003, "bet you can't guess my star sign", "not really, i'm a virgo. you?", "about them", "his life"},
             {88003, "guess how old i am", "not really, i'm 34. you?", "about them", "the player's age"},
             {88002, "guess what i do for work", "nope, i'm a nurse. what about you?", "about them", "work"},
             {88002, "bet you can't guess my star sign", "nope, how about you?", "guess answered", ""},
             {88003, "guess how old i am", "nope, how about you?", "guess answered", ""},
         }) {
        RelayPlayer player(relay, character);
        player.send(Message::DeleteConversation, {{"username", "alex"}, {"characterId", character}});
        player.say("hey");
        player.say(guess);
        player.say(reply);
        const host::AIRelayCharacter::Reading& read = relay.history("alex", character).back().reading;
        EXPECT_EQ(nameOf(read.kind), kind) << character << ": " << reply;
        EXPECT_EQ(read.topic, topic) << character << ": " << reply;
    }
}

// What the player named is said back with the capitals that she or the character's own lines give it, but not her
// shouting; asked how it is in the middle of a chat, the character answers without greeting again.
TEST(AIRelaySampleCharacters, SayBackNamesWithTheirCapitalsAndGreetOnlyAtAGreeting) {
    for (unsigned seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(seed);
        AIRelay relay = sampleRelay();
        relay.seed = seed;
        RelayPlayer player(relay, 88002);
        player.say("ok saturn or jupiter, you have to pick one");
        player.say("I've been reading Dune all night");
        player.say("MY DAY WAS CHAOS. my boss yelled at me");
        const std::vector<host::AIRelay::Interaction>& history = relay.history("alex", 88002);
        ASSERT_EQ(history.size(), 3u);
        EXPECT_THAT(history[0].reading.pick, testing::AnyOf("Saturn", "Jupiter"));
        EXPECT_EQ(history[1].reading.about, "reading Dune");
        EXPECT_THAT(history[2].aiMessages.front(), testing::Not(testing::HasSubstr("DAY")));

        RelayPlayer again(relay, 88003);
        again.say("hi");
        again.say("How are you doing, apart from the perfect waves?");
        const std::string& answer = relay.history("alex", 88003).back().aiMessages.front();
        EXPECT_THAT(answer, testing::Not(testing::AnyOf(testing::StartsWith("Hey"), testing::StartsWith("Hi"),
                                                        testing::StartsWith("Hello"))));
    }
}

// A compliment of the character's laugh, voice, company or taste gets the line for it; news that names nothing gets a
// line that says nothing back, not "sorry about that".
TEST(AIRelaySampleCharacters, TakeAComplimentOfWhatItPraisesAndNewsWithoutSayingItBack) {
    for (const int characterId : {88001, 88002, 88003}) {
        SCOPED_TRACE(characterId);
        AIRelay relay = sampleRelay();
        RelayPlayer player(relay, characterId);
        for (const auto& [message, praised] :
             std::vector<std::pair<const char*, const char*>>{{"Your laugh is contagious", "laugh"},
                                                              {"I could listen to your voice all day", "voice"},
                                                              {"You're such good company", "company"},
                                                              {"You have great taste", "taste"}}) {
            player.say(message);
            EXPECT_TRUE(host::RelayWords::of(relay.history("alex", characterId).back().aiMessages.front(),
                                             host::Spelling::none())
                            .holdsWord(praised))
                << message;
        }
        for (const char* news : {"I got some bad news today", "I got some great news today"}) {
            player.say(news);
            const std::string& line = relay.history("alex", characterId).back().aiMessages.front();
            EXPECT_THAT(line,
                        testing::Not(testing::AnyOf(testing::HasSubstr("about it"), testing::HasSubstr("about that"),
                                                    testing::HasSubstr("on it"))))
                << news;
        }
    }
}

// News that names nothing, again and again, until the lines that say nothing back are said: the lines that say "it"
// back say it inside a sentence ("Sorry about it"), never alone where it would stand for what was named ("It?
// Congratulations!", "Oh, it!").
TEST(AIRelaySampleCharacters, SayNoNewsBackAsItAloneWhereNothingWasNamed) {
    std::vector<std::string> chat;
    for (int round = 0; round < 3; ++round) {
        for (const char* news : {"good news", "i lost 10 pounds", "I got some great news today",
                                 "guess what, great news!", "bad news", "I got some bad news today"}) {
            chat.emplace_back(news);
        }
    }
    for (const int characterId : {88001, 88002, 88003}) {
        for (const unsigned seed : {0u, 1u, 2u}) {
            SCOPED_TRACE(testing::Message() << characterId << " seed " << seed);
            AIRelay relay = sampleRelay();
            relay.seed = seed;
            RelayPlayer player(relay, characterId);
            for (const std::string& message : chat) {
                player.say(message);
                const AIRelay::Interaction& exchange = relay.history("alex", characterId).back();
                ASSERT_EQ(exchange.reading.about, "") << message;
                EXPECT_THAT(exchange.aiMessages.front(),
                            testing::Not(testing::ContainsRegex("^It[?!.,]|^[A-Z][a-z]*( no)?, it[?!.,]")))
                    << message;
            }
        }
    }
}

// What the player is offered to raise, when the character asked nothing, is something that it has a topic for.
TEST(AIRelaySampleCharacters, WhatThePlayerIsOfferedToRaiseHasATopic) {
    for (const auto& [id, value] : samplePersonalities()) {
        SCOPED_TRACE(id);
        AIRelay relay = sampleRelay();
        RelayPlayer player(relay, std::stoi(id));
        const ValueVector& starters = valueVectorForKey(value.asValueMap(), "starters");
        EXPECT_THAT(starters, SizeIs(testing::Ge(4u)));
        for (const Value& starter : starters) {
            player.say(starter.asString());
            const host::AIRelayCharacter::Reading& reading = relay.history("alex", std::stoi(id)).back().reading;
            EXPECT_FALSE(reading.topic.empty() && reading.kind != host::MessageKind::Greeting) << starter.asString();
        }
    }
}

// What a player may type that names nothing, and numbers past what the character works out: every character answers
// each, and goes on. A message without words is a shrug, met as a statement that names nothing; a sum of a number that
// it cannot hold exactly is not worked out, and a result is said whole.
TEST(AIRelaySampleCharacters, AnswerMessagesWithoutWordsAndSumsPastWhatTheyWorkOut) {
    using enum host::MessageKind;
    const std::size_t longest = AIRelay::kMaxMessageBytes;
    const std::string rocket = "\U0001F680", nines(400, '9');
    std::string rockets;
    while (rockets.size() + rocket.size() <= longest) rockets += rocket;
    struct Case {
        std::string message;
        /// What it is read as, and what the answer says back; no kind for a message that may be read as anything.
        std::optional<host::MessageKind> kind;
        std::string about;
    };
    std::vector<Case> cases;
    for (const char* marks : {"?", "!", ".", "...", ":)", ":(", "-", "'", "\"", "?!?!", "\u00bf", "\u2026", "\u2014",
                              "<3", "***", " ", "\t", "\xff\xfe"}) {
        cases.push_back({marks, Statement, ""});
    }
    cases.push_back({rocket, Statement, ""});
    cases.push_back({"\U0001F3B8\U0001F30A \U0001F680", Statement, ""});
    // Faces that say what they show are words: a laugh, a kiss.
    for (const char* faces : {"\U0001F602\U0001F602", "\U0001F618 \u2764\uFE0F"}) cases.push_back({faces, {}, ""});
    cases.push_back({"what's " + nines + " plus 1?", Unknowable, ""});
    cases.push_back({"whats " + nines + "." + nines + " times 2", Unknowable, ""});
    cases.push_back({"what's 99999999999 times 99999999999?", Unknowable, ""});
    cases.push_back({"what's 0.001 times 0.001?", Unknowable, ""});
    cases.push_back({"what's 9999999 times 9999999?", Unknowable, "99,999,980,000,001"});
    cases.push_back({"what's 12 times 12?", Unknowable, "144"});
    cases.push_back({nines, {}, ""});
    // The longest that the relay takes, of marks, of faces, of a word, of numbers.
    cases.push_back({std::string(longest, '?'), Statement, ""});
    cases.push_back({rockets, Statement, ""});
    cases.push_back({std::string(longest, 'a'), {}, ""});
    std::string words, sums;
    while (words.size() + 4 <= longest) words += "you ";
    while (sums.size() + 10 <= longest) sums += "9 times 9 ";
    cases.push_back({words, {}, ""});
    cases.push_back({"whats " + sums.substr(6), Unknowable, "81"});

    AIRelay relay = sampleRelay();
    for (const int characterId : {88001, 88002, 88003}) {
        SCOPED_TRACE(characterId);
        RelayPlayer player(relay, characterId);
        for (const Case& each : cases) {
            SCOPED_TRACE(each.message.substr(0, 60));
            ASSERT_LE(each.message.size(), longest);
            const std::size_t exchanges = relay.history("alex", characterId).size();
            player.answers.clear();
            player.say(each.message);
            ASSERT_THAT(player.answers, testing::Not(IsEmpty()));
            EXPECT_EQ(intForKey(valueMapForKey(player.answers.back(), "header"), "messageType"),
                      static_cast<int>(Message::InteractionEnd));
            ASSERT_THAT(relay.history("alex", characterId), SizeIs(exchanges + 1));
            const AIRelay::Interaction& exchange = relay.history("alex", characterId).back();
            ASSERT_THAT(exchange.aiMessages, testing::Not(IsEmpty()));
            for (const std::string& text : exchange.aiMessages) {
                EXPECT_THAT(text, testing::Not(testing::HasSubstr("{"))) << "a placeholder left in";
            }
            if (!each.kind) continue;
            EXPECT_EQ(nameOf(exchange.reading.kind), nameOf(*each.kind));
            EXPECT_EQ(exchange.reading.about, each.about);
            if (*each.kind == Statement) {
                EXPECT_EQ(exchange.reading.topic, "") << "a shrug takes up no topic";
            }
        }
    }
}

}  // namespace

// A chat of sums, each of which fits the chat's box: every character says what each comes to where it works it out,
// with a line that names the figure, however many such lines it has said; and where it does not (a thing named between
// the numbers, a division by nothing, a number past what it holds exactly), a line that names none, never "it" where
// the figure would stand, however many such lines it has said. Two numbers with a dash or a stroke between them are a
// sum where the message asks what they come to ("whats 7-8"); where it names what it asks of ("what time, 7-8?"), a
// time, a day, a score, they are none, and the character answers the question, with no figure.
TEST(AIRelaySampleCharacters, SayWhatEachSumOfAChatComesTo) {
    // What each comes to as the character says it; empty where it is not worked out, none where it is no sum.
    const std::vector<std::pair<std::string, std::optional<std::string>>> sums = {
        {"what is 10,000 times 3", "30,000"},
        {"what is 1 plus 1 plus 1 plus 1", "4"},
        {"what's 1/3 of 9", "3"},
        {"what's 2+2*3?", "8"},
        {"what's half of 10", "5"},
        {"what's 10 % of 50", "5"},
        {"what's 12\u00d74", "48"},
        {"what's -3 times -3", "9"},
        {"what is 1e3 plus 1", "1,001"},
        {"what's 3 apples plus 2", ""},
        {"what's 5 divided by 0", ""},
        {"what's 99999999999 times 99999999999?", ""},
        {"what's 7 divided by 0?", ""},
        {"whats 2 * (3+4", ""},
        {"what's 0.001 times 0.001?", ""},
        {"what's 12 divided by 0", ""},
        {"what's 4 apples minus 1", ""},
        {"what's 1/0", ""},
        {"what's 6 times 7", "42"},
        {"ok and what's 100 minus 1?", "99"},
        {"what time, 7-8?", std::nullopt},
        {"what's 10-3", "7"},
        {"what day, 3/4?", std::nullopt},
        {"what is 10/4", "2.5"},
        {"what score, 3-1?", std::nullopt},
        {"whats 7-8", "-1"},
        {"what's the score, 3-1?", std::nullopt},
        {"what is 3-1?", "2"},
        {"what time is it, 7-8?", std::nullopt},
        {"when, 7-8?", std::nullopt},
        {"how much is 10/4", "2.5"},
        {"how about 7-8?", std::nullopt},
        {"what's 9-5 like for you", std::nullopt},
        {"what does 7-8 make", "-1"},
    };
    AIRelay relay = sampleRelay();
    for (const int characterId : {88001, 88002, 88003}) {
        SCOPED_TRACE(characterId);
        // The character's lines that would name what a sum comes to.
        const ValueMap& replies = valueMapForKey(
            valueMapForKey(valueMapForKey(samplePersonalities(), std::to_string(characterId)), "replies"),
            "unknowable");
        std::vector<std::string> figureLines;
        const auto take = [&figureLines](const ValueVector& lines) {
            for (const Value& line : lines) {
                if (line.asString().find("{about}") != std::string::npos) figureLines.push_back(line.asString());
            }
        };
        take(valueVectorForKey(replies, "lines"));
        for (const Value& entry : valueVectorForKey(replies, "linesFor")) {
            take(valueVectorForKey(entry.asValueMap(), "lines"));
        }
        ASSERT_THAT(figureLines, testing::Not(IsEmpty()));
        const auto saysAFigure = [&figureLines](const std::string& line) {
            return std::ranges::any_of(figureLines, [&line](const std::string& figureLine) {
                const std::size_t at = figureLine.find("{about}");
                return line.starts_with(figureLine.substr(0, at)) && line.ends_with(figureLine.substr(at + 7));
            });
        };
        const auto says = [&figureLines](const std::string& line, const std::string& figure) {
            return std::ranges::any_of(figureLines, [&](std::string figureLine) {
                return figureLine.replace(figureLine.find("{about}"), 7, figure) == line;
            });
        };
        RelayPlayer player(relay, characterId);
        for (const auto& [message, figure] : sums) {
            SCOPED_TRACE(message);
            ASSERT_LE(message.size(), 140u);
            player.say(message);
            const AIRelay::Interaction& exchange = relay.history("alex", characterId).back();
            ASSERT_THAT(exchange.aiMessages, testing::Not(IsEmpty()));
            const std::string& line = exchange.aiMessages.front();
            if (!figure) {
                EXPECT_NE(nameOf(exchange.reading.kind), nameOf(host::MessageKind::Unknowable));
                EXPECT_EQ(exchange.reading.about, "");
                EXPECT_FALSE(saysAFigure(line)) << line;
                EXPECT_FALSE(std::ranges::any_of(line, [](unsigned char c) { return std::isdigit(c); })) << line;
                continue;
            }
            EXPECT_EQ(nameOf(exchange.reading.kind), "unknowable");
            EXPECT_EQ(exchange.reading.about, *figure);
            if (figure->empty()) {
                EXPECT_FALSE(saysAFigure(line)) << line;
                EXPECT_FALSE(std::ranges::any_of(line, [](unsigned char c) { return std::isdigit(c); })) << line;
            } else {
                EXPECT_TRUE(says(line, *figure)) << line;
            }
        }
    }
}
