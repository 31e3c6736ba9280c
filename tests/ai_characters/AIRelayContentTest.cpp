// The relay's content as it is read: its spelling, and its lists of words, which hold no second form of a word.

#include <map>
#include <optional>
#include <string>
#include <tuple>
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

const ValueMap& sampleContent() {
    static const ValueMap content = parsed(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value());
    return content;
}

/// The content with what the relay needs beside the characters' lines, as the sample content has it: the lists that
/// the reader needs, the endings that the spelling keeps, and each character's fallback choices.
ValueMap withWhatTheRelayNeeds(ValueMap content) {
    ValueMap& words = content["words"].asValueMap();
    for (const host::ReaderList& list : host::kReaderLists) {
        const std::string key(list.key);
        if (list.needed) words[key] = valueForKey(valueMapForKey(sampleContent(), std::string(list.section)), key);
    }
    content["spelling"].asValueMap()["keptEndings"] =
        valueForKey(valueMapForKey(sampleContent(), "spelling"), "keptEndings");
    for (auto& [id, character] : content["characters"].asValueMap()) {
        character.asValueMap()["fallbackChoices"] = ValueVector{Value("Tell me more"), Value("What about you?")};
    }
    return content;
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
        "laughs": ["😂", "", 3, "ha"], "laughsAs": "haha", "neverDoubledAtEnd": "u", "doubledAtEnd": "o",
        "keptDoubled": ["too", "to o"]})"));
    EXPECT_THAT(log.takeErrors(), SizeIs(14));
    for (const auto& [typed, meant] : std::vector<std::pair<std::string, std::string>>{
             {"u", "you"}, {longest, "long"}, {"gr8", "gr8"}, {"num", "num"}, {"ok", "ok"}, {"", ""}}) {
        EXPECT_EQ(spelling.meant(typed), meant) << typed;
    }
    EXPECT_EQ(RelayWords::of("u", spelling).stems, RelayWords::of("you", spelling).stems);
    EXPECT_EQ(RelayWords::of(longest, spelling).stems, RelayWords::of("long", spelling).stems);
    EXPECT_THAT(RelayWords::of("\U0001F618", spelling).words, ElementsAre("kiss"));
    EXPECT_EQ(RelayWords::of("wow \U0001F602\U0001F602", spelling).words, (std::vector<std::string>{"wow", "haha"}));
    EXPECT_THAT(RelayWords::of("\U0001F44D", spelling).words, IsEmpty());
    EXPECT_THAT(RelayWords::of("!!", spelling).words, IsEmpty());
    // A letter drawn out at a word's end is typed once, but for a word that keeps its double.
    EXPECT_EQ(RelayWords::of("youuu nooo tooo", spelling).stems, RelayWords::of("you no too", spelling).stems);

    const Spelling misshapen(parsed(R"({"shorthand": ["u", "you"], "faces": "kiss", "laughs": {"a": "b"},
        "laughsAs": "ha ha", "neverDoubledAtEnd": "U!", "doubledAtEnd": ["a"], "keptDoubled": "too"})"));
    EXPECT_THAT(log.takeErrors(), SizeIs(7));
    EXPECT_EQ(misshapen.meant("u"), "u");
    EXPECT_EQ(Spelling(ValueMap()).meant("u"), "u");
}

// A word reads by the spelling that it is read with, and as it is typed with none: the same text meets another word
// by another spelling.
TEST(AIRelaySpelling, ReadsByTheSpellingThatItIsHanded) {
    const Spelling spelling(parsed(R"({"shorthand": {"u": "you"}})"));
    const Spelling other(parsed(R"({"shorthand": {"u": "unit"}})"));
    EXPECT_THAT(RelayWords::of("u", Spelling::none()).stems, ElementsAre("u"));
    EXPECT_THAT(RelayWords::of("u", spelling).stems, ElementsAre("you"));
    EXPECT_THAT(RelayWords::of("u", other).stems, ElementsAre("unit"));
    EXPECT_THAT(RelayWords::of("u", spelling).stems, ElementsAre("you"));
}

// The relay reads the content's spelling with it: a character whose list knows "you" meets "u", and a malformed entry
// is an error in the log, not the end of the chat.
TEST(AIRelaySpelling, IsReadWithTheContent) {
    ValueMap content = withWhatTheRelayNeeds(parsed(R"({"spelling": {"shorthand": {"u": "you", "ur": 7}},
        "characters": {"7": {"topics": [{"kind": "you", "words": ["how are you"], "lines": ["Fine, thanks."]}],
                             "fallbacks": ["Hm."]}}})"));
    LogCapture log;
    host::AIRelay relay{orvautils::json::fromValueMap(content)};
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

// What the relay needs of the content beside the characters' lines ("or", the words of a sum, the endings of a word,
// the fallback choices) is an error in the log that names it where it is missing, not a list, or holds an entry that
// is not a text, empty or marks only, or a sum word that stands for no sign; and the chat goes on.
TEST(AIRelayContent, WhatTheRelayNeedsIsAnErrorThatNamesItWhereItLacks) {
    const ValueMap whole = withWhatTheRelayNeeds(parsed(R"({"characters": {"7": {"fallbacks": ["Hm."],
        "replies": {"unknowable": {"lines": ["{about}."]}}}}})"));
    struct Case {
        std::string section, key;
        std::optional<Value> value;
    };
    std::vector<Case> cases;
    const auto badOnes = [](bool map) {
        std::vector<std::optional<Value>> values = {std::nullopt, Value(7)};
        for (const Value& entry : {Value(7), Value(""), Value("!!"), Value(" ")}) {
            values.emplace_back(
                map ? Value(ValueMap{{entry.getType() == Value::Type::String ? entry.asString() : "7", entry}})
                    : Value(ValueVector{entry}));
        }
        return values;
    };
    for (const host::ReaderList& list : host::kReaderLists) {
        if (!list.needed) continue;
        for (std::optional<Value>& value : badOnes(list.holds == host::ReaderList::Pairs)) {
            cases.push_back({"words", std::string(list.key), std::move(value)});
        }
    }
    cases.push_back({"words", "sumWords", Value(ValueMap{{"times", "?"}})});
    for (std::optional<Value>& value : badOnes(false)) cases.push_back({"spelling", "keptEndings", std::move(value)});
    for (std::optional<Value>& value : badOnes(false)) cases.push_back({"7", "fallbackChoices", std::move(value)});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key + " = " + (each.value ? orvautils::json::fromValueVector({*each.value}) : "none"));
        ValueMap content = whole;
        ValueMap& holder = each.section == "7" ? content["characters"].asValueMap()["7"].asValueMap()
                                               : content[each.section].asValueMap();
        if (each.value) {
            holder[each.key] = *each.value;
        } else {
            holder.erase(each.key);
        }
        LogCapture log;
        host::AIRelay relay{orvautils::json::fromValueMap(content)};
        const auto frame = [](InworldMessageType type, ValueMap data) {
            return ValueMap{{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}};
        };
        relay.receive(1, frame(InworldMessageType::SessionInit, {{"username", "alex"}, {"characterId", 7}}), 1);
        relay.receive(1,
                      frame(InworldMessageType::Text,
                            {{"playerMessage", orvautils::encryption::base64Encode("what's 12 times 4 or 5?")}}),
                      2);
        relay.receive(1, frame(InworldMessageType::PlayerChoices, {}), 3);
        const std::vector<std::string> errors = log.takeErrors();
        EXPECT_THAT(errors, testing::Not(IsEmpty()));
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr(each.key)));
        ASSERT_THAT(relay.history("alex", 7), SizeIs(1));
        EXPECT_THAT(relay.history("alex", 7).back().aiMessages, testing::Not(IsEmpty()));
        EXPECT_THAT(relay.takeDue(4), SizeIs(testing::Ge(3u)));
    }
    // And where nothing lacks, there is no error.
    LogCapture log;
    host::AIRelay relay{orvautils::json::fromValueMap(whole)};
    relay.receive(1, {{"header", ValueMap{{"messageType", static_cast<int>(InworldMessageType::Ping)}}}}, 1);
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

// A word may name the other forms of it that count as the word itself: they score as it does, and another form still
// scores as a form; a phrase has no forms.
TEST(AIRelayWords, AFormNamedWithAWordCountsAsTheWordItself) {
    host::WordTable table;
    const host::Phrases named({"surf|surfing", "go swimming|swim"}, table, Spelling::none()),
        plain({"surf", "go swimming"}, table, Spelling::none());
    for (const auto& [said, withForms, without] : std::vector<std::tuple<const char*, int, int>>{
             {"surf", 2, 2}, {"surfing", 2, 1}, {"i surfed", 1, 1}, {"swim", 0, 0}, {"go swimming", 3, 3}}) {
        EXPECT_EQ(scoreOf(named, RelayWords::of(said, Spelling::none())), withForms) << said;
        EXPECT_EQ(scoreOf(plain, RelayWords::of(said, Spelling::none())), without) << said;
    }
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].word(0), "surf");
    EXPECT_EQ(named[1].size(), 2u);
}

/// The second forms in the lists of the content that the relay reads by their stems, each as "where: first / second":
/// two entries of one list whose words have the same stems, read with the content's spelling ("bake" and "baking",
/// "im from" and "i'm from"), which the stemmer already matches.
std::vector<std::string> secondFormsIn(const ValueMap& content) {
    const Spelling spelling(valueMapForKey(content, "spelling"));
    std::vector<std::string> found;
    using Seen = std::map<std::vector<std::string>, std::string>;
    // A word of a topic or of lines for a message may name the other forms that count as it ("surf|surfing"); each
    // must be a form of it, and no other list has them.
    const auto read = [&found, &spelling](const std::vector<std::string>& entries, const std::string& where,
                                          Seen seen = {}, bool withForms = false) {
        for (const std::string& entry : entries) {
            const std::size_t bar = std::min(entry.find('|'), entry.size());
            const RelayWords words = RelayWords::of(entry.substr(0, bar), spelling);
            if (bar < entry.size() && (!withForms || words.size() != 1)) found.push_back(where + ": " + entry);
            for (std::size_t from = bar + 1; from < entry.size() && withForms;) {
                const std::size_t end = std::min(entry.find('|', from), entry.size());
                if (RelayWords::of(entry.substr(from, end - from), spelling).stems != words.stems) {
                    found.push_back(where + ": " + entry);
                }
                from = end + 1;
            }
            const auto [first, added] = seen.try_emplace(words.stems, entry);
            if (!added) found.push_back(where + ": " + first->second + " / " + entry);
        }
    };
    const auto texts = [](const Value& list) {
        std::vector<std::string> found;
        if (list.getType() == Value::Type::Map) {
            for (const auto& [key, value] : list.asValueMap()) found.push_back(key);
        } else if (list.getType() == Value::Type::Vector) {
            for (const Value& value : list.asValueVector()) {
                if (value.getType() == Value::Type::String) found.push_back(value.asString());
            }
        }
        return found;
    };
    const auto wordsOfEach = [&](const ValueVector& entries, const std::string& key, const std::string& where,
                                 bool withForms = false) {
        for (const Value& entry : entries) {
            if (entry.getType() == Value::Type::Map) {
                read(texts(valueForKey(entry.asValueMap(), key)), where, {}, withForms);
            }
        }
    };
    const ValueMap& shared = valueMapForKey(content, "topicWords");
    for (const auto& [kind, words] : shared) read(texts(words), "topicWords " + kind, {}, true);
    for (const auto& [kind, cues] : valueMapForKey(content, "messageKinds")) read(texts(cues), "messageKinds " + kind);
    for (const auto& [id, value] : valueMapForKey(content, "characters")) {
        if (value.getType() != Value::Type::Map) continue;
        const ValueMap& character = value.asValueMap();
        read(texts(valueForKey(character, "likes")), id + " likes");
        wordsOfEach(valueVectorForKey(character, "questions"), "answeredBy", id + " questions");
        for (const auto& [kind, replies] : valueMapForKey(character, "replies")) {
            if (replies.getType() != Value::Type::Map) continue;
            wordsOfEach(valueVectorForKey(replies.asValueMap(), "linesFor"), "words", id + " replies to " + kind, true);
        }
        for (const Value& entry : valueVectorForKey(character, "topics")) {
            if (entry.getType() != Value::Type::Map) continue;
            const ValueMap& topic = entry.asValueMap();
            const std::string where = id + " " + stringForKey(topic, "kind");
            read(texts(valueForKey(topic, "words")), where, {}, true);
            read(texts(valueForKey(topic, "echoes")), where + " echoes");
            wordsOfEach(valueVectorForKey(topic, "linesFor"), "words", where + " lines for", true);
            wordsOfEach(valueVectorForKey(topic, "questions"), "answeredBy", where + " questions");
        }
    }
    return found;
}

// No list of the content holds a second form of a word that the stemmer already matches: it would add nothing, or
// count a phrase twice.
TEST(AIRelayContent, HoldsNoSecondFormOfAWord) {
    const std::vector<std::string> found =
        secondFormsIn(parsed(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()));
    EXPECT_THAT(found, IsEmpty()) << found.size() << " second forms, the first: " << found.front();
}

// The check finds a second form in each kind of list, by its stems and the content's spelling, and a form named with
// a word that is not one of it, or where a list has no forms; and only those.
TEST(AIRelayContent, TheCheckFindsAPlantedSecondForm) {
    const ValueMap content = parsed(R"({
        "spelling": {"shorthand": {"im": "i'm"}},
        "topicWords": {"food": ["food", "Baking", "bread", "bake"]},
        "messageKinds": {"goodbye": ["bye", "good night", "goodnight"], "badNews": {"break up": "", "breaking up": ""},
                         "goodNews": {"got the job": "", "the job": ""}},
        "characters": {"7": {
            "likes": ["sea", "the sea"],
            "questions": [{"text": "Sister?", "answeredBy": ["sister", "sisters"]}],
            "replies": {"compliment": {"linesFor": [{"words": ["laugh", "laughter"]}, {"words": ["smile", "smiles"]}]}},
            "topics": [{"kind": "food", "words": ["bake", "cake"],
                        "linesFor": [{"words": ["im from", "i'm from"]}],
                        "questions": [{"text": "Pets?", "answeredBy": ["my dog", "my dogs"]}]},
                       {"kind": "stars", "words": ["star", "stars", "starry"], "echoes": ["saturn", "saturn!"]},
                       {"kind": "surf", "words": ["surf|surfing|surfed", "swim|surfing", "wave", "waves|wave"],
                        "echoes": ["sea|seas"]}]}}})");
    EXPECT_THAT(
        secondFormsIn(content),
        testing::UnorderedElementsAre("messageKinds badNews: break up / breaking up", "topicWords food: Baking / bake",
                                      "7 questions: sister / sisters", "7 replies to compliment: smile / smiles",
                                      "7 food lines for: im from / i'm from", "7 food questions: my dog / my dogs",
                                      "7 stars: star / stars", "7 stars echoes: saturn / saturn!",
                                      "7 surf: swim|surfing", "7 surf: wave / waves|wave", "7 surf echoes: sea|seas"));
}

}  // namespace
