#include <gmock/gmock.h>

#include "Base/values/ValueAccessors.h"
#include "tests/support/Printers.h"

using namespace engine;

namespace {

ValueMap record() {
    return {{"text", "12"},
            {"word", "abc"},
            {"number", 5},
            {"none", Value()},
            {"list", ValueVector{1, "2", 3.7}},
            {"map", ValueMap{{"inner", 2}}}};
}

TEST(ValueAccessors, ScalarsAreConvertedAndAllElseGivesTheFallback) {
    const ValueMap map = record();
    EXPECT_EQ(intForKey(map, "text", -1), 12);
    EXPECT_EQ(intForKey(map, "word", -1), 0);
    EXPECT_EQ(stringForKey(map, "number"), "5");
    for (const char* key : {"missing", "none", "list", "map"}) {
        EXPECT_EQ(intForKey(map, key, -1), -1) << key;
        EXPECT_EQ(tryGetString(map, key), std::nullopt) << key;
    }
    EXPECT_THAT(getIntVectorFromValueVector(valueVectorForKey(map, "list")), testing::ElementsAre(1, 2, 3));
}

TEST(ValueAccessors, ReferencesNeitherConvertNorCopy) {
    ValueMap map = record();
    const std::string fallback = "fallback";
    EXPECT_EQ(&stringReferenceForKey(map, "number", fallback), &fallback);
    EXPECT_EQ(&valueMapForKey(map, "map"), &map["map"].asValueMap());
    EXPECT_TRUE(valueMapForKey(map, "list").empty());
    EXPECT_EQ(tryGetValueVector(map, "map"), nullptr);
    EXPECT_EQ(map, record());

    const Value* elements = map["list"].asValueVector().data();
    EXPECT_EQ(valueVectorForKey(std::move(map), "list").data(), elements);
}

TEST(ValueAccessors, APathLeadsOnlyThroughMaps) {
    const ValueMap map = record();
    EXPECT_EQ(tryGetDouble(map, {"map", "inner"}), 2);
    EXPECT_EQ(tryGetDouble(map, {"number", "number"}), std::nullopt);
    EXPECT_EQ(tryGetDouble(map, {"missing", "number"}), std::nullopt);
    EXPECT_EQ(tryGetDouble(map, KeyPath()), std::nullopt);
}

TEST(ValueAccessors, AColourTakesTheFallbacksComponentsWhereItsTextEnds) {
    const auto color = [](Value text) { return color3BForKey({{"color", text}}, "color", {1, 2, 3}); };
    EXPECT_EQ(color("255, 0, 128"), Color3B(255, 0, 128));
    EXPECT_EQ(color("266,20"), Color3B(10, 20, 3));
    EXPECT_EQ(color(200), Color3B(200, 2, 3));
    EXPECT_EQ(color(""), Color3B(1, 2, 3));
}

}  // namespace
