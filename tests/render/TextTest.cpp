/*
 * Checks labels and edit boxes by their reported sizes, by the pixels they draw and by the events
 * they send. The label tests mostly place a label at (100, 100), change it and compare the box
 * around its ink with the box it was given. The typing tests drive one edit box through the shared
 * keyboard and record its callbacks as strings, so a single list shows both what happened and in
 * which order.
 */
#include <algorithm>
#include <thread>

#include "engine/text/EditBox.h"
#include "engine/text/Keyboard.h"
#include "engine/text/LabelTTF.h"
#include "tests/render/PixelTest.h"
#include "tests/support/LabelFaults.h"

using namespace engine;
using namespace engine::colors;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

namespace {

class Text : public PixelTest {
protected:
    // The label is placed but not added to the scene, so a test can measure it without drawing it.
    // Tests that read pixels pass it to add() first.
    static Label* label(const std::string& text, Size dimensions = {}, std::string_view font = "NotoSans-Regular") {
        return placed(createLabelTTF(DisplayText(text), font, 40, dimensions), {100, 100});
    }

    /// The box around the pixels near the labels that are not black, or that pass a test.
    Rect ink(bool (*counts)(Color4B) = [](Color4B pixel) { return pixel != kBlack; }) const {
        const Shot shot = look();
        // Stays empty until a pixel counts, so that the box grows from the first such pixel and
        // not from the origin. Pixels at (3, 4) and (7, 9) give a box at (3, 4) of size 5 by 6; no
        // pixel gives an empty box.
        std::optional<Rect> box;
        for (int y = 0; y < 500; ++y) {
            for (int x = 0; x < 600; ++x) {
                if (counts(shot.at(x, y))) box = box.value_or(Rect(x, y, 1, 1)).united(Rect(x, y, 1, 1));
            }
        }
        return box.value_or(Rect());
    }
};

TEST_F(Text, ALabelIsMeasuredAsSoonAsItChanges) {
    Label& words = *label("several short words");
    const Size line = words.getContentSize();
    EXPECT_NEAR(line.width, 370, 20);
    EXPECT_EQ(line.height, 55);

    words.setDimensions(line.width, 0);
    EXPECT_EQ(words.getContentSize(), line) << "a text fits its own width";
    words.setDimensions(line.width - 5, 0);
    // Five points too few push the last word onto a second line. The heights 55, 109 and, further
    // down, 164 fit a line of about 54.5 rounded up once for the whole text; rounding each line
    // would give 110 and 165. A height of 0 in the dimensions leaves the height to the text.
    EXPECT_EQ(words.getContentSize(), Size(line.width - 5, 109));
    words.setString({});
    EXPECT_EQ(words.getContentSize(), Size(line.width - 5, 0));

    EXPECT_GT(label("several short words", {}, "NotoSans-Bold.ttf")->getContentSize().width, line.width + 10);
    // Characters from other scripts, an emoji and a byte that is not valid UTF-8 must neither lose
    // a line nor make one taller.
    EXPECT_EQ(label("one\ntwo 日本 😀\nbad \xFF byte")->getContentSize().height, 164);
}

TEST_F(Text, ALabelCanBeMadeOnAWorker) {
    Size measured;
    // The join comes before the read below, so the worker has finished writing the size by then.
    std::thread([&] { measured = label("Hello")->getContentSize(); }).join();
    EXPECT_EQ(measured, label("Hello")->getContentSize());
}

TEST_F(Text, TextIsAlignedInItsDimensions) {
    Label& word = add(label("HIH", {400, 300}));
    const Rect topLeft = ink();
    EXPECT_NEAR(topLeft.minX(), 100, 6);
    EXPECT_NEAR(topLeft.maxY(), 400, 16);

    word.setHorizontalAlignment(TextHAlignment::Center);
    word.setVerticalAlignment(TextVAlignment::Center);
    // The label's box runs from 100 to 500 across and from 100 to 400 upwards, so its middle is
    // (100 + 200, 100 + 150).
    EXPECT_LT(ink().center().distance({300, 250}), 3);

    word.setHorizontalAlignment(TextHAlignment::Right);
    word.setVerticalAlignment(TextVAlignment::Bottom);
    EXPECT_NEAR(ink().maxX(), 500, 6);
    EXPECT_NEAR(ink().minY(), 100, 16);
}

// A box set tall for a longer translation holds its lines in a band of their own, where the alignment puts them.
TEST_F(Text, ALabelsLinesLieWithinItsBoxWhereItsAlignmentPutsThem) {
    Label& words = add(label("HIH\nHIH", {400, 300}));
    for (const TextVAlignment alignment : {TextVAlignment::Top, TextVAlignment::Center, TextVAlignment::Bottom}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        words.setVerticalAlignment(alignment);
        const Rect lines = words.getNodeToWorldTransform().apply(words.getLinesBox());
        EXPECT_EQ(lines.size.width, 400);
        EXPECT_NEAR(lines.size.height, 109, 2) << "two lines";
        const Rect letters = ink();
        EXPECT_GE(letters.minY(), lines.minY());
        EXPECT_LE(letters.maxY(), lines.maxY());
    }
}

TEST_F(Text, ShrinkingFitsLongTextsAndLongWordsAndLeavesShortOnesAlone) {
    Label& text = add(label("Short", {200, 100}));
    text.setOverflow(TextOverflow::Shrink);
    EXPECT_EQ(text.getRenderingFontSize(), 40);

    for (const char* tooLong : {"A sentence that goes on for much too long a while", "Incomprehensibilities"}) {
        text.setString(DisplayText(tooLong));
        EXPECT_LT(text.getRenderingFontSize(), 25);
        const Rect drawn = ink();
        // The ink equals its own overlap with the box only if nothing sticks out. The width check
        // after it keeps the text from passing by shrinking far more than it needs to.
        EXPECT_EQ(drawn.intersection({100, 100, 200, 100}), drawn);
        EXPECT_GT(drawn.size.width, 150);
    }
}

TEST_F(Text, EffectsAndEmojiKeepTheirOwnColours) {
    Label& text = add(label("H"));
    text.setTextColor(kBlue);
    const Rect plain = ink();

    text.enableOutline(kGreen, 5);
    text.enableShadow(kRed, {30, -20});
    // The letter is blue and the shadow red, so green finds the outline alone: 5 points above and
    // 5 below make it 10 taller than the plain letter.
    EXPECT_NEAR(ink([](Color4B pixel) { return pixel.g > 0; }).size.height, plain.size.height + 10, 1);
    const Vec2 shadow = ink([](Color4B pixel) { return pixel.r > 0; }).center();
    EXPECT_LT(shadow.distance(plain.center() + Vec2(30, -20)), 2);

    text.setStyle({.fontSize = 40, .color = kBlue});
    text.setString(DisplayText("❤️"));
    // The text colour is blue, so strong red can come only from the emoji's own picture.
    EXPECT_NEAR(ink([](Color4B pixel) { return pixel.r > 128; }).size.width, 45, 8);
}

TEST_F(Text, AnEnlargedLabelIsRasterisedAnewAndStaysSharp) {
    Label& letter = add(label("I"));
    // Draws the letter at its normal size first, so that the enlargement has to replace glyphs
    // already in use.
    look();
    letter.setScale(6);
    player.wait(0.1);

    const Shot shot = look();
    int white = 0, blurred = 0;
    // A row across the stem of the letter. A sharp stem has at most one mixed pixel on each side;
    // stretching the small glyph six times would smear its edges over several.
    for (int x = 0; x < 400; ++x) {
        white += shot.at(x, 260) == kWhite;
        blurred += shot.at(x, 260) != kWhite && shot.at(x, 260) != kBlack;
    }
    EXPECT_GT(white, 15);
    EXPECT_LE(blurred, 2);
}

TEST_F(Text, ASystemFontStandsInForOneThatCannotBeLoaded) {
    data.write("junk.ttf", "junk");
    for (const char* font : {"lost.ttf", "junk.ttf", "junk.ttf"}) {
        EXPECT_GT(label("Hello", {}, font)->getContentSize().width, 50);
    }
    // The broken font is asked for twice but reported once, while each request still gives a label
    // with a width.
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("lost.ttf"), HasSubstr("junk.ttf")));
}

TEST_F(Text, ABitmapFontKernsAndWraps) {
    data.write("blocks.fnt", "common lineHeight=60 base=50\npage id=0 file=\"" + quadrants() + "\"\n" +
                                 "char id=114 x=0 y=0 width=40 height=40 xoffset=0 yoffset=10 xadvance=50\n"
                                 "char id=103 x=60 y=0 width=40 height=40 xoffset=0 yoffset=10 xadvance=50\n"
                                 "char id=32 xadvance=20\nkerning first=114 second=103 amount=-5\n");
    Label& text = add(label("rg? g"));
    ASSERT_TRUE(text.setBitmapFont("blocks.fnt"));
    // The advances add up to 50 for r, -5 of kerning, 50 for g, 20 for the space and 50 for the
    // last g, which is 165. The question mark has no entry in the font and takes no room.
    EXPECT_EQ(text.getContentSize(), Size(165, 60));

    text.setDimensions(120, 0);
    const Shot shot = look();
    EXPECT_EQ(shot.at(120, 190), kRed);
    // With the kerning, g starts at 100 + 50 - 5 = 145; without it, it would start at 150 and this
    // pixel would be black. The last g no longer fits in 120, so it is found a line height of 60
    // lower.
    EXPECT_EQ(shot.at(146, 190), kGreen);
    EXPECT_EQ(shot.at(120, 130), kGreen);
}

// An edit box whose callbacks append to a list: "began", the whole text after each change, then
// "return" or "dismissed".
class Typing : public PixelTest {
protected:
    Typing() {
        box.setName("box");
        box.setFont("NotoSans-Regular", 30);
        box.setPlaceholder("Your name");
        box.onEditingBegan = [this](EditBox&) { events.push_back("began"); };
        box.onTextChanged = [this](EditBox&) { events.push_back(box.getString()); };
        box.onEditingEnded = [this](EditBox&, EditBox::EndAction action) {
            events.push_back(action == EditBox::EndAction::Return ? "return" : "dismissed");
        };
    }

    std::vector<std::string> events;
    EditBox& box = add(placed(EditBox::create({300, 50}), {100, 100}));
};

TEST_F(Typing, CountsAndDeletesWholeCharacters) {
    box.setMaxLength(3);
    EXPECT_TRUE(player.sees("Your name"));
    player.tap("box");

    Keyboard& keyboard = Keyboard::get();
    // The limit counts characters, not bytes: the emoji is the fourth and is dropped, and the next
    // "!" changes nothing and so sends no event. Deleting takes away the two bytes of "ë"
    // together. After the return the box no longer receives text.
    keyboard.insertText("Zoë😀");
    keyboard.insertText("!");
    keyboard.deleteBackward();
    keyboard.pressReturn();
    keyboard.insertText("!");

    EXPECT_THAT(events, ElementsAre("began", "Zoë", "Zo", "return"));
    EXPECT_TRUE(player.sees("Zo"));
}

/// A message taller than its box scrolls by whole lines: the box shows as many lines as their letters fit in, the last
/// ones while it is typed and the first ones after, and no part of a line out of sight, such as the descenders of the
/// line above or the foot of an emoji.
TEST_F(Typing, AMessageTallerThanItsBoxShowsWholeLinesOnly) {
    const std::string message =
        "Quietly gazing, Peggy jumped joyfully 🐶 into the soggy puddle, and a grumpy pug "
        "followed 🙂 right behind her, yapping 🎉";
    struct Case {
        float height;
        TextVAlignment alignment;
        std::size_t wholeLines;
    };
    // At this size a line is about 41 high, so three take about 123, yet a box of 120 shows three:
    // the letters have to fit, not the full line spacing. At 112 the third no longer does.
    for (const auto& [height, alignment, wholeLines] : {Case{88, TextVAlignment::Center, 2},
                                                        {60, TextVAlignment::Center, 1},
                                                        {112, TextVAlignment::Top, 2},
                                                        {120, TextVAlignment::Bottom, 3},
                                                        {200, TextVAlignment::Center, 5}}) {
        EditBox& box = add(placed(EditBox::create({300, height}), {100, 100}));
        box.setInputMode(EditBox::InputMode::Any);
        box.setFont("NotoSans-Regular", 30);
        box.setTextVerticalAlignment(alignment);
        box.setString(message);
        for (const bool editing : {true, false}) {
            editing ? box.openKeyboard() : box.closeKeyboard();
            const std::vector<TypedLine> lines = typedLinesInSight(box);
            // Makes sure the message overflows the box, and keeps the unsigned subtraction below
            // from wrapping round.
            ASSERT_GT(lines.size(), wholeLines);
            // The lines in sight are the last ones while it is typed, and the first ones after.
            for (std::size_t line = 0; line < lines.size(); ++line) {
                const bool inSight = editing ? line >= lines.size() - wholeLines : line < wholeLines;
                EXPECT_EQ(lines[line].seen, inSight ? TypedLine::Seen::Wholly : TypedLine::Seen::Not)
                    << "\"" << lines[line].text << "\", line " << line << " of " << lines.size() << " in a box "
                    << height << " high, " << (editing ? "while typed" : "after");
            }
        }
        box.removeFromParent();
    }

    // A box that shows all its text shows it whole.
    EditBox& box = add(placed(EditBox::create({300, 400}), {100, 100}));
    box.setInputMode(EditBox::InputMode::Any);
    box.setFont("NotoSans-Regular", 30);
    box.setString(message);
    EXPECT_THAT(typedLinesInSight(box), Each(Field(&TypedLine::seen, TypedLine::Seen::Wholly)));
}

TEST_F(Typing, EndsOnATapElsewhereTheBackKeyDisablingAndRemoval) {
    // Removal has to stay last, as every round starts by using the box again. Disabling may come
    // earlier because the loop enables the box first.
    const std::function<void()> endings[] = {
        [&] {
            player.tapAt({0.5f, 0.1f});
        },
        [&] { player.back(); },
        [&] {
            add(EditBox::create({10, 10})).openKeyboard();
        },
        [&] { box.setEnabled(false); },
        [&] { box.removeFromParent(); },
    };
    for (const auto& end : endings) {
        events.clear();
        box.setEnabled(true);
        box.openKeyboard();
        end();
        EXPECT_THAT(events, ElementsAre("began", "dismissed"));
    }
    EXPECT_FALSE(Keyboard::get().isOpen());
}

}  // namespace
