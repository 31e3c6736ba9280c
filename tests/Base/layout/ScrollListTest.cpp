/*
 * Drives a scrolling list of buttons with raw touches and checks when a press fires a button,
 * scrolls the list or counts as a tap beside the buttons. The fixture lays out the view and its
 * cells, press sends a whole touch through the dispatcher, and the tests compare the recorded
 * presses and sounds and the layer's offset.
 */
#include "Base/app/BaseApp.h"
#include "Base/layout/QELLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A view from y = 400 to 1000 on a screen of scale 1, over ten cells 200 high with a button on the left half of each.
class ScrollLists : public SceneTest {
protected:
    ScrollLists() : SceneTest({750, 1334}) {
        director.hooks.playUISound = [this](const std::string& sound) { sounds.push_back(sound); };
        Node& view = add(Node::create());
        view.setPosition(0, 400);
        view.setContentSize({750, 600});
        Node* content = Node::create();
        list = &ScrollList::install(view, *content);
        for (int i = 0; i < 10; ++i) content->addChild(cell(i));
        list->setLength(2000);
    }

    Node* cell(int index) {
        MenuItem* button = MenuItem::create([this, index](MenuItem*) { pressed.push_back(index); });
        button->setContentSize({375, 200});
        button->setAnchorPoint({});
        Menu* menu = Menu::create();
        menu->setPosition({});
        menu->addChild(button);
        QELLayer* cell = QELLayer::create("", false, {750, 200});
        // Cell 0 fills 400 to 600 in the view, which is 800 to 1000 on the screen, and each next
        // cell lies 200 lower, so a touch at y = 650 meets cell 1.
        cell->setPositionY(400 - 200.f * static_cast<float>(index));
        cell->addChild(menu);
        return cell;
    }

    /// Returns whether anything took the touch.
    bool press(Vec2 from, float rise = 0) {
        InputDispatcher& input = director.getInputDispatcher();
        const bool taken = input.beginTouch(from) != nullptr;
        input.moveTouch(from + Vec2{0, rise});
        player.step();
        player.step();
        input.endTouch(from + Vec2{0, rise});
        return taken;
    }

    float offset() const { return list->getScrollLayer().getPositionY(); }

    BaseApp app;
    ScrollList* list = nullptr;
    std::vector<int> pressed;
    std::vector<std::string> sounds;
};

TEST_F(ScrollLists, APressThatMoves50PointsFiresItsButtonWithTheClickSound) {
    press({100, 650}, 50);

    EXPECT_THAT(pressed, ElementsAre(1));
    EXPECT_THAT(sounds, ElementsAre("uisfx_buttonclick"));
}

TEST_F(ScrollLists, APressThatMoves51PointsScrollsCoastsAndComesToRest) {
    press({100, 650}, 51);
    const float released = offset();
    player.wait(3);
    const float rested = offset();
    player.wait(1);

    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_GT(released, 0);
    // After the release the list has to travel further than the finger did, which takes coasting.
    EXPECT_GT(rested, released + 51);
    EXPECT_EQ(offset(), rested);
}

TEST_F(ScrollLists, WhatIsScrolledOutOfSightTakesNoTouches) {
    // At y = 300 lies cell 3, below the view's lower edge at 400.
    EXPECT_FALSE(press({100, 300}));
    EXPECT_THAT(pressed, IsEmpty());

    list->getScrollLayer().scrollToBottom(0);
    // The list has moved up by 2000 - 600 = 1400, which brings cell 9 to 400 to 600 on the screen.
    press({100, 450});
    EXPECT_THAT(pressed, ElementsAre(9));
}

TEST_F(ScrollLists, OnlyATapThatMissesTheButtonsIsReported) {
    int taps = 0;
    list->onTap = [&](const Touch&) { ++taps; };
    // x = 100 is on a button and x = 600 beside it, but a drag of 80 is a scroll, so neither press
    // counts.
    press({100, 650});
    press({600, 650}, 80);
    EXPECT_EQ(taps, 0);

    press({600, 650});
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollLists, AShorterListIsPulledBackIntoView) {
    list->getScrollLayer().scrollToBottom(0);
    // The offset may not exceed the length less the view's height: 800 - 600 = 200. A list shorter
    // than the view goes back to 0.
    list->setLength(800);
    EXPECT_EQ(offset(), 200);
    list->setLength(100);
    EXPECT_EQ(offset(), 0);
}

}  // namespace
