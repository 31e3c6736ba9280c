#include "engine/render/ClippingRectangleNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What the check finds, as the text of each label and what lies above it.
std::vector<std::string> faults() {
    std::vector<std::string> found;
    for (const LabelFault& fault : findLabelFaults()) found.push_back(fault.labelText() + " | " + fault.aboveName());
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

}  // namespace
