/*
 * Builds node trees from layout records and compares positions, sizes, looks and callbacks with
 * values worked out by hand. A test adjusts the shared settings if it has to, calls build, which
 * replaces the widget, and then looks nodes up by name. Roots are measured against the 600 by 400
 * reference and children against their parent, while points, fonts and pictures are each
 * multiplied by their own scale of 2. Later tests take a built tree apart again by cloning, moving
 * and unloading.
 */
#include "Base/flow/CEFlowLayout.h"
#include "Base/layout/QELResponder.h"
#include "Base/layout/QELWidget.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/text/Label.h"
#include "tests/support/Layouts.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Builds at scale 2 against 600 x 400. "header_plus.webp" is 48 pixels square.
class Layouts : public SceneTest {
protected:
    void build(std::string_view records) { widget = std::make_unique<QELWidget>(layoutOf(records), settings); }

    // The name has to exist, because the result of getNode is dereferenced. A node of another
    // class makes the cast throw std::bad_cast, which fails the test.
    template <class T = Node>
    T& get(std::string_view name) {
        return dynamic_cast<T&>(*widget->getNode(name));
    }

    QELLoadingSettings settings{.imageScale = 2, .fontScale = 2, .layoutScale = 2, .referenceSize = {600, 400}};
    std::unique_ptr<QELWidget> widget;
};

TEST_F(Layouts, LengthsAreAShareOfTheParentPlusScaledPoints) {
    // The root lies at 0.5 * 600 + 10 * 2 = 320 and 0.5 * 400 - 5 * 2 = 190. A single number
    // stands for both axes. A "rotation" of 0 still wins over "angle", which counts where
    // "rotation" is absent, as in the child. The unknown class still gives a node that takes its
    // other keys.
    build(R"([{"name": "root", "posRel": "0.5", "posAbs": "10,-5", "sizeRel": "1,0.5", "anchor": "0.5,1",
               "rotation": 0, "angle": 45, "children": [
                  {"class": "NoSuchClass", "name": "child", "sizeAbs": 100, "posRel": "1,1", "angle": 45, "tag": 7,
                   "visible": false, "zOrder": -2, "opacity": 100}]}])");

    EXPECT_EQ(get("root").getPosition(), Vec2(320, 190));
    EXPECT_EQ(get("root").getContentSize(), Size(600, 200));
    EXPECT_EQ(get("root").getAnchorPoint(), anchor::kTop);
    EXPECT_EQ(get("root").getRotation(), 0);
    const Node& child = get("child");
    EXPECT_EQ(child.getPosition(), Vec2(600, 200));
    EXPECT_EQ(child.getContentSize(), Size(200, 200));
    EXPECT_EQ(std::tuple(child.getRotation(), child.getTag(), child.getLocalZOrder(), child.getOpacity()),
              std::tuple(45, 7, -2, 100));
    EXPECT_FALSE(child.isVisible());
}

TEST_F(Layouts, APictureIsScaledAsAWholeAndItsChildrenAreNot) {
    // A picture keeps its content size of 48 and is scaled by 2, to 96. That scale must not reach
    // its children: the child starts at 0.5 * 96 = 48 and measures 10 * 2 = 20, not 40. The
    // panel's margin is a share of the picture, 0.25 * 48 = 12.
    build(R"([{"class": "Sprite", "name": "picture", "image": "header_plus.webp", "children": [
                  {"name": "child", "posRel": "0.5", "sizeAbs": "10"}]},
              {"class": "Sprite", "name": "block", "sizeAbs": "50,20", "color": "255,0,0"},
              {"class": "CESprite9Slice", "name": "panel", "image": "header_plus.webp", "sizeRel": "1", "marginTop": 0.25},
              {"class": "ProgressTimer", "name": "bar", "image": "header_plus.webp", "percentage": 40}])");

    EXPECT_EQ(get("picture").getContentSize(), Size(48, 48));
    EXPECT_EQ(get("picture").getBoundingBox().size, Size(96, 96));
    EXPECT_EQ(get("child").getWorldBoundingBox(), Rect(48, 48, 20, 20));
    EXPECT_EQ(get("block").getBoundingBox().size, Size(100, 40));
    EXPECT_EQ(get("block").getColor(), colors::kRed);
    EXPECT_EQ(get("panel").getBoundingBox().size, Size(600, 400));
    EXPECT_EQ(get<NineSliceSprite>("panel").getInsets().top, 12);
    EXPECT_EQ(get("bar").getBoundingBox().size, Size(96, 96));
    EXPECT_EQ(get<ProgressTimer>("bar").getType(), ProgressTimer::Type::Bar);
}

TEST_F(Layouts, AMissingPictureIsReportedAndStopsNothing) {
    build(R"([{"class": "Sprite", "image": "nowhere.webp", "children": [{"name": "child"}]}])");

    EXPECT_NE(widget->getNode("child"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("nowhere.webp")));
}

TEST_F(Layouts, ALabelTakesItsColourOnceAndShrinksToItsBox) {
    // The raw string hands JSON an escaped backslash, so the content arrives as a backslash and an
    // n, and the label turns the two into a line break.
    build(R"([{"class": "LabelTTF", "name": "plain", "content": "two\\nlines"},
              {"class": "LabelTTF", "name": "boxed", "content": "Far too long for its box", "sizeAbs": "60,20",
               "fontSize": 30, "color": "10,20,30", "hAlignment": "right", "shadowEnabled": true,
               "shadowAbsoluteOffset": "1,-2", "shadowOpacity": 90}])");

    const Label& plain = get<Label>("plain");
    EXPECT_EQ(plain.getString(), "two\nlines");
    EXPECT_EQ(plain.getFontName(), "NotoSans-Regular.ttf");
    EXPECT_EQ(plain.getFontSize(), 24);
    const Label& boxed = get<Label>("boxed");
    EXPECT_EQ(boxed.getContentSize(), Size(120, 40));
    // The size asked for is 30 * 2 = 60; the text is too long for 120 by 40 and is drawn smaller.
    EXPECT_LT(boxed.getRenderingFontSize(), 60);
    // The colour goes to the text alone. Setting the node's colour as well would tint the letters
    // twice, so that one stays white.
    EXPECT_EQ(boxed.getTextColor(), Color4B(10, 20, 30, 255));
    EXPECT_EQ(boxed.getColor(), colors::kWhite);
    EXPECT_EQ(boxed.getHorizontalAlignment(), TextHAlignment::Right);
    EXPECT_EQ(boxed.getStyle().shadow, (TextStyle::Shadow{{0, 0, 0, 90}, {1, -2}}));
}

TEST_F(Layouts, ButtonsTakeTheirLooksFromFilesOrChildrenAtTheImageScale) {
    // The places of the children decide: the first is the normal look, the second the selected and
    // the third the disabled one. The label in first place is no sprite, so the normal look stays
    // empty and the others do not move up.
    build(R"([{"class": "MenuItemImage", "name": "image", "normal": "header_plus.webp", "sizeAbs": "48"},
              {"class": "MenuItemSprite", "name": "sprites", "children": [
                  {"class": "LabelTTF"}, {"class": "Sprite", "name": "second", "image": "header_plus.webp"},
                  {"class": "Sprite", "name": "third"}]},
              {"class": "MenuItemLabel", "name": "text", "enabled": false, "children": [
                  {"class": "LabelTTF", "name": "caption"}]}])");

    EXPECT_EQ(get<MenuItemImage>("image").getNormalImage()->getBoundingBox().size, get("image").getContentSize());
    const auto& sprites = get<MenuItemSprite>("sprites");
    EXPECT_EQ(sprites.getNormalImage(), nullptr);
    EXPECT_EQ(sprites.getSelectedImage(), &get("second"));
    EXPECT_EQ(sprites.getDisabledImage(), &get("third"));
    EXPECT_EQ(get("second").getScale(), 2);
    EXPECT_EQ(get<MenuItemLabel>("text").getLabel(), &get("caption"));
    EXPECT_FALSE(get<MenuItem>("text").isEnabled());
}

TEST_F(Layouts, ScrollingClassesAreSetUpFromTheirRecordAndTheirParent) {
    build(R"([{"sizeAbs": "100,50", "children": [
                  {"class": "ScrollableLayer", "name": "scroll", "scrollMask": 2, "sizeAbs": "400,50", "children": [
                      {"children": [{"class": "Menu", "name": "menu"}]}]}]},
              {"class": "CEFlowLayout", "name": "flow", "sizeAbs": "100", "totalRows": 3, "pagingTreshold": "5,6"}])");

    const auto& scroll = get<ScrollableLayer>("scroll");
    EXPECT_EQ(scroll.scrollDirection, ScrollDirection::Horizontal);
    // The parent is 100 * 2 = 200 wide and the layer 400 * 2 = 800, so the layer can move left by
    // 600.
    EXPECT_EQ(scroll.getRightmostPositionX(), 200 - 800);
    EXPECT_FALSE(scroll.isTouchEnabled());
    EXPECT_FALSE(get<Menu>("menu").isTouchEnabled());
    const auto& flow = get<CEFlowLayout>("flow");
    EXPECT_EQ(flow.getTotalRows(), 3);
    EXPECT_EQ(flow.getPagingTreshold(), Vec2(10, 12));
    EXPECT_EQ(flow.getPageSize(), Size(200, 200));
}

struct Listener : Ref, QELResponder {
    Handler getHandleForSelector(std::string_view name) override {
        // An empty handler means that the name is not known here and passes the question on to the
        // selector table.
        return name == "both" ? Handler(&Listener::fromResponder) : Handler();
    }
    Ref* getTarget() override { return this; }
    void fromResponder() { heard.emplace_back("responder"); }
    void fromTable(MenuItem& sender) { heard.push_back("table: " + sender.getName()); }

    std::vector<std::string> heard;
};

TEST_F(Layouts, TheResponderAnswersASelectorBeforeTheTableDoes) {
    Listener listener;
    settings.responder = &listener;
    settings.addSelector("both", &listener, &Listener::fromTable);
    settings.addSelector("added", &listener, &Listener::fromTable);
    build(
        R"([{"class": "MenuItem", "name": "a", "selector": "both"}, {"class": "MenuItem", "name": "b", "selector": "added"},
              {"class": "MenuItem", "name": "c", "selector": "unknown"}])");

    for (const char* name : {"a", "b", "c"}) get<MenuItem>(name).activate();

    EXPECT_THAT(listener.heard, ElementsAre("responder", "table: b"));
    EXPECT_FALSE(get<MenuItem>("c").hasCallback());
}

TEST_F(Layouts, LookupsGoByNameAndKindAndTheLaterOfTwoNamesakesWins) {
    build(R"([{"name": "tab_3", "tag": 1}, {"class": "LabelTTF", "name": "tab_3", "tag": 2}])");

    EXPECT_EQ(widget->getNodeWithNameFormat("tab_%d", 3)->getTag(), 2);
    EXPECT_NE(widget->getNodeWithFormat<Label>("tab_%d", 3), nullptr);
    EXPECT_EQ(widget->getNodeWithFormat<Sprite>("tab_%d", 3), nullptr);
    EXPECT_EQ(widget->nameForNode(&get("tab_3")), "tab_3");

    widget->unload();
    EXPECT_FALSE(widget->isLoaded());
    EXPECT_EQ(widget->getNode("tab_3"), nullptr);
}

TEST_F(Layouts, DetachingATemplateLeavesAnIdenticalOneEvenInsideAPicture) {
    build(R"([{"class": "Sprite", "name": "panel", "image": "header_plus.webp", "children": [
                  {"name": "cell", "posRel": "0.5", "sizeRel": "0.25", "children": [{"name": "inner"}]}]}])");
    const Node* original = &get("cell");
    // Taken before the detaching, since the original loses its parent and with it this place in
    // the world.
    const Rect place = original->getWorldBoundingBox();

    EXPECT_EQ(widget->detachAndClone("cell"), original);

    EXPECT_EQ(original->getParent(), nullptr);
    // From here on the names lead to the copy, including those of the nodes inside it, while the
    // caller holds the original.
    EXPECT_EQ(get("cell").getParent(), &get("panel"));
    EXPECT_EQ(get("cell").getWorldBoundingBox(), place);
    EXPECT_EQ(get("inner").getParent(), &get("cell"));
    EXPECT_EQ(widget->detachAndClone("unknown"), nullptr);
}

TEST_F(Layouts, RootsArePlacedAgainstTheNodeThatTheyMoveInto) {
    build(R"([{"name": "first", "posRel": "1,0"}, {"name": "second", "posRel": "0,1"}])");
    // The clone has to be placed like any other root: after this call "first" names the copy, and
    // the detached original does not count among the parent's two children.
    widget->detachAndClone("first");
    Node& parent = add(Node::create());
    parent.setContentSize({50, 70});

    widget->moveRootsInto(parent);

    EXPECT_EQ(get("first").getPosition(), Vec2(50, 0));
    EXPECT_EQ(get("second").getPosition(), Vec2(0, 70));
    EXPECT_EQ(parent.getChildrenCount(), 2);
}

TEST_F(Layouts, FilesOfTheFirstEditorAreInHalfPoints) {
    // In the first two cases points and fonts are doubled, 2 * 2 = 4. An iPhone file without
    // "retina" and an iPhone5 file with "version" 1.1 stay at 2. Pictures keep their scale
    // throughout.
    const std::pair<ValueMap, float> cases[] = {
        {{{"device", "iPhone"}, {"retina", true}}, 4},
        {{{"device", "iPhone5"}}, 4},
        {{{"device", "iPhone"}}, 2},
        {{{"device", "iPhone5"}, {"version", "1.1"}}, 2},
    };
    for (const auto& [editor, scale] : cases) {
        // The fixture's settings must stay as they are, or the doubling would add up and the
        // second case would give 8.
        const QELWidget legacy(std::make_shared<const ValueMap>(ValueMap{{"settings", editor}}), settings);
        const QELLoadingSettings& used = legacy.getSettings();
        EXPECT_EQ(std::tuple(used.layoutScale, used.fontScale, used.imageScale), std::tuple(scale, scale, 2));
    }
}

}  // namespace
