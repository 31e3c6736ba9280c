/*
 * Checks that a variant converts, grows and passes through JSON as callers rely on. One pair of
 * tests works on values in memory; the other writes a value to a stream, then reads a table of
 * texts and compares both the returned flag and the value left behind.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "Base/values/VariantJson.h"

using namespace datum;

namespace {

TEST(Variant, ANumberIsReadIntoEveryTypeThatItFits) {
    const variant negative = -5, large = 200u;
    // The value has to fit the asked type as it stands: -5 has no unsigned form, 1.0 stays a
    // floating number though it is whole, and 2^63 is one past the largest 64-bit long.
    EXPECT_FALSE(negative.can_be<unsigned char>());
    EXPECT_FALSE(negative.can_be<unsigned>());
    EXPECT_FALSE(variant(1.0).can_be<int>());
    EXPECT_FALSE(variant(true).can_be<double>());
    EXPECT_FALSE(variant(1UL << 63).can_be<long>());

    unsigned long pattern = 0;
    signed char tooNarrow = 1;
    short wideEnough = 0;
    float single = 0;
    // Unlike can_be, get accepts a negative number for unsigned long and stores its bit pattern:
    // -5 becomes 2^64 - 5. 200 is above a signed char's 127, so that call fails and tooNarrow
    // keeps its 1.
    EXPECT_TRUE(negative.get(pattern) && !large.get(tooNarrow) && large.get(wideEnough) && negative.get(single));
    EXPECT_EQ(std::tuple(pattern, tooNarrow, wideEnough, single), std::tuple(18446744073709551611UL, 1, 200, -5.f));
    EXPECT_EQ(static_cast<long>(large), 0);
}

TEST(Variant, WritingMakesItAContainerAndReadingChangesNothing) {
    variant value = "text";
    value[3] = true;
    EXPECT_EQ(value, variant(variant::array{nullptr, nullptr, nullptr, true}));
    EXPECT_EQ(std::as_const(value)["key"].type(), kind_null);
    EXPECT_EQ(std::as_const(value)[9].type(), kind_null);
    EXPECT_EQ(value.size(), 4);

    value["outer"]["inner"].push("café");
    // The right side is part of the value being overwritten, so it must survive the release of the
    // old tree. The size is 5 because é takes two bytes in UTF-8.
    value = value["outer"]["inner"];
    EXPECT_EQ(value[0].size(), 5);
}

TEST(VariantJson, IsWrittenCompactlyInKeyOrder) {
    std::ostringstream text;
    json::serialize(variant::object{{"b", variant::array{-1, 3.0, 1e20, nullptr, false}}, {"a", "x/y\n\""}}, text);
    EXPECT_EQ(text.str(), R"({"a":"x\/y\n\"","b":[-1,3,1e+20,null,false]})");
}

TEST(VariantJson, IsReadLenientlyAndKeepsWhatCameBeforeAnError) {
    // A failed read keeps the part already built, or leaves the target alone when no value had
    // begun. A surrogate pair joins into one character: D801 DC37 gives 10000 + 1 * 400 + 37 =
    // 10437 in hex, while a half without its partner becomes U+FFFD.
    const struct {
        std::string text;
        bool valid;
        variant value;
    } cases[] = {
        {"  // comment\n42", true, 42u},
        {"-7 and more", true, -7},
        {"2e2", true, 200.0},
        {R"("\u00e9\t\q")", true, "é\tq"},
        {R"("\uD801\uDC37 \ud83d\ude00")", true, "\U00010437 \U0001F600"},
        {R"("\uD801 \uDC37 \uD801\n \uD801\uD801\uDC37 \uDC37\uD801")", true,
         "\uFFFD \uFFFD \uFFFD\n \uFFFD\U00010437 \uFFFD\uFFFD"},
        {"[1, 2,]", true, variant::array{1u, 2u}},
        {R"({"a": 1, "a" : TRUE,})", true, variant::object{{"a", true}}},
        {"nope", true, nullptr},
        {"[1 2]", false, variant::array{1u}},
        {R"({"a": ?})", false, variant::object{{"a", nullptr}}},
        {R"("cut)", false, "cut"},
        {R"("a\u00)", false, "a"},
        {"/ 1", false, "untouched"},
        {"", false, "untouched"},
    };
    for (const auto& expected : cases) {
        std::istringstream in(expected.text);
        variant value = "untouched";
        EXPECT_EQ(json::deserialize(in, value), expected.valid) << expected.text;
        EXPECT_EQ(value, expected.value) << expected.text;
    }

    std::istringstream bottomless(std::string(100'000, '['));
    variant value;
    EXPECT_FALSE(json::deserialize(bottomless, value));
}

}  // namespace
