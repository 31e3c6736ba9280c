/*
 * Runs findLabelFaults over small scenes built by hand and compares what it reports, as short
 * strings, with what a player would see covered or cut. The helpers place texts, coloured squares
 * and buttons at fixed coordinates, so whether two things overlap follows from the numbers in each
 * test. What is added later is drawn above what came before, so the order of the calls decides
 * which one counts as covered. Most tests pair a scene that must be reported with a close
 * neighbour that must not.
 */
#include "Base/layout/QELLayer.h"
#include "avatar/first_time/FTUEMenu.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/text/Label.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// What the check finds, as the text of each label and what lies above it.
std::vector<std::string> faults() {
    std::vector<std::string> found;
    for (const LabelFault& fault : findLabelFaults()) {
        // A fault of a button has no label text, so what() stands in for it, as in "the button
        // playButton | seal".
        found.push_back((fault.labelText().empty() ? fault.what() : fault.labelText()) + " | " + fault.aboveName());
    }
    return found;
}

class LabelFaults : public SceneTest {
protected:
    // Without a parent the text goes straight into the scene, above all that was added to it so
    // far.
    Label& text(const char* words, Vec2 at, Node* parent = nullptr) {
        Label* label = Label::create(DisplayText(words), {.fontSize = 30});
        label->setPosition(at);
        if (parent) return parent->addChild(label), *label;
        return add(label);
    }

    // The position is the lower left corner: {380, 880} with a size of 40 x 40 is centred on {400,
    // 900}.
    static LayerColor* square(const char* name, Vec2 at, Size size, int opacity = 255) {
        LayerColor* square = LayerColor::create(colors::kRed);
        square->setName(name);
        square->setContentSize(size);
        square->setPosition(at);
        square->setOpacity(opacity);
        return square;
    }

    /// A button in a menu of its own on the parent, with a plain face of that name and size.
    static MenuItemSprite& button(Node& parent, const char* name, Vec2 at, const char* face,
                                  Size faceSize = {200, 80}) {
        // The face starts at the item's own origin, while the item is centred on its position: at
        // {300, 500} a 200 x 80 face spans x 200 to 400 and y 460 to 540.
        auto* menu = Menu::create();
        parent.addChild(menu);
        MenuItemSprite* button = MenuItemSprite::create(square(face, {0, 0}, faceSize), nullptr);
        button->setName(name);
        button->setPosition(at);
        menu->addChild(button);
        return *button;
    }
};

TEST_F(LabelFaults, AreTextsUnderWhatIsDrawnAboveThemAndTextsThatTheEdgeCuts) {
    text("Covered", {400, 900});
    add(square("sticker", {380, 880}, {40, 40}));
    // Lies above the sticker on the same spot, but at opacity 0 it hides nothing and must not be
    // named.
    add(square("faded", {380, 880}, {40, 40}, 0));
    text("Half out", {828, 600});
    text("Clear", {400, 300});

    // ElementsAre also fixes the order, in which the cut text comes before the covered one.
    EXPECT_THAT(faults(), ElementsAre("Half out | the screen's edge", "Covered | sticker"));
}

TEST_F(LabelFaults, AreTextsRunIntoTheirNeighbours) {
    struct Case {
        const char* left;
        const char* right;
        float gap;
        bool fault;
    };
    // A counter moved onto its caption, a translation longer than the English it replaces, and words that keep
    // their distance.
    for (const auto& [left, right, gap, fault] :
         {Case{"PAIRS", "0/10", -40, true}, Case{"Termina en", "25 d 11 h", -10, true},
          Case{"Ends in", "25 d 11 h", 20, false}}) {
        // Each case needs an empty scene, or the labels of the case before would be reported too.
        scene->removeAllChildren();
        Label& first = text(left, {0, 600});
        // With both labels anchored at their left ends, gap is the distance between them; -40
        // makes them overlap by 40.
        first.setAnchorPoint({0, 0.5f});
        Label& second = text(right, {first.getContentSize().width + gap, 600});
        second.setAnchorPoint({0, 0.5f});
        if (fault) {
            EXPECT_THAT(faults(), ElementsAre(std::string(left) + " | engine::Label \"" + right + "\""))
                << left << " and " << right;
        } else {
            EXPECT_THAT(faults(), IsEmpty()) << left << " and " << right;
        }
    }
}

TEST_F(LabelFaults, LeaveOutTheLabelsOwnGroundTextsBehindAWholeScreenAndWhatAListClipsAway) {
    Node& button = add(square("button", {300, 880}, {200, 60}));
    text("On its ground", {100, 30}, &button);

    // The clip ends at y = 400, right through the middle of the text; a part that a list clips
    // away is no fault.
    auto& list = add(ClippingRectangleNode::create({0, 0, 828, 400}));
    text("Scrolled half away", {400, 400}, &list);

    EXPECT_THAT(faults(), IsEmpty());

    text("Behind the popup", {400, 1400});
    // Spans y 1000 to 1792 only, so it covers the text at 1400 without being a ground for the
    // whole screen. Half transparent is still enough to count as covering.
    add(square("halfAGround", {0, 1000}, {828, 792}, 128));
    EXPECT_THAT(faults(), ElementsAre("Behind the popup | halfAGround"));
    add(LayerColor::create(Color4B(0, 0, 0, 128)));
    EXPECT_THAT(faults(), IsEmpty()) << "A popup's ground over the whole screen hides the texts under it";
}

TEST_F(LabelFaults, CountOnlyThePixelsOfAPictureThatShow) {
    const auto overCard = [this](const char* card) {
        // The lambda runs once for each card, and the texts must go in before the card to lie
        // under it.
        scene->removeAllChildren();
        text("Inside", {414, 600});
        text("Across the rim", {414, 750});
        NineSliceSprite& picture = add(NineSliceSprite::create(card));
        picture.setInsets({40, 40, 40, 40});
        picture.setContentSize({400, 300});
        // The card spans y 450 to 750, so the text at 600 lies in its middle and the one at 750 on
        // its upper edge.
        picture.setPosition({414, 600});
        return faults();
    };
    EXPECT_THAT(overCard("rounded_40_14.webp"),
                ElementsAre("Across the rim | engine::NineSliceSprite rounded_40_14.webp"))
        << "A ring hides only what lies on its rim";
    EXPECT_THAT(overCard("rounded_40_0.webp"),
                UnorderedElementsAre("Across the rim | engine::NineSliceSprite rounded_40_0.webp",
                                     "Inside | engine::NineSliceSprite rounded_40_0.webp"));
}

TEST_F(LabelFaults, AreButtonsThatSomethingCoversAtTheirEdgeAndNotUnderTheirOwnCaptions) {
    button(*scene, "playButton", {300, 500}, "buttonFace");
    // Spans x 220 to 320 and y 480 to 520, wholly within the button's face.
    add(square("caption", {220, 480}, {100, 40}));
    EXPECT_THAT(faults(), IsEmpty()) << "A caption laid on a button is part of its face";

    // Starts at {380, 520} and so laps over the face's upper right corner by 20 x 20, reaching out
    // beyond it.
    add(square("seal", {380, 520}, {60, 60}));
    EXPECT_THAT(faults(), ElementsAre("the button playButton | seal"));
}

TEST_F(LabelFaults, CountAButtonByEachOfItsPartsAndNotTheBareCornersBetweenThem) {
    // A tab: a narrow icon over a wide caption.
    button(*scene, "tab_0", {300, 200}, "icon", {60, 60}).addChild(square("caption", {-40, -50}, {140, 40}));

    // Spans x 200 to 255 and y 215 to 275. One box around both parts would run from {230, 120} to
    // {370, 230} and meet it, but the icon starts at x = 270 and the caption ends at y = 160.
    add(square("seal", {200, 215}, {55, 60}));
    EXPECT_THAT(faults(), IsEmpty()) << "The seal lies beside the icon and above the caption";
    // Spans x 200 to 270 and y 140 to 180, and so reaches the caption, which starts at x = 230.
    add(square("sticker", {200, 140}, {70, 40}));
    EXPECT_THAT(faults(), ElementsAre("the button tab_0 | sticker"));
}

class LabelFaultsOfScreens : public LabelFaults {
protected:
    /// A screen of its own, as a menu or a popup of the game is.
    QELLayer& screen() { return add(QELLayer::create("")); }
};

TEST_F(LabelFaultsOfScreens, AreButtonsWithoutANameThatCoverEachOther) {
    QELLayer& shop = screen();
    // The faces span x 200 to 400 and x 260 to 460. Only the lower button is at fault, and the
    // nameless face above it is given by its class.
    button(shop, "", {300, 500}, "");
    button(shop, "", {360, 520}, "");
    EXPECT_THAT(faults(), ElementsAre("the button unnamed | engine::LayerColor"));
}

TEST_F(LabelFaultsOfScreens, LetATutorialsPictureOfAButtonStandForTheButtonUnderIt) {
    QELLayer& matching = screen();
    button(matching, "swipeRightBtn", {300, 500}, "heart");
    // Its dim leaves the footer out, and so covers less than the whole screen.
    QELLayer& tutorial = screen();
    tutorial.addChild(square("dim", {0, 200}, {828, 1592}, 128));
    // Hides the whole button, but has its name and belongs to another screen, so it counts as the
    // button itself.
    tutorial.addChild(square("swipeRightBtn", {190, 450}, {220, 100}));
    EXPECT_THAT(faults(), IsEmpty());

    // The same name on the same screen is another button's picture, which covers it.
    tutorial.removeFromParent();
    matching.addChild(square("swipeRightBtn", {380, 480}, {60, 60}));
    EXPECT_THAT(faults(), ElementsAre("the button swipeRightBtn | swipeRightBtn"));
}

TEST_F(LabelFaultsOfScreens, TellTheStepsOfTheFirstTimeFlowApart) {
    // Only its class matters here, not its layout.
    FTUEMenu& frame = add(makeAutoreleased<FTUEMenu>());
    QELLayer* step = QELLayer::create("");
    text("Pick your photo", {414, 900}, step);
    frame.addChild(step);
    // The closet covers the frame and its step, all but the header's band.
    QELLayer* closet = QELLayer::create("");
    // Reaches up to y = 1600 and covers the text at 900. Only being a later step of the same
    // FTUEMenu keeps that from being a fault, since the square is smaller than the screen.
    closet->addChild(square("background", {0, 0}, {828, 1600}));
    frame.addChild(closet);
    EXPECT_THAT(faults(), IsEmpty());
}

}  // namespace
