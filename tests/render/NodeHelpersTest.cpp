/*
 * Checks the helpers that lay out, scale and move nodes, and those for touches, text entry and
 * vibration, on nodes in a test scene. The fixture owns one row, 600 by 50, to which box and label
 * add pieces; left and right then read the edges where a helper has put them. The helpers change
 * nodes in place, so later calls in a test start from what the earlier ones left, and the order of
 * the steps matters.
 */
#include "Base/content/Parameters.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/ButtonImages.h"
#include "Base/nodes/Indicators.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/Haptics.h"
#include "Base/touch/TextEntry.h"
#include "Base/touch/TouchTests.h"
#include "engine/actions/Actions.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/text/EditBox.h"
#include "engine/text/Keyboard.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextField.h"
#include "host/java/JavaSide.h"
#include "tests/render/PixelTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class NodeHelpers : public PixelTest {
protected:
    NodeHelpers() { row.setContentSize({600, 50}); }

    // The position is that of the anchor, in the parent's coordinates: a node 60 high at y = 940
    // with a centre anchor reaches from 910 to 970.
    static Node& child(Node& parent, Vec2 at, Size size, Vec2 anchor) {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setAnchorPoint(anchor);
        node->setPosition(at);
        parent.addChild(node);
        return *node;
    }

    Node& box(Size size) {
        Sprite* sprite = block({}, {{}, size});
        row.addChild(sprite);
        return *sprite;
    }

    // The label's box is 500 wide whatever its words need, so an edge of the box is not the edge
    // of the words until a helper has fitted it.
    Label& label(const std::string& text, float fontSize = 30) {
        Label* label = placed(createLabelTTF(DisplayText(text), "NotoSans-Regular", fontSize, {500, 50}), {});
        row.addChild(label);
        return *label;
    }

    // The edges are in the parent's coordinates and take in the node's anchor and scale, so pieces
    // with different anchors can be compared.
    static float left(const Node& node) { return node.getBoundingBox().minX(); }
    static float right(const Node& node) { return node.getBoundingBox().maxX(); }

    // Initialised before the constructor's body runs, which is why the body can already set its
    // size.
    Node& row = add(Node::create());
};

TEST_F(NodeHelpers, ARewardRowFitsItsAmountAndShrinksOnlyWhenWiderThanTheScreen) {
    Label& amount = label("");
    Label& extra = label("");
    Node& icon = box({40, 40});

    setRewardLabel(1250, amount, &extra, icon);
    EXPECT_EQ(amount.getString(), "1250");
    EXPECT_FLOAT_EQ(left(amount), right(icon));
    EXPECT_FLOAT_EQ(right(amount), right(row));
    // The extra label begins where the row ends; it isn't part of the row's width.
    EXPECT_FLOAT_EQ(left(extra), right(row));
    EXPECT_EQ(row.getScale(), 1);

    icon.setContentSize({800, 40});
    setRewardLabel(1250, amount, nullptr, icon);
    // The row now has to shrink. Its scale is chosen so that the row and 200 more units, scaled
    // along with it, just reach the width of the screen.
    EXPECT_FLOAT_EQ(right(row) + 200 * row.getScale(), QELDeviceInfo::getDeviceSize().width);
}

TEST_F(NodeHelpers, TextIconAndAmountAreCentredAndTheTextGivesWay) {
    Label& text = label("Unlock for");
    Label& amount = label("");
    Node& icon = box({40, 40});

    adjustTextWithIconAndAmount(text, icon, amount, 20, 600);
    EXPECT_GT(left(text), 100);
    // Equal space on both sides means that the three pieces are centred as one group in the width
    // of 600.
    EXPECT_FLOAT_EQ(left(text), 600 - right(amount));
    EXPECT_FLOAT_EQ(left(icon) - right(text), 10) << "A quarter of the icon apart";
    EXPECT_FLOAT_EQ(right(icon), left(amount));

    // A layout that anchors the pieces at their middles gets the same row.
    const float textLeft = left(text);
    // Setting the anchor alone shifts each piece, so the helper must place them by their edges and
    // not by their positions. The casts give the list one element type.
    for (Node* piece : {static_cast<Node*>(&text), &icon, static_cast<Node*>(&amount)})
        piece->setAnchorPoint(anchor::kCenter);
    adjustTextWithIconAndAmount(text, icon, amount, 20, 600);
    EXPECT_FLOAT_EQ(left(text), textLeft);
    EXPECT_FLOAT_EQ(left(icon) - right(text), 10);
    EXPECT_FLOAT_EQ(600 - right(amount), textLeft);

    // The pieces no longer fit, so the text is narrowed until the row runs exactly from 0 to 150.
    adjustTextWithIconAndAmount(text, icon, amount, 20, 150);
    EXPECT_FLOAT_EQ(left(text), 0);
    EXPECT_FLOAT_EQ(right(amount), 150);
}

TEST_F(NodeHelpers, PairsStandSideBySide) {
    Label& price = label("20");
    Node& icon = box({40, 40});
    price.setAnchorPoint(anchor::kCenter);
    icon.setAnchorPoint(anchor::kRight);
    centerIconAndLabel(row, icon, price, 8, /*iconFirst=*/true);
    // The icon takes 0 to 40 and the gap 8, so the price begins at 48. The row ends one more gap
    // after the price. The anchors of both pieces differ from the start, and the icon's must be
    // the same afterwards.
    EXPECT_FLOAT_EQ(left(price), 48);
    EXPECT_FLOAT_EQ(right(row), right(price) + 8);
    EXPECT_EQ(icon.getAnchorPoint(), anchor::kRight);

    Label& first = label("Level");
    Label& second = label("12");
    Node& one = box({10, 10});
    Node& other = box({10, 10});
    for (int call = 1; call <= 2; ++call) {
        centerTwoLabels(row, first, second, 5);
        centerTwoNodes(row, one, other, 5);
        EXPECT_FLOAT_EQ(left(second), getLabelTextWidth(first) + 5);
        // centerTwoNodes starts from where the nodes already stand: the second one is at 10 + 5 =
        // 15 after one call and at 30 after two. centerTwoLabels gives the same place both times.
        EXPECT_FLOAT_EQ(left(other), 15 * call);
    }
}

TEST_F(NodeHelpers, ARowSetsItsWordsOneGapApartInTheMiddleAndShrinksOnlyWhenWiderThanItsParent) {
    Node& icon = box({40, 40});
    Label& caption = label("Termina en");
    caption.setDimensions(60, 50);  // Narrower than its words, which would shrink in it.
    Label& clock = label("25 d 11 h");
    clock.setDimensions(200, 50);
    clock.setHorizontalAlignment(TextHAlignment::Center);

    // The caption's box is too narrow and the clock's too wide, so the row has to be measured by
    // the words. The caption gets its full font size back.
    centerRow({&icon, &caption, &clock}, 12);
    const float captionWidth = getLabelTextWidth(caption);
    const float clockWidth = getLabelTextWidth(clock);
    EXPECT_FLOAT_EQ(caption.getRenderingFontSize(), 30);
    EXPECT_FLOAT_EQ(left(caption), right(icon) + 12);
    EXPECT_FLOAT_EQ(left(clock), left(caption) + captionWidth + 12);
    EXPECT_FLOAT_EQ(left(icon), 600 - (left(clock) + clockWidth)) << "centred by the words, not by the boxes";
    // Centred words would begin somewhere inside the wider box and break the gap, so the clock is
    // set to the left.
    EXPECT_EQ(clock.getHorizontalAlignment(), TextHAlignment::Left);
    EXPECT_FLOAT_EQ(clock.getDimensions().width, 200) << "a countdown keeps room to grow into";

    // The icon alone is wider than the row's 600. The row then starts at 0 and is narrowed to end
    // at 600, with a small tolerance for the rounding of the scales.
    icon.setContentSize({700, 40});
    centerRow({&icon, &caption, &clock}, 12);
    EXPECT_FLOAT_EQ(left(icon), 0);
    EXPECT_NEAR(left(clock) + clockWidth * clock.getScaleX(), 600, 0.01);
    EXPECT_LT(caption.getScaleX(), 1);
}

TEST_F(NodeHelpers, ANodeAndItsLabelAreCentredOrTheLabelIsNarrowed) {
    Node& icon = box({40, 40});
    Label& text = label("Online");
    text.setPositionX(40);
    // The icon takes 40 and the label's box 500, so 540 of 600 are used and 30 is left on each
    // side.
    centerNodeAndLabel(icon, text);
    EXPECT_EQ(left(icon), 30);
    EXPECT_EQ(right(text), 570);

    setContentWidth(row, 300);
    // Now the two don't fit. The icon stays at 30, and the label, which begins at 70, is narrowed
    // to end at 300.
    centerNodeAndLabel(icon, text);
    EXPECT_EQ(left(icon), 30);
    EXPECT_EQ(right(text), 300);
}

TEST_F(NodeHelpers, TheCrossLineCoversTheEndOfTheText) {
    Label& offer = label("[new] 100");
    Node& line = box({10, 2});
    line.setAnchorPoint(anchor::kCenter);
    replaceTextInLabel(offer, "[new]", "150");
    // The label reads "150 100" by now. The line has to cover only the "100" at its end, so it
    // starts about where "150 " stops.
    setAmountLabelWithCrossEnd("100", offer, line);

    EXPECT_NEAR(right(line), right(offer), 2);
    EXPECT_NEAR(left(line), getLabelTextWidth(label("150 ")), 3);
}

TEST_F(NodeHelpers, OnlyVisibleChildrenAreStacked) {
    // A row without children has a height of 0, with no gap counted.
    EXPECT_EQ(verticallyAlignVisibleChildrenAndUpdateHeight(row, false, 10), 0);

    Node& first = box({100, 20});
    Node& hidden = box({100, 500});
    Node& last = box({50, 40});
    hidden.setVisible(false);
    last.setAnchorPoint(anchor::kCenter);

    // The visible heights and one gap make 20 + 40 + 10 = 70; the hidden 500 counts for nothing.
    // In reverse the first child is on top, from 50 to 70, and the last one fills 0 to 40.
    EXPECT_EQ(verticallyAlignVisibleChildrenAndUpdateHeight(row, /*reverse=*/true, 10), 70);
    // Spreads the visible children over the unchanged width of 600: the first touches the left
    // edge, and the last, 50 wide and anchored at its middle, has its centre at 600 - 25 = 575.
    horizontallyAlignVisibleChildrenAndKeepWidth(row, false);
    EXPECT_EQ(first.getPosition(), Vec2(0, 50));
    EXPECT_EQ(last.getPosition(), Vec2(575, 20));
    EXPECT_EQ(hidden.getPosition(), Vec2());
    EXPECT_EQ(row.getContentSize(), Size(600, 70));
}

TEST_F(NodeHelpers, ABandTakenOutOfAPopupClosesItUpAroundItsContent) {
    // A popup 1000 high whose text, at the top of its body, needs 300 of its 800.
    Node& popup = child(row, {300, 600}, {600, 1000}, anchor::kCenter);
    Node& ground = child(popup, {300, 500}, {600, 1000}, anchor::kCenter);
    Node& title = child(popup, {300, 940}, {400, 60}, anchor::kCenter);
    Node& body = child(popup, {300, 50}, {600, 800}, {0.5f, 0});
    Node& text = child(body, {300, 800}, {600, 300}, {0.5f, 1});
    Node& button = child(popup, {300, 20}, {200, 30}, anchor::kCenter);

    // The band lies below y = 550 and is 500 high, so it covers 50 to 550, the part of the body
    // under the text. Title, body and ground cross it or lie above it and close up by 500, as does
    // the text inside the body; the button at 20 stays.
    removeHorizontalBand(popup, 550, 500);

    EXPECT_EQ(popup.getContentSize(), Size(600, 500));
    // The popup's position is the same, and with a centre anchor it closes up equally from above
    // and below.
    EXPECT_EQ(popup.getPosition(), Vec2(300, 600));
    EXPECT_EQ(ground.getContentSize(), Size(600, 500));
    EXPECT_EQ(ground.getPosition(), Vec2(300, 250));
    EXPECT_EQ(title.getPosition(), Vec2(300, 440));
    EXPECT_EQ(body.getContentSize(), Size(600, 300));
    EXPECT_EQ(body.getPosition(), Vec2(300, 50));
    EXPECT_EQ(text.getPosition(), Vec2(300, 300));
    EXPECT_EQ(button.getPosition(), Vec2(300, 20));
}

TEST_F(NodeHelpers, ABandOpenedInAPopupGrowsWhatItCrossesAndRaisesWhatLiesAbove) {
    // A popup 500 high whose body, and the text that fills it, need 300 more.
    Node& popup = child(row, {300, 300}, {600, 500}, anchor::kCenter);
    Node& ground = child(popup, {300, 250}, {600, 500}, anchor::kCenter);
    Node& title = child(popup, {300, 440}, {400, 60}, anchor::kCenter);
    Node& body = child(popup, {300, 50}, {600, 300}, {0.5f, 0});
    Node& text = child(body, {300, 300}, {600, 300}, {0.5f, 1});
    Node& button = child(popup, {300, 20}, {200, 30}, anchor::kCenter);

    // The band opens at y = 200 and is 300 high. The body, from 50 to 350, crosses that height and
    // grows to 600, and so does the text within it, where the cut lies at 200 - 50 = 150. The
    // title moves up from 440 to 740, and the button stays.
    insertHorizontalBand(popup, 200, 300);

    EXPECT_EQ(popup.getContentSize(), Size(600, 800));
    EXPECT_EQ(popup.getPosition(), Vec2(300, 300));
    EXPECT_EQ(ground.getContentSize(), Size(600, 800));
    EXPECT_EQ(ground.getPosition(), Vec2(300, 400));
    EXPECT_EQ(title.getPosition(), Vec2(300, 740));
    EXPECT_EQ(body.getContentSize(), Size(600, 600));
    EXPECT_EQ(body.getPosition(), Vec2(300, 50));
    EXPECT_EQ(text.getContentSize(), Size(600, 600));
    EXPECT_EQ(text.getPosition(), Vec2(300, 600));
    EXPECT_EQ(button.getPosition(), Vec2(300, 20));
}

TEST_F(NodeHelpers, ScalingFitsCoversOrLeavesAnEmptyNodeAlone) {
    Node& node = box({100, 50});
    // The ratios are 200 / 100 = 2 and 200 / 50 = 4: fitting inside takes the smaller and covering
    // the larger. They come from the unscaled size, so the scale set here doesn't affect the next
    // call.
    scaleNodeToFitInsideSize(node, {200, 200});
    EXPECT_EQ(node.getScale(), 2);
    scaleNodeToCoverSize(node, {200, 200});
    EXPECT_EQ(node.getScale(), 4);
    // A height of 0 would mean dividing by zero, so the node must keep its scale of 4.
    setContentHeight(node, 0);
    scaleNodeToMatchSize(node, {10, 10});
    EXPECT_EQ(node.getScale(), 4);
}

TEST_F(NodeHelpers, ANodeChangesParentWithoutMovingOrLosingItsActions) {
    row.setScale(2);
    Node& node = box({10, 10});
    node.setPosition(30, 40);
    // Changes the anchor without moving the box, which still starts at 30, 40 in the row and so at
    // 60, 80 in the world.
    changeAnchorPoint(node, anchor::kCenter);
    node.runAction(fadeOut(0.5f));
    Node& newParent = add(placed(Node::create(), {100, 100}));
    newParent.setScale(0.5f);

    // The node measures 10 * 2 = 20 in the world. Under a parent with a scale of 0.5 its own scale
    // has to come to 4 to keep that size.
    changeNodeParentAndKeepPosition(node, newParent);
    // Longer than the fade of half a second. An opacity of 0 afterwards shows that the action went
    // on under the new parent.
    player.wait(1);
    EXPECT_EQ(node.getParent(), &newParent);
    EXPECT_EQ(node.getWorldBoundingBox(), Rect(60, 80, 20, 20));
    EXPECT_EQ(node.getOpacity(), 0);
}

TEST_F(NodeHelpers, ChildrenKeepTheirIndicesAsZOrders) {
    const auto insert = [&](const char* name, int index) {
        Node* child = Node::create();
        child->setName(name);
        insertChildAtIndex(row, child, index);
    };
    // The row holds c, then a c, then a x c. Taking out x must close the numbering again, so that
    // b at index 1 pushes c back to 2.
    insert("c", 0);
    insert("a", 0);
    insert("x", 1);
    removeChildAtIndex(row, 1);
    insert("b", 1);

    // Brings the list of children into z-order first, so that the loop below reads them in the
    // order they are drawn.
    row.sortAllChildren();
    std::string order;
    for (const Node* child : row.getChildren()) order += child->getName() + std::to_string(child->getLocalZOrder());
    EXPECT_EQ(order, "a0b1c2");
}

TEST_F(NodeHelpers, AButtonKeepsItsSizeAndItsPicturesScale) {
    auto* button = MenuItemSprite::create(block({}, {0, 0, 30, 20}));
    button->getNormalImage()->setScale(2);
    setMenuItemImagesByName(*button, quadrants(), "quadrants.webp", "quadrants.webp");

    // The new pictures take over the scale of 2 from the old normal image, but their larger size
    // must not change the button's own.
    EXPECT_EQ(button->getContentSize(), Size(30, 20));
    for (const Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        EXPECT_EQ(image->getBoundingBox().size, Size(200, 200));
    }
}

TEST_F(NodeHelpers, Indicators) {
    // Four dots and one more sprite for the current page make five children. Three steps of 22.5
    // are 67.5, and the width is rounded down to 67; page 1, counted from 0, is at 22.5, rounded
    // down to 22.
    const Sprite* current = addDots(4, row, 1, quadrants(), "quadrants.webp", 22.5f);
    EXPECT_EQ(row.getChildrenCount(), 5);
    EXPECT_EQ(row.getContentSize(), Size(67, 50));
    EXPECT_EQ(current->getPosition(), Vec2(22, 25));

    // Each frame is as wide as its number, so the width of the node tells which frame is on show.
    const ValueMap frames{{"gem_2.webp", ValueVector{0, 0, 2, 2}}, {"gem_12.webp", ValueVector{0, 0, 12, 12}}};
    for (const char* sheet : {"gem.plist", "coin.plist"}) {
        data.write(sheet, printPropertyList(ValueMap{{"texture", "quadrants.webp"}, {"frames", frames}}));
    }
    // The sheet coin.plist exists, but its frames are named after the gem, so there is nothing to
    // show for "coin" and the result is null.
    EXPECT_EQ(createRotatingObject("coin"), nullptr);
    const Sprite& gem = add(createRotatingObject("gem"));
    // Waits for one width after the other; the second 2 shows that the frames start over.
    for (const float side : {2, 12, 2}) player.until([&] { return gem.getContentSize().width == side; });
}

TEST_F(NodeHelpers, ATouchIsATapUpToAWholeNumberOfPoints) {
    // The limit is cut to a whole number: with a device scale of 1.25 it would be 62.5, cut to 62.
    // A move of exactly that length is still a tap, and a tenth more is not.
    const float radius = std::trunc(50 * QELDeviceInfo::getDeviceScale());
    Touch touch({100, 100});
    touch.moveTo({100, 100 - radius});
    EXPECT_TRUE(calculateIfTouchIsClick(touch));
    EXPECT_FALSE(calculateIfTouchMovedHorizontaly(touch));
    touch.moveTo({100 - radius - 0.1f, 100});
    EXPECT_TRUE(calculateIfTouchMoved(touch));
    EXPECT_TRUE(calculateIfTouchMovedHorizontaly(touch));
}

TEST_F(NodeHelpers, AnEditBoxTakesALabelsPlaceAndFiltersWhatIsTyped) {
    Label& placeholder = label("Your code");
    placeholder.setTextColor({43, 23, 64, 255});
    // The filter sees one character at a time and here refuses only "x"; emoji are turned off by a
    // setting of their own.
    const EditBox* input = replaceLabelWithEditBox(
        placeholder, [](char32_t character) { return character != U'x'; }, 10, /*allowEmoji=*/false);
    EXPECT_EQ(input->getBoundingBox(), placeholder.getBoundingBox());
    EXPECT_EQ(getTextOrPlaceholder(*input), "Your code");
    // What is typed takes the label's colour, and the hint a paler one, so that it never passes for a name typed.
    EXPECT_EQ(input->getFontColor(), Color4B(43, 23, 64, 255));
    EXPECT_EQ(input->getPlaceholderFontColor(), Color4B(43, 23, 64, 128));

    player.tap("Your code");
    // The text arrives in one piece, and the characters that are refused are left out while the
    // others are kept, instead of the whole text being turned down.
    Keyboard::get().insertText("ax😀bxc");
    EXPECT_EQ(getTextOrPlaceholder(*input), "abc");
}

TEST_F(NodeHelpers, ATextFieldReportsItsKeyboard) {
    std::vector<std::string> events;
    const TextField* field = replaceLabelWithTextField(
        label("Say hello"), {}, [&] { events.push_back("attach"); }, [&] { events.push_back("detach"); }, 0);
    player.tap("Say hello");
    // The emoji is dropped and the newline doesn't become part of the text; by then the field has
    // also reported that its keyboard is gone.
    player.type("Hi😀!\n");
    EXPECT_EQ(field->getString(), "Hi!");
    EXPECT_THAT(events, ElementsAre("attach", "detach"));
}

TEST_F(NodeHelpers, OnlyConfiguredEventsVibrateAndOnlyWhileVibrationIsOn) {
    // Records the calls that reach the Java side. The library must be loaded before the first
    // event and unloaded at the end.
    host::JavaSide java(data.path());
    java.loadLibrary();
    Parameters parameters;
    parameters.parameterMaps["parameters"] = {{"hapticFeedback", ValueMap{{"onMatched", true}, {"onTap", false}}}};

    // One event is on, one is set to false and one is not listed; only the first may vibrate. It
    // is sent again below with vibration turned off, so four events give one call.
    for (const char* event : {"onMatched", "onTap", "unknown"}) triggerHapticFeedbackForEvent(event);
    Settings::get().setBool("settingsVibrationOn", false);
    triggerHapticFeedbackForEvent("onMatched");

    EXPECT_THAT(java.calls("EngineHelper.performHapticFeedback"), SizeIs(1));
    java.unloadLibrary();
}

}  // namespace
