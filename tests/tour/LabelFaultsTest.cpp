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
        found.push_back((fault.labelText().empty() ? fault.what() : fault.labelText()) + " | " + fault.aboveName());
    }
    return found;
}

class LabelFaults : public SceneTest {
protected:
    Label& text(const char* words, Vec2 at, Node* parent = nullptr) {
        Label* label = Label::create(DisplayText(words), {.fontSize = 30});
        label->setPosition(at);
        if (parent) return parent->addChild(label), *label;
        return add(label);
    }

    static LayerColor* square(const char* name, Vec2 at, Size size, int opacity = 255) {
        LayerColor* square = LayerColor::create(colors::kRed);
        square->setName(name);
        square->setContentSize(size);
        square->setPosition(at);
        square->setOpacity(opacity);
        return square;
    }
};

TEST_F(LabelFaults, AreTextsUnderWhatIsDrawnAboveThemAndTextsThatTheEdgeCuts) {
    text("Covered", {400, 900});
    add(square("sticker", {380, 880}, {40, 40}));
    add(square("faded", {380, 880}, {40, 40}, 0));
    text("Half out", {828, 600});
    text("Clear", {400, 300});

    EXPECT_THAT(faults(), ElementsAre("Half out | the screen's edge", "Covered | sticker"));
}

TEST_F(LabelFaults, LeaveOutTheLabelsOwnGroundTextsBehindAWholeScreenAndWhatAListClipsAway) {
    Node& button = add(square("button", {300, 880}, {200, 60}));
    text("On its ground", {100, 30}, &button);

    auto& list = add(ClippingRectangleNode::create({0, 0, 828, 400}));
    text("Scrolled half away", {400, 400}, &list);

    EXPECT_THAT(faults(), IsEmpty());

    text("Behind the popup", {400, 1400});
    add(square("halfAGround", {0, 1000}, {828, 792}, 128));
    EXPECT_THAT(faults(), ElementsAre("Behind the popup | halfAGround"));
    add(LayerColor::create(Color4B(0, 0, 0, 128)));
    EXPECT_THAT(faults(), IsEmpty()) << "A popup's ground over the whole screen hides the texts under it";
}

TEST_F(LabelFaults, CountOnlyThePixelsOfAPictureThatShow) {
    const auto overCard = [this](const char* card) {
        scene->removeAllChildren();
        text("Inside", {414, 600});
        text("Across the rim", {414, 750});
        NineSliceSprite& picture = add(NineSliceSprite::create(card));
        picture.setInsets({40, 40, 40, 40});
        picture.setContentSize({400, 300});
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
    auto* menu = Menu::create();
    add(menu);
    MenuItemSprite* button = MenuItemSprite::create(square("buttonFace", {0, 0}, {200, 80}), nullptr);
    button->setName("playButton");
    button->setPosition({300, 500});
    menu->addChild(button);
    add(square("caption", {220, 480}, {100, 40}));
    EXPECT_THAT(faults(), IsEmpty()) << "A caption laid on a button is part of its face";

    add(square("seal", {380, 520}, {60, 60}));
    EXPECT_THAT(faults(), ElementsAre("the button playButton | seal"));
}

}  // namespace
