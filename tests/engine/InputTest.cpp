/*
 * Checks who hears a touch, a key or a custom event, and in what order. Listener layers and menu
 * buttons write what reaches them into one story, which told() hands over and empties, so each
 * expectation covers just what happened since the last one. Touches come either from the player or
 * straight from the input dispatcher, which lets a test act between the beginning and the end of a
 * touch. The menu tests build on the same fixture.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/CrossFade.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Story = std::vector<std::string>;

// Writes each callback into a story it only refers to, so the story must outlive the layer.
class Listener : public Layer {
public:
    Listener(std::string_view name, Story& story) : story_(story) {
        setName(name);
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }

    // The answer says whether the layer claims the touch. Without a claim it hears nothing more of
    // it.
    bool onTouchBegan(const Touch&) override { return note("began"), claims; }
    void onTouchMoved(const Touch&) override { note("moved"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    void onTouchesEnded(std::span<const Touch>) override { note("all ended"); }
    void onKeyReleased(KeyCode) override { note("key"); }

    bool claims = true;

private:
    void note(const char* what) { story_.push_back(getName() + ' ' + what); }

    Story& story_;
};

class Input : public SceneTest {
protected:
    Listener* listener(std::string_view name) { return makeAutoreleased<Listener>(name, story); }
    Story told() { return std::exchange(story, {}); }
    // The comma runs the tap first and then returns the story it produced.
    Story tap() { return player.tapAt({0.5f, 0.5f}), told(); }

    InputDispatcher& input = director.getInputDispatcher();
    Story story;
};

TEST_F(Input, ATouchGoesDownTheLayersUntilOneSwallowsIt) {
    add(listener("watcher")).setTouchMode(TouchMode::AllAtOnce);
    Listener& low = add(listener("low"));
    Listener& high = add(listener("high"));
    // The layer added last is asked first. It claims and swallows the touch, so neither the lower
    // layer nor the watcher hears of it.
    EXPECT_THAT(tap(), ElementsAre("high began", "high ended"));

    high.setSwallowsTouches(false);
    low.claims = false;
    // The lower layer refuses and so gets no end, and since nobody swallowed the touch, the
    // watcher hears of it after the layers that take touches singly.
    EXPECT_THAT(tap(), ElementsAre("high began", "low began", "high ended", "watcher all ended"));

    low.claims = true;
    // A higher global order beats the order of arrival, so this layer is now asked before the
    // other.
    low.setGlobalZOrder(1);
    EXPECT_THAT(tap(), ElementsAre("low began", "low ended"));
}

TEST_F(Input, TouchesGoOnlyToTheChildrenThatANodePicksForTheScreenAndKeysToAll) {
    Node& list = add(Node::create());
    list.setPosition(10, 20);
    Listener* named = listener("named");
    Listener* unnamed = listener("unnamed");
    list.addChild(named);
    list.addChild(unnamed);
    std::vector<Rect> asked;
    // The picker gets the screen's area in the list's own coordinates, which is why a list at (10,
    // 20) sees an origin of (-10, -20). Returning true puts the found children in place of the
    // full list.
    list.setChildPicker([&](const Rect& area, std::vector<Node*>& found) {
        asked.push_back(area);
        found.push_back(named);
        return true;
    });
    EXPECT_THAT(tap(), ElementsAre("named began", "named ended"));
    EXPECT_THAT(asked, Each(Rect({-10, -20}, director.getWinSize())));

    player.back();
    // Keys pass the picker by and go to both children, the last added first.
    EXPECT_THAT(told(), ElementsAre("unnamed key", "named key"));
    list.setChildPicker(nullptr);
    EXPECT_THAT(tap(), ElementsAre("unnamed began", "unnamed ended"));
}

TEST_F(Input, ALayerThatLeavesOrTurnsTouchOffHearsNoMore) {
    Listener& layer = add(listener("layer"));
    input.beginTouch({1, 1});
    input.moveTouch({2, 2});
    // Turning touch off drops the touch under way, and turning it on again doesn't bring it back,
    // so the end below goes unheard.
    layer.setTouchEnabled(false);
    layer.setTouchEnabled(true);
    input.endTouch({3, 3});

    input.beginTouch({1, 1});
    layer.removeFromParent();
    player.step();
    input.endTouch({3, 3});

    EXPECT_THAT(told(), ElementsAre("layer began", "layer moved", "layer began"));
}

TEST_F(Input, DuringATransitionOnlyPostedEventsAndTheOverlayGetThrough) {
    EventDispatcher& events = director.getEventDispatcher();
    events.addEventListener(
        "ping", [this](const EventCustom&) { story.push_back("ping"); }, 1);
    add(listener("old"));
    Scene* next = Scene::create();
    next->addChild(listener("new"));
    input.beginTouch({1, 1});
    director.replaceScene(CrossFade::create(1, next));
    player.step();
    // The old scene's touch is cancelled when the transition starts, so no layer waits for an end
    // that won't come.
    EXPECT_THAT(told(), ElementsAre("old began", "old cancelled"));

    player.back();
    events.dispatchEvent({.name = "ping"});
    events.dispatchEvent({.name = "ping", .posted = true});
    // Of the key, the two events and the tap, only the posted event is heard during the fade.
    EXPECT_THAT(tap(), ElementsAre("ping"));

    director.setOverlay(listener("dialog"));
    EXPECT_THAT(tap(), ElementsAre("dialog began", "dialog ended"));

    // The fade is over after this. The overlay still keeps the key from the new scene until it is
    // taken away.
    player.wait(1);
    player.back();
    director.setOverlay(nullptr);
    player.back();
    EXPECT_THAT(told(), ElementsAre("dialog key", "new key"));
}

TEST_F(Input, ListenersMayComeAndGoInTheMiddleOfAnEvent) {
    EventDispatcher& events = director.getEventDispatcher();
    const auto listen = [&](
                            std::string name, int priority, std::function<void()> then = [] {}) {
        // The name and the follow-up are copied into the listener, because listen() has returned
        // long before the event comes.
        return events.addEventListener(
            "event", [=, this](const EventCustom&) { story.push_back(name), then(); }, priority);
    };
    EventListenerCustom* removed = listen("removed", 2);
    listen("last", 2);
    // The variable is captured by reference because it gets its value only when listen() returns;
    // a copy made here would hold no pointer yet.
    EventListenerCustom* first = listen("first", 1, [&] {
        events.removeEventListener(first);
        events.removeEventListener(removed);
        listen("added", 1);
        events.dispatchEvent({.name = "event"});
    });

    events.dispatchEvent({.name = "event"});
    // The outer event reaches "first", whose nested event reaches "added" and "last"; then the
    // outer one goes on to "last". It passes over the removed listener and the one added while it
    // was under way.
    EXPECT_THAT(told(), ElementsAre("first", "added", "last", "last"));
}

/// Two buttons side by side.
class Menus : public Input {
protected:
    // The buttons are 100 wide and stand at 100 and 300, so neither reaches as far as 500.
    static constexpr Vec2 kOnLeft{100, 100}, kOnRight{300, 100}, kBeside{500, 500};

    Menus() {
        director.hooks.playUISound = [this](const std::string& sound) { story.push_back(sound); };
        // The callback reports activation and mere changes of selection alike; for the latter the
        // item's own state tells down from up.
        menu.setMenuSelectionChangedCallback([this](MenuItem* item, bool activating) {
            story.push_back(item->getName() + (activating ? " chosen" : item->isSelected() ? " down" : " up"));
        });
    }

    // Returns the item under its own type, so that tests can use what only a sprite or a label
    // offers.
    template <class Item>
    Item& button(std::string_view name, Vec2 position, Item* item) {
        item->setName(name);
        item->setContentSize({100, 100});
        item->setPosition(position);
        item->setCallback([this](MenuItem* sender) { story.push_back(sender->getName() + " clicked"); });
        menu.addChild(item);
        return *item;
    }

    Story touch(Vec2 from, Vec2 to) {
        input.beginTouch(from);
        input.endTouch(to);
        return told();
    }

    // The menu must stay declared before the buttons: members are initialized in this order, and
    // button() adds to the menu.
    Menu& menu = add(Menu::create());
    MenuItemSprite& left = button("left", kOnLeft, MenuItemSprite::create(Node::create(), Node::create()));
    MenuItemLabel& right = button("right", kOnRight, MenuItemLabel::create(Node::create()));
};

TEST_F(Menus, TheItemUnderTheFingerAtTheEndIsActivated) {
    right.setProperty("soundName", "");
    EXPECT_THAT(touch(kOnLeft, kOnLeft), ElementsAre("left down", "left chosen", "left clicked", "uisfx_buttonclick"));
    // No move is sent between the two points, so the end itself must shift the selection before it
    // activates an item.
    EXPECT_THAT(touch(kOnLeft, kOnRight),
                ElementsAre("left down", "left up", "right down", "right chosen", "right clicked"));
    EXPECT_THAT(touch(kOnLeft, kBeside), ElementsAre("left down", "left up"));
    // A touch that began on no item isn't the menu's, even when it ends on one.
    EXPECT_THAT(touch(kBeside, kOnLeft), IsEmpty());

    left.setEnabled(false);
    // The right button is still enabled, so it is the hidden scene alone that keeps it from being
    // pressed here.
    scene->setVisible(false);
    EXPECT_THAT(touch(kOnRight, kOnRight), IsEmpty());
    scene->setVisible(true);
    EXPECT_THAT(touch(kOnLeft, kOnLeft), IsEmpty());
}

TEST_F(Menus, ASelectedTabStaysSelectedAndIsStillActivated) {
    left.setProperty("soundName", "tab");
    left.selected();

    // An item selected beforehand reports no change of selection, yet its callback and its sound
    // still come.
    EXPECT_THAT(touch(kOnLeft, kOnLeft), ElementsAre("left clicked", "tab"));
    EXPECT_TRUE(left.getSelectedImage()->isVisible());
    EXPECT_FALSE(left.getNormalImage()->isVisible());
}

TEST_F(Menus, ALabelSwellsFromItsRestingScaleHoweverOftenItIsPressed) {
    right.setScale(0.5f);
    right.setSelectedScaleFactor(1.5f);
    for (int press = 0; press < 3; ++press) {
        input.beginTouch(kOnRight);
        player.wait(0.2);
        // The goal is 0.5 * 1.5 = 0.75 on each press. Multiplying the scale found at the moment of
        // pressing would drift, as the next press follows only 0.05 seconds after the release.
        EXPECT_FLOAT_EQ(right.getScale(), 0.75f);
        input.cancelTouches();
        player.wait(0.05);
    }
    player.wait(0.2);
    EXPECT_FLOAT_EQ(right.getScale(), 0.5f);
}

TEST_F(Menus, ItemsAndMenusMayBeRemovedUnderTheFinger) {
    input.beginTouch(kOnRight);
    // The menu must forget a pressed item along with the child, or the end of the touch would
    // reach a button that is gone.
    menu.removeChild(&right);
    player.step();
    input.endTouch(kOnRight);
    EXPECT_THAT(told(), ElementsAre("right down"));

    left.setCallback([this](MenuItem*) {
        director.replaceScene(Scene::create());
        // Switches scenes at once, so the menu loses its scene in the middle of activating the
        // item, and the sound must still follow.
        director.setNextScene();
    });
    EXPECT_THAT(touch(kOnLeft, kOnLeft), ElementsAre("left down", "left chosen", "uisfx_buttonclick"));
}

}  // namespace
