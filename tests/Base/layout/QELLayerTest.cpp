/*
 * Opens layers from layout records and plays them as a user would: a small popup is tapped, locked
 * and closed, and its nodes, presses and callbacks are compared. The fixture registers the popup's
 * layout before a test opens it, and the layer resolves the button's selector to its own counter.
 * Animation takes frames, so the tests of it wait before they look.
 */
#include "Base/app/BaseApp.h"
#include "Base/layout/QELLayer.h"
#include "Base/layout/WeakScreen.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/Layouts.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kCard = R"([{"name": "rootNode", "posRel": "0.5", "anchor": "0.5,0.5", "sizeAbs": "400",
    "children": [{"name": "touchAreaNode", "sizeRel": "1"}, {"class": "LabelTTF", "name": "label_1"},
                 {"class": "Menu", "posAbs": "0", "children": [
                     {"class": "MenuItem", "name": "button", "selector": "count", "sizeAbs": "100"}]}]}])";

class Card : public QELLayer {
public:
    bool init(const PopupStyle& style) { return initPopup("Card.plist", style); }
    Handler getHandleForSelector(std::string_view name) override { return select(name, {{"count", &Card::count}}); }
    void count() { ++presses; }

    int presses = 0;
};

class Screens : public SceneTest {
protected:
    Screens() { defineLayout("Card", kCard); }

    // By default the card appears and leaves without animation, so tests that are not about
    // movement need not wait for one.
    Card& open(const PopupStyle& style = {.entrance = Entrance::None, .exit = Exit::AtOnce}) {
        return add(createObjectFunction<Card>(style));
    }

    BaseApp app;
};

TEST_F(Screens, ALayoutIsReadAsJsonOnceAndAMissingOneIsEmpty) {
    EXPECT_NE(QELLayer::create("SmallGenericPopup.plist")->findNode("confirmBtn"), nullptr);
    EXPECT_TRUE(app.layoutCache.contains("SmallGenericPopup.json"));

    QELLayer& blank = add(QELLayer::create("Nowhere.plist"));
    // Both names lead to the same Nowhere.json, and the miss is remembered: the second request
    // adds no second error.
    QELLayer::create("Nowhere.json");
    EXPECT_EQ(blank.findNode("rootNode"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Nowhere.json")));
    blank.exitMenu();
    EXPECT_EQ(blank.getParent(), nullptr);
}

TEST_F(Screens, AMissingNodeIsNamedWithItsLayout) {
    const Card& card = open();
    EXPECT_EQ(&card.node<Label>("label_%d", 1), card.findNode("label_1"));
    EXPECT_EQ(card.findNode<Sprite>("label_1"), nullptr);

    // A death test runs its statement in a child process. Emptying the sink there lets the message
    // reach stderr, where the pattern is matched, and leaves this process's log as it was.
    EXPECT_DEATH((setLogSink({}), card.node("label_%d", 2)), "Card.plist has no \"label_2\"");
    EXPECT_DEATH((setLogSink({}), card.node<Sprite>("label_1")), "label_1.*Card.plist.*Label, not a.*Sprite");
}

TEST_F(Screens, ATapBesideTheTouchAreaClosesTheScreen) {
    const WeakScreen card = &open();
    player.tapAt({0.5f, 0.5f});
    EXPECT_NE(card.get(), nullptr);

    player.tapAt({0.5f, 0.1f});
    player.step();
    EXPECT_EQ(card.get(), nullptr);
}

TEST_F(Screens, ALockedLayerIsUnlockedByOneCallHoweverOftenItWasLocked) {
    Card& card = open();
    card.setTouchEnabledOnLayer(false);
    card.setTouchEnabledOnLayer(false);
    player.tapOver("button");
    EXPECT_EQ(card.presses, 0);

    card.setTouchEnabledOnLayer(true);
    player.tapOver("button");
    EXPECT_EQ(card.presses, 1);
}

TEST_F(Screens, APopupRisesOverItsBackdropAndCallsBackAfterItHasLeft) {
    Card& card = open({.backdrop = Backdrop::FadesIn});
    // The entrance starts with the root below the lower edge and has ended at the centre within
    // 0.4 seconds.
    EXPECT_LT(card.rootNode().getPositionY(), 0);
    player.wait(0.4);
    EXPECT_EQ(card.rootNode().getPosition(), card.getContentSize().center());
    EXPECT_EQ(card.getOverlay()->getOpacity(), 179);

    // Declared before the listener, whose handlers append to it by reference, so it outlives them.
    std::vector<std::string> order;
    ObserverEventHandler listener;
    for (const char* event : {"qelLayerOnExit", "executionControllerRefreshed"}) {
        listener.addObserver(event, [&order, event] { order.emplace_back(event); });
    }
    // The observer is dropped as soon as the exit begins: the notification posted straight
    // afterwards leaves presses at 0, while the callback waits for the end of the movement.
    card.addObserver("late", &Card::count);
    card.exitMenuWithCallback([&] { order.emplace_back("callback"); });
    postNotification("late");
    player.wait(0.2);
    EXPECT_EQ(card.presses, 0);
    EXPECT_THAT(order, ElementsAre());

    player.wait(0.2);
    EXPECT_THAT(order, ElementsAre("qelLayerOnExit", "executionControllerRefreshed", "callback"));
}

}  // namespace
