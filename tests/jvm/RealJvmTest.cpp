/*
 * Calls Java methods by name through JavaClass and compares what comes back. The C++ types of the
 * arguments and of the result choose the Java signature, so an int passed for an int looks up
 * "(I)I". With tryAsk a failed call gives an empty optional, and the captured log tells what went
 * wrong.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/jni/JavaClass.h"
#include "engine/jni/JniHelper.h"
#include "tests/jvm/RealJvm.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

constexpr JavaClass kApp{"org/orvalo/tessarine/App"};

TEST_F(RealJvm, EveryTypeCrossesInBothDirections) {
    // 1 << 40 does not fit in 32 bits, so a long cut short on its way would show. The fractions
    // are exact in binary and print without rounding.
    EXPECT_EQ(kApp.ask<std::string>("describe", true, -7, int64_t{1} << 40, 0.5f, 0.25, "text"),
              "true -7 1099511627776 0.5 0.25 text");
    EXPECT_EQ(kApp.ask<int64_t>("twice", int64_t{1} << 40), int64_t{1} << 41);
    EXPECT_EQ(kApp.ask<float>("half", 3.f), 1.5f);
    EXPECT_EQ(kApp.ask<double>("half", 5.0), 2.5);
    // An empty text and not an empty optional: the call counts as a success.
    EXPECT_EQ(kApp.tryAsk<std::string>("nothing"), "");
    EXPECT_TRUE(JavaClass("org/orvalo/tessarine/Tessarine").hasInstance());

    // So many elements would reveal a conversion that holds on to a local reference for each of
    // them.
    const Texts many(500, "word");
    EXPECT_EQ(kApp.ask<Texts>("split", kApp.ask<std::string>("join", many)), many);
}

TEST_F(RealJvm, EmojiSurviveAndBrokenTextIsReplaced) {
    EXPECT_EQ(kApp.ask<int>("firstCodePoint", "💘"), 0x1F498);
    EXPECT_THAT(kApp.ask<Texts>("split", "Zoë 💘,你好"), ElementsAre("Zoë 💘", "你好"));
    // The length of 6 takes in the zero byte: a, zero, b, the comma, and the first two bytes of a
    // four-byte emoji. Each of those two stray bytes becomes one replacement character.
    EXPECT_THAT(kApp.ask<Texts>("split", std::string("a\0b,\xF0\x9F", 6)),
                ElementsAre(std::string("a\0b", 3), "\uFFFD\uFFFD"));
    EXPECT_EQ(kApp.ask<std::string>("halfAnEmoji"), "a\uFFFD");
}

TEST_F(RealJvm, AWorkerThreadReachesTheAppsOwnClasses) {
    // No Java method returns on this thread to free local references, so a thousand calls would
    // pile up any that are left behind. Joining keeps the checks within the test.
    std::jthread([] {
        EXPECT_TRUE(kApp.ask<bool>("isLoaded"));
        for (int call = 0; call < 1000; ++call) ASSERT_THAT(kApp.ask<Texts>("split", "💘"), ElementsAre("💘"));
    }).join();
}

TEST_F(RealJvm, WhatIsMissingOrThrowsIsLoggedAndLeavesJavaUsable) {
    EXPECT_FALSE(JavaClass("org/orvalo/tessarine/Absent").call("run"));
    // The int argument asks for firstCodePoint(I)I, which the class does not have.
    EXPECT_EQ(kApp.tryAsk<int>("firstCodePoint", 5), std::nullopt);
    EXPECT_EQ(kApp.tryAsk<std::string>("fail"), std::nullopt);

    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Absent.run()V"), HasSubstr("firstCodePoint(I)I"),
                                              AllOf(HasSubstr("fail"), HasSubstr("out of order"))));
    // An exception still pending from the failures above would spoil this call.
    EXPECT_TRUE(kApp.ask<bool>("isLoaded"));
}

TEST_F(RealJvm, TheExportedFunctionsResolveByTheirJavaNamesAndNeedNoApplication) {
    EXPECT_GT(kApp.ask<int>("callEveryNative"), 0);
    EXPECT_EQ(kApp.ask<std::string>("answerConsentNotice", -3),
              R"(PopUpAnswered {"Answer":"-3","Name":"CMP","Placement":"Auto"})");
}

}  // namespace
