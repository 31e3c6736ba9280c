// What a player types to an AI character, as the stand-in relay reads it and each sample character answers it. The
// input is a chat, one message a line: the lines before the last are what was said before it, so that the character's
// memory of the chat is reached too. Every message that the relay takes must be answered, with a text and an end.

#include <algorithm>
#include <cstdlib>

#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/server/AIRelay.h"
#include "host/server/MessageReading.h"
#include "tests/ai_characters/AIChatSamples.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Paths.h"

using namespace engine;
using orvautils::encryption::base64Encode;

namespace {

using Message = InworldMessageType;

constexpr host::AIRelay::SocketId kSocket = 1;
/// Sam, Juno and Kai.
constexpr int kCharacters[] = {88001, 88002, 88003};
/// How many messages of an input are played: enough for a chat's memory, few enough to keep each run short.
constexpr std::size_t kMessagesAtMost = 4;

ValueMap frame(Message type, ValueMap data) {
    return {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}};
}

std::string content() {
    return readFile(buildPath("content/pack/aiRelayPersonalities.json")).value_or("");
}

/// Each input is a new chat with each character, on one relay, so that an input that breaks it breaks it alone.
class RelayReadingTarget : public FuzzTarget {
public:
    RelayReadingTarget() : RelayReadingTarget(content()) {}

    bool run(std::string_view input) override {
        std::vector<std::string> messages;
        for (std::size_t from = 0; messages.size() < kMessagesAtMost && from <= input.size();) {
            const std::size_t end = std::min(input.find('\n', from), input.size());
            messages.emplace_back(input.substr(from, end - from));
            from = end + 1;
        }
        bool accepted = true;
        for (const std::string& message : messages) {
            // The reader on its own, of the character's life and not, and its sums, whether the message asks or not.
            if (message.size() <= host::AIRelay::kMaxMessageBytes) {
                reader_.read(message, false);
                reader_.read(message, true);
                const host::RelayWords words = host::RelayWords::of(message, reader_.spelling());
                reader_.sums().asks(message, words, false);
                reader_.sums().asks(message, words, true);
                reader_.sums().resultOf(message);
            }
        }
        for (const int character : kCharacters) {
            relay_.keep(kUsername, character, {});
            send(frame(Message::SessionInit, {{"username", kUsername}, {"characterId", character}}));
            for (const std::string& message : messages) {
                const std::vector<ValueMap> answers =
                    send(frame(Message::Text, {{"playerMessage", base64Encode(message)}}));
                const bool taken = !message.empty() && message.size() <= host::AIRelay::kMaxMessageBytes;
                accepted = accepted && taken;
                if (taken && !answered(answers)) std::abort();
            }
        }
        return accepted;
    }

    /// The sample chats with each character, each whole and each message alone, and messages that name nothing: marks,
    /// faces, sums past what a double holds, and the longest that the relay takes.
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (const auto& [character, chat] : sampleChats()) {
            std::string whole;
            for (std::size_t at = 0; at < chat.size(); ++at) {
                if (at < kMessagesAtMost) whole += (at == 0 ? "" : "\n") + chat[at].text;
                seeds.push_back(chat[at].text);
            }
            seeds.push_back(std::move(whole));
        }
        for (const char* message :
             {"?", ":)", "...", "\U0001F680", "what's 12 times 12?", "hi\n?\nwhats 7 x 8",
              // Shorthand and faces, alone, drawn out and beside words.
              "u", "thatsss so cool", "\U0001F602\U0001F602 fav", "\U0001F618\u2764\uFE0F", "\u2665\U0001F62D u?",
              // Sums of every shape that the reader reads, and numbers in what is no sum.
              "what is 10,000 times 3", "what's 2+2*3?", "what's 1/3 of 9", "what's half of 10", "whats 15% of 80",
              "what's -3 times -3", "what is 1e3 plus 1", "what's (1+2)*(3+4)", "what's 3 apples plus 2",
              "what's 2 * (3+4", "what's 5 divided by 0", "what's 12\u00d74 \u2212 6\u00f73", "see you at 7:30",
              // Two numbers with a dash or a stroke between them, a sum or a range, a date, a score.
              "whats 7-8", "how much is 10/4", "what time, 7-8?", "what's the score, 3-1?", "is 7-8 ok?",
              "what does 7-8 make?", "what's 9-5 like for you",
              // Words tied by a dash or a stroke, said back as they were typed.
              "which is better, 7-8 or 8-9?", "open 24/7 or just weekends?", "my step-mom-to-be"}) {
            seeds.emplace_back(message);
        }
        seeds.push_back("what's " + std::string(400, '9') + " plus 1?");
        seeds.push_back(std::string(host::AIRelay::kMaxMessageBytes, '?'));
        return seeds;
    }

private:
    static constexpr const char* kUsername = "alex";

    explicit RelayReadingTarget(const std::string& personalities)
        : RelayReadingTarget(personalities, orvautils::json::toValueMap(personalities).value_or(ValueMap())) {}
    RelayReadingTarget(const std::string& personalities, const ValueMap& content)
        : relay_(personalities),
          reader_(valueMapForKey(content, "messageKinds"), valueMapForKey(content, "words"),
                  host::Spelling(valueMapForKey(content, "spelling"))) {}

    /// Whether the answers hold a text of the character's and the exchange's end.
    static bool answered(const std::vector<ValueMap>& answers) {
        const auto typeOf = [](const ValueMap& answer) {
            return intForKey(valueMapForKey(answer, "header"), "messageType");
        };
        return !answers.empty() && typeOf(answers.back()) == static_cast<int>(Message::InteractionEnd) &&
               std::ranges::any_of(answers, [&typeOf](const ValueMap& answer) {
                   return typeOf(answer) == static_cast<int>(Message::Text) &&
                          !stringForKey(valueMapForKey(answer, "data"), "text").empty();
               });
    }

    /// What the relay sent back to the frame.
    std::vector<ValueMap> send(const ValueMap& sent) {
        relay_.receive(kSocket, sent, ++now_);
        std::vector<ValueMap> answers;
        for (host::AIRelay::Outgoing& outgoing : relay_.takeDue(now_)) answers.push_back(std::move(outgoing.frame));
        relay_.takeDrops();
        return answers;
    }

    host::AIRelay relay_;
    /// The reader as the relay makes it, with the content's spelling.
    host::MessageReader reader_;
    double now_ = 1749643200;
};

}  // namespace

LUMIQ_FUZZ_TARGET("relay-reading", RelayReadingTarget);
