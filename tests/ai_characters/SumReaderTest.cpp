// The stand-in relay's sum reader, with the sample content's words of a sum: what a message asks, and what it comes to.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/server/AIRelay.h"
#include "host/server/MessageReading.h"
#include "host/server/SumReader.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"

using namespace engine;

namespace {

/// The reader as the relay makes it, of the sample content.
const host::MessageReader& sampleReader() {
    static const ValueMap content =
        orvautils::json::toValueMap(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value()).value();
    static const host::MessageReader reader(valueMapForKey(content, "messageKinds"), valueMapForKey(content, "words"),
                                            host::Spelling(valueMapForKey(content, "spelling")));
    return reader;
}

struct Case {
    std::string message;
    /// Whether it asks a sum, and what that comes to as the character says it: empty where it is not worked out, or
    /// asked.
    bool asks;
    std::string result;
};

void expectRead(const std::vector<Case>& cases) {
    const host::SumReader& sums = sampleReader().sums();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message.substr(0, 80));
        const host::MessageReader::Message split = sampleReader().split(each.message);
        EXPECT_EQ(sums.asks(each.message, split.words, split.asksWhat), each.asks);
        if (each.asks) {
            EXPECT_EQ(sums.resultOf(each.message), each.result);
        }
    }
}

}  // namespace

// A sum is read as a person types it: each number whole, every operation in the usual order, and a fraction or a per
// cent of what follows; the first sum of the message is the one asked.
TEST(RelaySums, AreWorkedOutAsAPersonTypesThem) {
    expectRead({
        // What the characters got wrong.
        {"what is 10,000 times 3", true, "30,000"},
        {"what is 1 plus 1 plus 1 plus 1", true, "4"},
        {"what's 1/3 of 9", true, "3"},
        {"2+2*3", true, "8"},
        {"half of 10", true, "5"},
        {"10 % of 50", true, "5"},
        {"12\u00d74", true, "48"},
        {"-3 times -3", true, "9"},
        {"1e3 plus 1", true, "1,001"},
        // Times and division before plus and minus, each from the left, and brackets first.
        {"20 - 2 * 3 + 1", true, "15"},
        {"10 minus 2 minus 3", true, "5"},
        {"100 / 10 / 2", true, "5"},
        {"what's (2+3)*4", true, "20"},
        {"what is (1+2)*(3+4)", true, "21"},
        {"what's 1 + 1/3 of 9", true, "4"},
        {"what's 1 divided by 3 times 3", true, "1"},
        // Numbers with their marks and signs, as a phone types them.
        {"what's 1,234.5 times 2", true, "2,469"},
        {"what's 1,000,000 divided by 4", true, "250,000"},
        {"what's .5 times 4", true, "2"},
        {"what's 8 - -2", true, "10"},
        {"what's 5 \u2212 3", true, "2"},
        {"what's 007 plus 1", true, "8"},
        {"whats 2x3x4", true, "24"},
        {"what's 6\u00f73", true, "2"},
        {"what's 12 TIMES 4", true, "48"},
        {"what's 10 over 4", true, "2.5"},
        {"what's 2/3", true, "0.67"},
        {"whats 7-8", true, "-1"},
        {"what's 10-3", true, "7"},
        {"what is 10/4", true, "2.5"},
        {"what is 3-1?", true, "2"},
        {"ok so what was 3-1", true, "2"},
        {"what does 7-8 make", true, "-1"},
        {"what does 7-8 make?? \U0001f914", true, "-1"},
        {"how much does 10/4 come to", true, "2.5"},
        {"what is 3-1?! \U0001f602", true, "2"},
        {"how much is 10/4", true, "2.5"},
        {"whats the answer to 10/4?", true, "2.5"},
        {"what\u2019s 10/4", true, "2.5"},
        {"what's 3 minus 5", true, "-2"},
        {"what's 1000 times -3", true, "-3,000"},
        // Fractions and per cents of what follows.
        {"what's a third of 12", true, "4"},
        {"what's three quarters of 100", true, "75"},
        {"what's 3/4 of 100", true, "75"},
        {"what's half of half of 8", true, "2"},
        {"what is 20 percent of 50", true, "10"},
        {"whats 15% of 80", true, "12"},
        {"whats 12 per cent of 340. doing my budget", true, "40.8"},
        // The first sum, however the message goes on.
        {"what's 12 times 4 or 5?", true, "48"},
        {"i'm 25, what's 2+2", true, "4"},
        {"2+2=?", true, "4"},
        {"whats 9 times 9 9 times 8", true, "81"},
        {"what's 2+2 (i forgot lol)", true, "4"},
    });
}

// A sum that cannot be worked out is asked, and comes to nothing said: a thing named between its numbers, a number or
// a result past what a double holds exactly, a division by nothing, a bracket left open, what two places would say as
// nothing, and numbers typed past their marks. Numbers in anything else ask no sum.
TEST(RelaySums, SayNothingOfWhatTheyCannotWorkOut) {
    expectRead({
        {"what's 3 apples plus 2", true, ""},
        {"what's (3 apples) plus 2", true, ""},
        {"what's 5 divided by 0", true, ""},
        {"what's 1/0", true, ""},
        {"what's 0/0 of 5", true, ""},
        {"what's 99999999999 times 99999999999?", true, ""},
        {"what's 9007199254740992 plus 1", true, ""},
        {"what's 1e308 times 10", true, ""},
        {"what's 2 * (3+4", true, ""},
        {"what's (2+3", true, ""},
        {"what's 0.001 times 0.001?", true, ""},
        {"what's 12,5 times 2", true, ""},
        {"what is 1,00 plus 1", true, ""},
        // No sum.
        {"I'm 25", false, ""},
        {"at 9 or 10?", false, ""},
        {"see you at 7:30", false, ""},
        {"top 10 films", false, ""},
        {"2 cats", false, ""},
        {"half past 3", false, ""},
        {"top 10 of 2024", false, ""},
        {"the 12th of may and the 3rd", false, ""},
        {"room 12b", false, ""},
        {"version 1.2.3", false, ""},
        {"what's 3 x", false, ""},
        {"what's 1 plus", false, ""},
        {"half of them", false, ""},
        {"i had 3 boxes", false, ""},
        // A date, a score, a range or a rating, typed as a sum is, where the message does not ask what it is, or
        // names what it asks of between the asking and the numbers.
        {"my birthday is 3/4", false, ""},
        {"score was 3-1", false, ""},
        {"is 7-8 ok?", false, ""},
        {"can you do 6-7?", false, ""},
        {"10/10 would recommend", false, ""},
        {"is the shop open 24/7?", false, ""},
        {"what time, 7-8?", false, ""},
        {"what day, 3/4?", false, ""},
        {"what date is 3/4", false, ""},
        {"what score, 3-1?", false, ""},
        {"what's the score, 3-1?", false, ""},
        {"what time is it, 7-8?", false, ""},
        {"when, 7-8?", false, ""},
        {"how about 7-8?", false, ""},
        {"which is better, 7-8 or 8-9?", false, ""},
        {"what's 9-5 like for you", false, ""},
        {"what is 24/7 like", false, ""},
        {"whats 7-8 in your timezone?", false, ""},
    });
}

// What a player may type: nothing, marks alone, the longest message of the chat's box and the longest that the relay
// takes, numbers and results past what is worked out, and chains of many operations and deep brackets.
TEST(RelaySums, TakeWhateverIsTyped) {
    const std::size_t box = 140, longest = host::AIRelay::kMaxMessageBytes;
    const auto ones = [](std::size_t size) {
        std::string sum = "1";
        while (sum.size() + 2 <= size) sum += "+1";
        return sum;
    };
    const std::string nines(400, '9');
    std::string powers = "9", deep = "1+1", halves = "8";
    while (powers.size() + 8 <= box) powers += " times 9";
    for (int at = 0; at < 20; ++at) deep = "(" + deep + ")";
    for (int at = 0; at < 20; ++at) halves = "half of " + halves;
    std::vector<Case> cases = {
        {"", false, ""},
        {"?", false, ""},
        {"+-*/%", false, ""},
        {"\u00d7\u00f7\u2212", false, ""},
        {"((((", false, ""},
        {"))))", false, ""},
        {"1", false, ""},
        {"1e", false, ""},
        {"-", false, ""},
        {"1+", false, ""},
        {"(1+1", true, ""},
        {std::string(longest, '('), false, ""},
        {std::string(longest, '9'), false, ""},
        {ones(box), true, "70"},
        {ones(longest), true, "1,000"},
        {"what's " + nines + " plus 1?", true, ""},
        {"whats " + nines + "." + nines + " times 2", true, ""},
        {"what's 1e400 plus 1", true, ""},
        {"what's 94906265 times 94906267", true, ""},
        {powers, true, ""},
        {deep, true, ""},
        {deep + "*3", true, ""},
        {halves, true, ""},
        {"((2+3))*4", true, "20"},
    };
    for (const Case& each : cases) ASSERT_LE(each.message.size(), longest);
    expectRead(cases);
}

// The character says a figure whole where it is whole, else to two places, with thousands marks; and nothing where
// that would say it wrong.
TEST(RelaySums, SayAFigureAsAPersonWritesIt) {
    for (const auto& [number, said] :
         std::vector<std::pair<double, std::string>>{{30000, "30,000"},
                                                     {999, "999"},
                                                     {1000, "1,000"},
                                                     {-1234.5, "-1,234.5"},
                                                     {99999980000001, "99,999,980,000,001"},
                                                     {2.5, "2.5"},
                                                     {1.0 / 3, "0.33"},
                                                     {0, "0"},
                                                     {-0.0, "0"},
                                                     {0.001, ""},
                                                     {-0.004, ""},
                                                     {1e16, ""}}) {
        EXPECT_EQ(host::SumReader::saidAsANumber(number), said) << number;
    }
}
