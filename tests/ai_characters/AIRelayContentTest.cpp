// The relay's content as it is read: its spelling, and its lists of words, which hold no second form of a word.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/server/AIRelay.h"
#include "host/server/RelayWords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

using namespace engine;
using host::RelayWords, host::Spelling;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

ValueMap parsed(const std::string& json) {
    return orvautils::json::toValueMap(json).value();
}

// Each entry of the spelling that could be met is kept and read, and each that could not (not a string, empty, marks
// only, more than one word, in capitals, a face of two symbols or none) is an error in the log, and the rest still
// read; a table of the wrong shape is one error. The longest word is shorthand like any other.
TEST(AIRelaySpelling, KeepsWhatCanBeMetAndLogsTheRest) {
    // As long as a message may be, and no letter typed three times, which would read as typed twice.
    std::string longest;
    while (longest.size() < host::AIRelay::kMaxMessageBytes) longest += "ab";
    LogCapture log;
    const Spelling spelling(parsed(R"({"shorthand": {"u": "you", "": "nothing", "!!": "wow", "how r": "how are",
        "Thats": "that's", "gr8": "", "num": 5, "ok": "o k", ")" +
                                   longest + R"(": "long"},
        "faces": {"😘": "kiss", "ab": "kiss", "😘😘": "kiss", "👍": 7},
        "laughs": ["😂", "", 3, "ha"]})"));
    EXPECT_THAT(log.takeErrors(), SizeIs(13));
    const Spelling::Use inUse(spelling);
    for (const auto& [typed, meant] : std::vector<std::pair<std::string, std::string>>{
             {"u", "you"}, {longest, "long"}, {"gr8", "gr8"}, {"num", "num"}, {"ok", "ok"}, {"", ""}}) {
        EXPECT_EQ(spelling.meant(typed), meant) << typed;
    }
    EXPECT_EQ(RelayWords::of("u").stems, RelayWords::of("you").stems);
    EXPECT_EQ(RelayWords::of(longest).stems, RelayWords::of("long").stems);
    EXPECT_THAT(RelayWords::of("\U0001F618").words, ElementsAre("kiss"));
    EXPECT_EQ(RelayWords::of("wow \U0001F602\U0001F602").words, (std::vector<std::string>{"wow", "haha"}));
    EXPECT_THAT(RelayWords::of("\U0001F44D").words, IsEmpty());
    EXPECT_THAT(RelayWords::of("!!").words, IsEmpty());

    const Spelling misshapen(parsed(R"({"shorthand": ["u", "you"], "faces": "kiss", "laughs": {"a": "b"}})"));
    EXPECT_THAT(log.takeErrors(), SizeIs(3));
    EXPECT_EQ(misshapen.meant("u"), "u");
    EXPECT_EQ(Spelling(ValueMap()).meant("u"), "u");
}

// With no spelling in use a word reads as it is typed; a spelling is in use while it lives, and the one before it
// after.
TEST(AIRelaySpelling, IsInUseWhileItLives) {
    const Spelling spelling(parsed(R"({"shorthand": {"u": "you"}})"));
    const Spelling other(parsed(R"({"shorthand": {"u": "unit"}})"));
    EXPECT_THAT(RelayWords::of("u").stems, ElementsAre("u"));
    {
        const Spelling::Use inUse(spelling);
        EXPECT_THAT(RelayWords::of("u").stems, ElementsAre("you"));
        {
            const Spelling::Use inner(other);
            EXPECT_THAT(RelayWords::of("u").stems, ElementsAre("unit"));
        }
        EXPECT_THAT(RelayWords::of("u").stems, ElementsAre("you"));
    }
    EXPECT_THAT(RelayWords::of("u").stems, ElementsAre("u"));
}

// The relay reads the content's spelling with it: a character whose list knows "you" meets "u", and a malformed entry
// is an error in the log, not the end of the chat.
TEST(AIRelaySpelling, IsReadWithTheContent) {
    constexpr const char* kContent = R"({"spelling": {"shorthand": {"u": "you", "ur": 7}},
        "characters": {"7": {"topics": [{"kind": "you", "words": ["how are you"], "lines": ["Fine, thanks."]}],
                             "fallbacks": ["Hm."]}}})";
    LogCapture log;
    host::AIRelay relay{kContent};
    const auto frame = [](InworldMessageType type, ValueMap data) {
        return ValueMap{{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}};
    };
    relay.receive(1, frame(InworldMessageType::SessionInit, {{"username", "alex"}, {"characterId", 7}}), 1);
    relay.receive(
        1, frame(InworldMessageType::Text, {{"playerMessage", orvautils::encryption::base64Encode("how are u")}}), 2);
    EXPECT_THAT(log.takeErrors(), ElementsAre(testing::HasSubstr("\"ur\"")));
    ASSERT_THAT(relay.history("alex", 7), SizeIs(1));
    EXPECT_THAT(relay.history("alex", 7).back().aiMessages, testing::Contains("Fine, thanks."));
}

}  // namespace
