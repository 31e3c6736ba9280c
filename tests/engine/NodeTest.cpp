/*
 * Checks the scene tree: where nodes stand, how opacity and properties behave, when nodes enter
 * and exit, what is drawn on top, and how one scene fades into another. Positions are compared
 * with results worked out by hand, the order of callbacks with a story that diarist nodes share,
 * and drawing with pixels of a screenshot. Tests that change scenes either call setNextScene() to
 * switch at once or let the player's frames do it.
 */
#include <thread>

#include "engine/core/AutoreleasePool.h"
#include "engine/scene/CrossFade.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Story = std::vector<std::string>;

// Matches a point less than 0.01 away, which leaves room for rounding in sines and matrices.
MATCHER_P2(IsNear, x, y, "") {
    return arg.distance(Vec2(x, y)) < 0.01f;
}

/// Writes its life into a story that several nodes share.
template <class Base>
class Diarist : public Base {
public:
    Diarist(std::string_view name, Story& story) : story_(story) { this->setName(name); }

    // The note comes before the base class passes the call on to the children, so a parent stands
    // ahead of its children in the story.
    void onEnter() override { note("enters"), Base::onEnter(); }
    void onEnterTransitionDidFinish() override { note("settles"), Base::onEnterTransitionDidFinish(); }
    void onExit() override { note("exits"), Base::onExit(); }

private:
    void note(const char* what) { story_.push_back(this->getName() + ' ' + what); }

    Story& story_;
};

class Nodes : public SceneTest {
protected:
    // The anchor point is the lower left corner unless given, so a plain box stretches up and
    // right from its position.
    Node* box(Size size, Vec2 position, Vec2 anchorPoint = {}) {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setPosition(position);
        node->setAnchorPoint(anchorPoint);
        return node;
    }

    template <class Base = Node>
    Base* diarist(std::string_view name) {
        return makeAutoreleased<Diarist<Base>>(name, story);
    }

    Story story;
};

// The corner lies (50, 20) from the centre, which stands at (100, 100). Turned clockwise by 90
// degrees this offset becomes (20, -50), giving (120, 50); skewed by 45 degrees, x grows by the
// height of 20 to 170; turned by 60 degrees about the vertical axis, the 50 shrinks to 25.
TEST_F(Nodes, TurnScaleAndSkewAboutTheirAnchorPoint) {
    const struct {
        const char* name;
        std::function<void(Node&)> change;
        Vec2 topRightCorner;
    } cases[] = {
        {"as it is", [](Node&) {}, {150, 120}},
        {"clockwise", [](Node& node) { node.setRotation(90); }, {120, 50}},
        {"mirrored", [](Node& node) { node.setScale(-2, 1); }, {0, 120}},
        {"skewed", [](Node& node) { node.setSkewX(45); }, {170, 120}},
        {"flipping", [](Node& node) { node.setRotationY(60); }, {125, 120}},
        {"by its corner", [](Node& node) { node.setIgnoreAnchorPointForPosition(true); }, {200, 140}},
    };
    for (const auto& [name, change, corner] : cases) {
        SCOPED_TRACE(name);
        Node* node = box({100, 40}, {100, 100}, anchor::kCenter);
        change(*node);
        EXPECT_THAT(node->convertToWorldSpace({100, 40}), IsNear(corner.x, corner.y));
        // The way back must undo the same change, so the world corner returns to (100, 40).
        EXPECT_THAT(node->convertToNodeSpace(corner), IsNear(100, 40));
    }
}

TEST_F(Nodes, KnowWhereTheyAreOnScreen) {
    Node& parent = add(box({200, 200}, {100, 50}));
    parent.setScale(2, 3);
    Node* child = box({10, 10}, {20, 20}, anchor::kCenter);
    child->setScale(0.5f);
    parent.addChild(child);

    // The parent's corner plus the scaled offset: 100 + 20 * 2 and 50 + 20 * 3.
    EXPECT_THAT(child->getWorldPosition(), IsNear(140, 110));
    EXPECT_THAT(child->getWorldScale(), IsNear(1, 1.5f));
    // The child's own corner lies 5 from its centre, which its scale of 0.5 makes 2.5, so the
    // parent sees it at 20 - 2.5.
    EXPECT_THAT(child->convertToOtherNodeSpace(parent, {0, 0}), IsNear(17.5f, 17.5f));
    // On screen the child is 10 wide and 15 high about (140, 110), so it ends at x = 145 and y =
    // 117.5.
    EXPECT_TRUE(child->isPointInRect({144, 117}));
    EXPECT_FALSE(child->isPointInRect({146, 117}));

    parent.setScale(0);
    // A scale of 0 can't be undone to find the point in the node's own space, so the answer must
    // be no.
    EXPECT_FALSE(child->isPointInRect({100, 50}));

    const Node& point = add(box({}, {30, 30}, anchor::kCenter));
    EXPECT_FALSE(point.isPointInRect({30, 30}));
}

TEST_F(Nodes, LoadFromALevelDictionary) {
    Node* node = box({10, 20}, {1, 2}, anchor::kCenter);
    node->setOpacity(9);
    node->setColor(colors::kRed);
    // The factor of 2 applies to position and size but not to scale, and numbers may come as text:
    // "7" gives a height of 14. Where both are present, positionX wins over x.
    node->loadFromDict({{"x", 10}, {"positionX", 30}, {"scaleX", 0.5}, {"contSizeY", "7"}, {"colorG", 3}}, 2);

    EXPECT_EQ(node->getPosition(), Vec2(60, 2));
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getContentSize(), Size(10, 14));
    // Position and size keep their old values where the dictionary is silent, but anchor point,
    // colour and opacity go back to their defaults.
    EXPECT_EQ(node->getAnchorPoint(), Vec2());
    EXPECT_EQ(node->getColor(), Color3B(255, 3, 255));
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(Nodes, OpacityCascadesOnlyThroughNodesThatAskForIt) {
    Node& top = add(Node::create());
    Node *middle = Node::create(), *bottom = Node::create();
    top.setCascadeOpacityEnabled(true);
    top.setOpacity(51);
    middle->addChild(bottom);
    top.addChild(middle);
    EXPECT_EQ(middle->getDisplayedOpacity(), 51);
    // The middle node takes its parent's opacity but doesn't pass it on, so the bottom one is
    // untouched.
    EXPECT_EQ(bottom->getDisplayedOpacity(), 255);

    middle->setCascadeOpacityEnabled(true);
    bottom->setOpacity(100);
    // Now both count: 100 * 51 / 255 = 20.
    EXPECT_EQ(bottom->getDisplayedOpacity(), 20);

    middle->removeFromParent();
    EXPECT_EQ(bottom->getDisplayedOpacity(), 100);
}

TEST_F(Nodes, PropertiesKeepTheirType) {
    Node* node = Node::create();
    node->setProperty("productId", "gems.100");
    node->setProperty("index", 3);

    EXPECT_EQ(node->getProperty<std::string>("productId", ""), "gems.100");
    EXPECT_EQ(node->getProperty("index", 0), 3);
    // A stored int isn't converted: asking for it as a float gives null.
    EXPECT_EQ(node->getProperty<float>("index"), nullptr);
    EXPECT_EQ(node->getProperty("missing", -1), -1);
}

TEST_F(Nodes, EnterAndExitOnceEachWhateverTheCallbacksDoToTheTree) {
    Node *parent = diarist("parent"), *first = diarist("first"), *doomed = diarist("doomed");
    parent->addChild(first);
    parent->addChild(doomed);
    // Changes the list of children while the parent is going through it. The removed child must
    // not enter at all, and the new one must enter once, not twice.
    first->setOnEnterCallback([&] {
        doomed->removeFromParent();
        parent->addChild(diarist("late"));
    });
    // Asks for the removal that is already under way, which must not make anything exit again.
    first->setOnExitCallback([&] { parent->removeFromParent(); });

    add(parent);
    parent->removeFromParent();

    EXPECT_THAT(story, ElementsAre("parent enters", "first enters", "late enters", "parent settles", "first settles",
                                   "late settles", "parent exits", "first exits", "late exits"));
}

TEST_F(Nodes, ANodeHasOneParent) {
    Node& child = add(Node::create());
    add(Node::create()).addChild(&child);

    // The second parent is refused with an error, and the child stays where it was.
    EXPECT_EQ(child.getParent(), scene);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("has a parent")));
}

TEST_F(Nodes, ATreeCanBeBuiltOnAWorker) {
    AutoManagedPtr<Node> tree;
    std::thread([&] {
        // While the pool is paused, no clear can free the new nodes before the tree pointer holds
        // them.
        const AutoreleasePool::Pause pause;
        tree = diarist<Layer>("layer");
        tree->addChild(diarist("child"));
    }).join();

    add(tree.get());
    EXPECT_TRUE(tree->getChildByName("child")->isRunning());
}

TEST_F(Nodes, AreDrawnByLocalOrderThenArrivalAndAboveAllByGlobalOrder) {
    const auto colorOnTop = [this] { return player.screenshot().at(400, 900).rgb(); };
    Node& red = add(LayerColor::create(colors::kRed));
    Node& green = add(LayerColor::create(colors::kGreen));
    Node* blue = LayerColor::create(colors::kBlue);
    // A negative local order puts a child behind its own parent, so green still hides blue.
    green.addChild(blue, -1);
    EXPECT_EQ(colorOnTop(), colors::kGreen);

    red.setLocalZOrder(1);
    EXPECT_EQ(colorOnTop(), colors::kRed);

    blue->setGlobalZOrder(90);
    EXPECT_EQ(colorOnTop(), colors::kBlue);

    // The overlay covers even a node with a high global order.
    director.setOverlay(LayerColor::create(colors::kWhite));
    EXPECT_EQ(colorOnTop(), colors::kWhite);
}

TEST_F(Nodes, AButtonDrawsANewPictureWhereTheOldOneWasUnderItsChildren) {
    const auto colorOnTop = [this] { return player.screenshot().at(400, 900).rgb(); };
    MenuItemSprite& button = add(MenuItemSprite::create(LayerColor::create(colors::kRed), nullptr));
    Node* caption = LayerColor::create(colors::kGreen);
    button.addChild(caption);
    EXPECT_EQ(colorOnTop(), colors::kGreen);

    button.setNormalImage(LayerColor::create(colors::kBlue));
    // The new picture must take the old one's place below the caption instead of arriving on top
    // as a new child would.
    EXPECT_EQ(colorOnTop(), colors::kGreen);
    caption->setVisible(false);
    EXPECT_EQ(colorOnTop(), colors::kBlue);
}

TEST_F(Nodes, ACrossFadeShowsBothScenesAndEndsOnTheNewOne) {
    Scene *before = diarist<Scene>("old"), *after = diarist<Scene>("new");
    // A gradient shows which way up the old scene is drawn: its red end is at the top, where a
    // flipped picture would be black.
    before->addChild(LayerColor::createGradient(colors::kBlack, colors::kRed));
    after->addChild(LayerColor::create(colors::kBlue));
    director.replaceScene(before);
    director.setNextScene();
    story.clear();

    director.replaceScene(CrossFade::create(1, after));
    director.setNextScene();
    player.step();
    player.wait(0.5);
    const Color4B top = player.screenshot().at(400, 0);
    // Halfway through, red from the old scene and blue from the new one each count for half of
    // 255.
    EXPECT_NEAR(top.r, 128, 3);
    EXPECT_NEAR(top.b, 128, 3);
    EXPECT_THAT(story, ElementsAre("new enters"));

    player.wait(0.6);
    EXPECT_EQ(director.getRunningScene(), after);
    // The old scene exits only when the fade ends, and the new one settles after that.
    EXPECT_THAT(story, ElementsAre("new enters", "old exits", "new settles"));
}

TEST_F(Nodes, ACrossFadeStartsOnTheOldSceneAsItLooked) {
    Scene* before = Scene::create();
    before->addChild(LayerColor::createGradient(colors::kBlack, colors::kRed));
    // A half-transparent layer over part of the screen would come out in another shade if the
    // picture of the scene were blended wrongly.
    LayerColor* veil = LayerColor::create(Color4B(255, 255, 255, 100));
    veil->setContentSize({300, 500});
    before->addChild(veil);
    Scene* after = Scene::create();
    after->addChild(LayerColor::create(colors::kBlue));
    director.replaceScene(before);
    director.setNextScene();
    const Image old = player.screenshot();

    director.replaceScene(CrossFade::create(1, after));
    director.setNextScene();
    // The first frame draws the old scene itself, and the next ones the picture of it that fades.
    for (int frame = 0; frame < 2; ++frame) {
        const Image shown = player.screenshot();
        // The comparison has no tolerance, so a shift of a single shade between the scene and its
        // picture fails.
        EXPECT_TRUE(std::ranges::equal(shown.pixels(), old.pixels())) << "frame " << frame;
    }
}

TEST_F(Nodes, ACrossFadeCanBeCutShortByAThirdScene) {
    director.replaceScene(CrossFade::create(1, diarist<Scene>("new")));
    player.wait(0.2);
    Scene* third = diarist<Scene>("third");
    director.replaceScene(third);
    // Longer than the fade, so a transition that was still running would have brought its own
    // scene back by now.
    player.wait(2);

    EXPECT_EQ(director.getRunningScene(), third);
    // The scene that was fading in exits without having settled.
    EXPECT_THAT(story, ElementsAre("new enters", "new exits", "third enters", "third settles"));
}

}  // namespace
