#include <gmock/gmock.h>

#include "Base/util/Encryption.h"
#include "Base/values/ValueAccessors.h"
#include "host/server/AIRelay.h"
#include "tests/support/Matchers.h"

using namespace engine;
using host::AIRelay;
using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using Message = InworldMessageType;

constexpr const char* kPersonality = R"({"7": {
    "topics": [{"words": ["star"], "lines": ["Stars!"], "questions": [{"text": "Seen one?", "choices": ["Yes", "No"],
                                                                        "replies": ["Lucky you.", "You will."]}]},
               {"words": ["bye", "good night"], "lines": ["Sleep well."], "closing": true}],
    "questions": [{"text": "And you?", "choices": ["Fine", "Tired"]}],
    "fallbacks": ["Hm."]}})";

/// The stand-in relay's rules, without a socket: one player on socket 1, chatting with character 7.
class AIRelayRules : public testing::Test {
protected:
    AIRelayRules() { send(Message::SessionInit, {{"username", "alex"}, {"characterId", 7}}); }

    void send(Message type, ValueMap data = {}) {
        relay.receive(1, {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}},
                      ++now);
        for (AIRelay::Outgoing& outgoing : relay.takeDue(now)) answers.push_back(std::move(outgoing.frame));
    }
    void say(const std::string& text) { send(Message::Text, {{"playerMessage", base64Encode(text)}}); }

    /// The texts of the last answer of the type.
    std::vector<std::string> texts(Message type, const std::string& key) const {
        std::vector<std::string> found;
        for (const ValueMap& frame : answers) {
            if (intForKey(valueMapForKey(frame, "header"), "messageType") != static_cast<int>(type)) continue;
            const Value& value = valueForKey(valueMapForKey(frame, "data"), key);
            if (value.getType() == Value::Type::String) found.push_back(base64Decode(value.asString()));
        }
        return found;
    }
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
    std::vector<ValueMap> answers;
    double now = 1000;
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

}  // namespace
