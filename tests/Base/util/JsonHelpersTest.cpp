#include <cmath>

#include <gtest/gtest.h>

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
    EXPECT_EQ(json::fromStringSet({"b", "a"}), R"(["a","b"])");
}

TEST(JsonHelpers, WhatJsonHasNoFormForStillGivesValidText) {
    EXPECT_EQ(json::fromValueVector({NAN, std::uint8_t{7}, ValueMapIntKey{{3, 5}}}), R"([null,7,{"3":5}])");
}

TEST(JsonHelpers, AnythingButStrictJsonGivesNothing) {
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    for (std::string_view text : std::initializer_list<std::string_view>{
             "", "  ", "[1,]", "[1", "[1] x", "[1],", "[NaN]", "[1e999]", "// no\n[]", "[\"\\uD800\"]", bottomless}) {
        EXPECT_FALSE(json::isValid(text) || json::toValueVector(text)) << text.substr(0, 20);
    }
    EXPECT_TRUE(json::isValid("7"));
    EXPECT_FALSE(json::toValueMap("[]") || json::toValueVector("{}"));
}

TEST(JsonHelpers, ReadingGivesUpInTheBackgroundOnlyWhenAsked) {
    Director director;
    director.pause();
    EXPECT_FALSE(json::toValueMap("{}", true));
    EXPECT_TRUE(json::toValueMap("{}", false));
}

}  // namespace
