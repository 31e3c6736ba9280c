#include <cmath>

#include <gmock/gmock.h>

#include "Base/util/JsonHelpers.h"
#include "engine/scene/Director.h"
#include "tests/support/Printers.h"

using namespace engine;
namespace json = orvautils::json;

namespace {

TEST(JsonHelpers, ValuesKeepTheirKindsThroughText) {
    const std::string text = R"({"list":["a\"\u0000",true,null],"map":{},"numbers":[2147483647,2147483648.0,3.0]})";
    EXPECT_EQ(json::fromValueMap(json::toValueMap("\xEF\xBB\xBF" + text).value()), text);
    EXPECT_EQ(json::toValueVector("[2147483647, 2147483648, 3.0]"), (ValueVector{2147483647, 2147483648.0, 3.0}));
    EXPECT_EQ(json::toValueMap(R"({"a": 1, "a": 2})"), (ValueMap{{"a", 1}}));
    EXPECT_EQ(json::toValueMap(R"({"c": 1, "a": 2, "b": {"z": 3, "y": 4}, "a": 5})"),
              (ValueMap{{"a", 2}, {"b", ValueMap{{"y", 4}, {"z", 3}}}, {"c", 1}}));
    EXPECT_EQ(json::fromStringSet({"b", "a"}), R"(["a","b"])");
}

TEST(JsonHelpers, AnArrayIsHandedOverAnElementAtATimeUntilTheReaderStops) {
    ValueVector taken;
    const auto take = [&](Value& element) {
        if (element == Value("stop")) return false;
        taken.push_back(std::move(element));
        return true;
    };
    EXPECT_TRUE(json::forEachElement(R"([{"a": [1]}, "b", null])", take));
    EXPECT_EQ(taken, (ValueVector{ValueMap{{"a", ValueVector{1}}}, "b", Value()}));

    taken.clear();
    EXPECT_FALSE(json::forEachElement(R"([1, 2, "stop", 4])", take));
    EXPECT_EQ(taken, (ValueVector{1, 2}));

    taken.clear();
    for (const char* refused : {"{}", "[1,", "7"}) EXPECT_FALSE(json::forEachElement(refused, take)) << refused;
    EXPECT_TRUE(json::forEachElement("[]", take));
    EXPECT_THAT(taken, testing::IsEmpty());
}

TEST(JsonHelpers, WhatJsonHasNoFormForStillGivesValidText) {
    EXPECT_EQ(json::fromValueVector({NAN, std::uint8_t{7}, ValueMapIntKey{{3, 5}}}), R"([null,7,{"3":5}])");
}

TEST(JsonHelpers, OnlyStrictJsonIsValid) {
    using namespace std::string_literals;
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"7", true},
        {" \t\r\n[1, -0.5e+3, \"\\u00e9\\/\", null] ", true},
        {"\xEF\xBB\xBF{}", true},
        {R"(["\uD801\uDC37", "é😀", "\u0000"])", true},
        {"[\"\x7F\"]", true},
        {"", false},
        {"  ", false},
        {"\xEF\xBB\xBF", false},
        {"{}\0garbage"s, false},
        {"[1]\0"s, false},
        {"[\"a\0b\"]"s, false},
        {"\xEF\xBB{}", false},
        {"\xEF{}", false},
        {"\xEF\xBB\xBF\xEF\xBB\xBF{}", false},
        {"[1,]", false},
        {"[1", false},
        {"[1] x", false},
        {"[1],", false},
        {"{\"a\" 1}", false},
        {"{a: 1}", false},
        {"['a']", false},
        {"[NaN]", false},
        {"[Infinity]", false},
        {"[1e999]", false},
        {"[01]", false},
        {"[-01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[+1]", false},
        {"[0x1F]", false},
        {"[True]", false},
        {"// no\n[]", false},
        {"/* no */ []", false},
        {"[\"\\uD800\"]", false},
        {"[\"\\x41\"]", false},
        {"[\"\\u12\"]", false},
        {"[\"a\tb\"]", false},
        {"[\"a\nb\"]", false},
        {"[\"\xC3\"]", false},
        {"[\"\xC0\xAF\"]", false},
        {"[\"\xED\xA0\x80\"]", false},
        {"[\"\xFF\"]", false},
        {"\f[]", false},
        {"[\xC2\xA0]", false},
        {bottomless, false},
    };
    for (const auto& expected : cases) {
        const std::string shown = expected.text.substr(0, 20);
        EXPECT_EQ(json::isValid(expected.text), expected.valid) << shown;
        if (!expected.valid) {
            EXPECT_FALSE(json::toValueVector(expected.text) || json::toValueMap(expected.text)) << shown;
        }
    }
    EXPECT_FALSE(json::toValueMap("[]") || json::toValueVector("{}"));
    EXPECT_EQ(json::toValueVector(R"(["\uD801\uDC37"])"), (ValueVector{"\U00010437"}));
}

TEST(JsonHelpers, ReadingGivesUpInTheBackgroundOnlyWhenAsked) {
    Director director;
    director.pause();
    EXPECT_FALSE(json::toValueMap("{}", true));
    EXPECT_TRUE(json::toValueMap("{}", false));
}

}  // namespace
