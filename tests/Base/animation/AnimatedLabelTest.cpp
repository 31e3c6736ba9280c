/*
 * Checks a label that types its text out over time, mostly by stepping the player a frame at a
 * time until the completion callback has run. Two tests compare the label after each frame with an
 * unwrapped copy of the text shown so far, to catch a word that begins on one line and then moves
 * to the next. The others look at whole characters, given line breaks, and when a new text
 * appears.
 */
#include "Base/animation/AnimatedLabelTTF.h"
#include "Base/localization/LocalizedText.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/Typesetter.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

class AnimatedLabel : public SceneTest {
protected:
    // The width of 520 is what makes the longer texts wrap; with `animated` false, the text shows
    // at once when it is run.
    AnimatedLabelTTF& addLabel(std::string text, bool animated = true) {
        return add(AnimatedLabelTTF::create(LocalizedText::createWithoutTranslating(std::move(text)),
                                            "NotoSans-Regular", 34, {520, 0}, TextHAlignment::Left,
                                            TextVAlignment::Bottom, animated));
    }

    int completions = 0;
    const std::function<void()> complete = [this] { ++completions; };
};

TEST_F(AnimatedLabel, TypesFortyCharactersASecondAndNoWordJumps) {
    const std::string line = "I kept your umbrella, unfortunately, because it is the only excuse I have left..";
    ASSERT_EQ(line.size(), 80u);
    AnimatedLabelTTF& label = addLabel(line);
    EXPECT_EQ(label.getString(), "");
    const Size finalSize = label.getFullTextSize();

    label.run(complete, true);
    // At 60 frames a second, 80 characters at 40 a second take 2 seconds, or 120 frames. Frame 30
    // is half a second in, hence 20 characters. The completion must not come before the last of
    // these steps.
    for (int frame = 1; frame <= 120; ++frame) {
        EXPECT_EQ(completions, 0);
        player.step();
        if (frame == 30) {
            EXPECT_EQ(label.getString(), line.substr(0, 20));
        }
        // A word can only jump when the label wraps by itself, and then it is taller than one that never wraps.
        const Label* unwrapped = cloneLabelTTF(label, DisplayText(label.getString()));
        EXPECT_EQ(label.getContentSize().height, unwrapped->getContentSize().height) << label.getString();
    }
    EXPECT_EQ(label.getString().size(), 80u);
    // The typed text has line breaks that the source has not, and still 80 characters: each break
    // takes the place of a character and adds none.
    EXPECT_GE(std::ranges::count(label.getString(), '\n'), 2);
    EXPECT_EQ(label.getContentSize(), finalSize);

    // Finishing a text that is already typed out must not report completion a second time.
    label.finish();
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimatedLabel, AWordThatWouldBreakAfterItsHyphenGoesDownWhole) {
    // Lengthens the first word until the layout would break the line after "well-".
    std::string line;
    std::size_t hyphen = 0;
    // Stops at the first length that puts the break after the hyphen. A position of 0 can stand
    // for "not found", as the line begins with the letter "a".
    for (std::string first = "a"; first.size() < 60 && hyphen == 0; first += "a") {
        line = first + " says the well-known words again";
        // A line start is the index of its first character, so the one before starts[1] is the
        // last of the first line. The empty label only lends its style, so that the measuring
        // matches the label under test.
        const auto starts = Typesetter::get().lineStarts(line, addLabel("").getStyle());
        if (starts.size() > 1 && line[starts[1] - 1] == '-') hyphen = starts[1] - 1;
    }
    ASSERT_NE(hyphen, 0u) << "no length of the first word breaks the line at the hyphen";

    AnimatedLabelTTF& label = addLabel(line);
    // The break is already in the full text before the typing starts, so "well-" is never shown on
    // the upper line.
    EXPECT_NE(label.getFullText().find("\nwell-known"), std::string::npos) << label.getFullText();
    label.run(complete, true);
    while (completions == 0) {
        player.step();
        const Label* unwrapped = cloneLabelTTF(label, DisplayText(label.getString()));
        ASSERT_EQ(label.getContentSize().height, unwrapped->getContentSize().height) << label.getString();
    }
    EXPECT_EQ(label.getContentSize(), label.getFullTextSize());
}

TEST_F(AnimatedLabel, TypesWholeCharacters) {
    AnimatedLabelTTF& label = addLabel("é🙂€!");
    label.run(complete, true);
    std::vector<std::string> shown;
    while (completions == 0) {
        player.step();
        if (shown.empty() || shown.back() != label.getString()) shown.push_back(label.getString());
    }
    // These characters take 2, 4, 3 and 1 bytes, so typing by bytes would show broken ones in
    // between. The empty text comes first because one frame is worth only two thirds of a
    // character.
    EXPECT_THAT(shown, testing::ElementsAre("", "é", "é🙂", "é🙂€", "é🙂€!"));
}

TEST_F(AnimatedLabel, KeepsTheLinesOfATextThatBreaksThemItself) {
    EXPECT_EQ(addLabel("Dear Sam,\nhello again").getFullText(), "Dear Sam,\nhello again");
}

TEST_F(AnimatedLabel, ANewTextShowsOnlyWhenItIsRun) {
    AnimatedLabelTTF& label = addLabel("First", false);
    label.run(complete, true);
    EXPECT_EQ(completions, 1);

    // Setting a text leaves the old one on show until the label is run again.
    label.setString(LocalizedText::createWithoutTranslating("Second"));
    EXPECT_EQ(label.getString(), "First");
    label.runText(true);
    EXPECT_EQ(label.getString(), "Second");
}

}  // namespace
