#include <gmock/gmock.h>

#include "Base/util/StringHelpers.h"

using testing::ElementsAre;

namespace {

TEST(StringHelpers, ReplacingNeverLooksAtWhatItPutIn) {
    EXPECT_EQ(stringReplaceAllCopy("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(stringReplaceAllCopy("aa", "a", "ab"), "abab");
    EXPECT_EQ(stringReplaceAllCopy("aa", "", "b"), "aa");
    EXPECT_EQ(stringReplaceCopy("aa", "a", "b"), "ba");
    EXPECT_EQ(stringReplaceCopy("aa", "", "b"), "baa");

    std::string text = "] Hi [name], [x][name] [";
    replacePlaceholders(text, [](const std::string& name) { return name == "name" ? "[name]!" : ""; });
    EXPECT_EQ(text, "] Hi [name]!, [x][name]! [");
}

TEST(StringHelpers, SplitKeepsEmptyPiecesExceptTheLast) {
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split("", ','), ElementsAre());
    EXPECT_EQ(concatenateFromVector(split("a.b.c", '.'), ", "), "a, b, c");
    EXPECT_EQ(extractFrontNumber(" -12x_34", '_'), -12);
    EXPECT_EQ(extractFrontNumber("_34", '_'), 0);
}

TEST(StringHelpers, VersionsAreComparedPartByPart) {
    const struct {
        const char *a, *b;
        int versions, versionStrings;
    } cases[] = {{"1.10", "1.9", 1, 1}, {"1.2", "1.2.0", -1, -1}, {"2", "2", 0, 0},       {"", "0", -1, -1},
                 {"1.a", "1.0", 0, -1}, {"1.a", "1.b", 0, 0},     {"1.3rc", "1.3", 0, 0}, {"+2", "1", 1, -1}};
    for (const auto& [a, b, versions, versionStrings] : cases) {
        EXPECT_EQ(compareVersions(a, b), versions) << a << " against " << b;
        EXPECT_EQ(compareVersions(b, a), -versions) << b << " against " << a;
        EXPECT_EQ(compareVersionStrings(a, b), versionStrings) << a << " against " << b;
    }
}

TEST(StringHelpers, CaseAndWhiteSpaceAreThoseOfAscii) {
    EXPECT_TRUE(startsWith("Hello", "hE", false) && !startsWith("Hello", "hE") && !startsWith("He", "Hello"));
    EXPECT_TRUE(endsWith("a.WEBP", ".webp", false) && endsWith("", "") && !endsWith("p", ".webp"));
    EXPECT_EQ(toUpperCase("zoë-1"), "ZOë-1");

    std::string padded = "\v\t a b\r\n", blank = " \f", mixed = "Zoë @1_b";
    toAlphaNumeric(mixed);
    EXPECT_THAT((std::vector{trimWhitespaces(padded), trimEnd(blank), mixed}), ElementsAre("a b", "", "Zo1b"));
}

TEST(StringHelpers, NumbersLookAsAStreamWritesThem) {
    EXPECT_EQ(getFixedPrecisionStringFromDouble(2.5, 2), "2.50");
    EXPECT_EQ(getVariablePrecisionStringFromDouble(2.5), "2.5");
    EXPECT_EQ(getVariablePrecisionStringFromDouble(3), "3");
    EXPECT_EQ(getVariablePrecisionStringFromDouble(1000000), "1e+06");
}

TEST(StringHelpers, TypedTextLosesPictographsRefusedCharactersAndBrokenBytes) {
    EXPECT_EQ(getStringWithLegalCharacters("Zoë\u2764\uFE0F", {}, false), "Zoë");
    EXPECT_EQ(getStringWithLegalCharacters("\u2764\U0001F700", {}, true), "\u2764");
    EXPECT_EQ(getStringWithLegalCharacters(
                  " x ", [](char32_t letter) { return letter != 'x'; }, true),
              "");
    EXPECT_EQ(getStringWithLegalCharacters("x\xFFy\xED\xA0\x80z\xF0\x9F", {}, true), "xyz");
}

TEST(StringHelpers, ShorteningCountsCharactersAndMarksWhatItCut) {
    EXPECT_EQ(shortenWithEllipsis("Zoë", 3), "Zoë");
    EXPECT_EQ(shortenWithEllipsis("Zoëy", 3), "Zoë\u2026");
    EXPECT_EQ(shortenWithEllipsis("\U0001F600\U0001F600", 1), "\U0001F600\u2026");
    EXPECT_EQ(shortenWithEllipsis("", 0), "");
}

TEST(StringHelpers, APatternMustMatchTheWholeTextAndNoneCrashes) {
    EXPECT_TRUE(validateRegex("abc", "[a-c]+"));
    EXPECT_TRUE(validateRegex("abc", R"((?!\s*$)(a|ab)c)"));
    EXPECT_TRUE(validateRegex("abab", R"((ab)\1)"));
    EXPECT_FALSE(validateRegex("abc", "b"));
    EXPECT_FALSE(validateRegex("abc", "("));

    EXPECT_TRUE(validateRegex(std::string(100'000, 'a'), ".*"));
    EXPECT_FALSE(validateRegex(std::string(100, 'a'), "(a*)*b"));
    EXPECT_FALSE(validateRegex("b", "(a?){20000}"));
    for (int depth : {2000, 100'000}) EXPECT_FALSE(validateRegex("a", std::string(depth, '(')));
}

}  // namespace
