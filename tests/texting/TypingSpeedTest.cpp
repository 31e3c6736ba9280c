/*
 * Checks the seconds that TypingSpeed gives for a line and for the typing dots, each time from
 * freshly set parameters.
 */
#include "tests/support/GameStateTest.h"
#include "texting/thread/TypingSpeed.h"

namespace {

class TypingTime : public GameStateTest {
protected:
    TypingSpeed with(const std::string& bubbleAnimation) {
        // The argument is the inside of a JSON object, without its braces; an empty one leaves
        // newBubbleAnimation with no settings.
        useParameters(R"({"defaultTypingSpeed": 2, "typingSpeedFactor": 0.5, "newBubbleAnimation": {)" +
                      bubbleAnimation + "}}");
        return TypingSpeed::loadTypingSpeedParameters();
    }
};

TEST_F(TypingTime, ALinesOwnSpeedComesBeforeTheStorysAndThatBeforeTheDefault) {
    TypingSpeed speed = with("");
    // Each speed is scaled by the factor: 2 * 0.5 = 1, then 6 * 0.5 = 3 and 8 * 0.5 = 4.
    EXPECT_EQ(speed.forLine(0, 10), 1);
    speed.typingSpeed = 6;
    EXPECT_EQ(speed.forLine(0, 10), 3);
    EXPECT_EQ(speed.forLine(8, 10), 4);
    EXPECT_EQ(speed.forDots(3), 1.5f);
}

TEST_F(TypingTime, ThresholdsAreComparedAsNumbersAndTheLastCoversLongerLines) {
    const TypingSpeed speed = with(R"("thresholdSpeedEnabled": true, "showTypingDotsDurationSeconds": 7,
                                      "thresholdSpeedsSeconds": {"9": 1, "40": 2, "100": 3})");
    // As text, "100" would sort before "9". A threshold includes its own length: 40 gives 2, 41
    // gives 3.
    for (const auto& [length, seconds] : {std::pair{9, 1}, {10, 2}, {40, 2}, {41, 3}, {500, 3}}) {
        EXPECT_EQ(speed.forLine(8, length), seconds) << length;
    }
    EXPECT_EQ(speed.forDots(3), 7);
    EXPECT_EQ(with(R"("thresholdSpeedEnabled": true)").forLine(8, 10), 2);
}

TEST_F(TypingTime, AConstantTimeOverrulesEverything) {
    EXPECT_EQ(with(R"("constantSpeedEnabled": true, "thresholdSpeedEnabled": true, "constantSpeedSeconds": 5)")
                  .forLine(8, 10),
              5);
}

}  // namespace
