#include "Base/app/BaseApp.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchFilterLayer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A vertical list, 5000 high and shown from its bottom, with one large button.
class Scrolling : public SceneTest {
protected:
    Scrolling() {
        button->setContentSize({400, 400});
        button->setPosition(kOnButton);
        menu->setPosition({});
        menu->addChild(button);
        list.addChild(menu);
        list.setContentSize({828, 5000});
        list.setScrollableArea({828, 1000});
        list.setSelectableMenus({menu});
        observer.addObserver(kNotificationScrollStopped, [this] { ++stops; });
        director.hooks.playUISound = [this](const std::string& sound) { sounds.emplace_back(sound); };
    }

    /// Presses the button, moves in one frame, and lets go in the next.
    void flick(Vec2 way) {
        InputDispatcher& input = director.getInputDispatcher();
        const Vec2 start = button->getWorldPosition();
        input.beginTouch(start);
        input.moveTouch(start + way);
        player.step();
        input.endTouch(start + way);
    }

    static constexpr Vec2 kOnButton{400, 700};
    BaseApp app;
    int clicks = 0;
    int stops = 0;
    std::vector<std::string> sounds;
    ScrollableLayer& list = add(ScrollableLayer::create(ScrollDirection::Vertical));
    Menu* menu = Menu::create();
    MenuItem* button = MenuItem::create([this](MenuItem*) { ++clicks; });
    ObserverEventHandler observer;
};

TEST_F(Scrolling, APressWithinTheTapRadiusClicksAndOnePointMoreScrolls) {
    const float radius = std::floor(50 * QELDeviceInfo::getDeviceScale());
    flick({0, -radius});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(sounds, ElementsAre("uisfx_buttonclick"));

    list.scrollToBottom(0);
    stops = 0;
    flick({0, -radius - 1});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isSelected());

    const float released = list.getPositionY();
    player.until([&] { return stops == 1; });
    const float resting = list.getPositionY();
    EXPECT_LT(resting, released - 100);
    player.wait(1);
    EXPECT_EQ(list.getPosition(), Vec2(0, resting));
    EXPECT_EQ(stops, 1);
}

TEST_F(Scrolling, StaysOnItsAxisAndWithinItsBounds) {
    flick({300, 300});
    player.wait(3);
    EXPECT_EQ(list.getPosition(), Vec2(0, 0));

    flick({0, -9000});
    player.wait(5);
    EXPECT_NEAR(list.getPositionY(), -4000, 1);

    list.setContentSize({828, 300});
    list.refreshPosition();
    EXPECT_EQ(list.getPositionY(), 700) << "short content sticks to the top";
}

TEST_F(Scrolling, ScrollsOnRequest) {
    int completed = 0;
    list.scrollToPosition(0, 2000, 0, true, true, [&] { ++completed; });
    EXPECT_EQ(list.getPositionY(), 1792 / 2 - 2000);
    EXPECT_EQ(completed, 1);

    list.scrollToTop(1, [&] { ++completed; });
    EXPECT_EQ(stops, 2);
    player.wait(0.5);
    EXPECT_EQ(completed, 1);
    player.wait(0.6);
    EXPECT_EQ(list.getPositionY(), -4000);
    EXPECT_EQ(completed, 2);
}

TEST_F(Scrolling, AFilterOrARemovedMenuTakesNoTaps) {
    add(TouchFilterLayer::create());
    flick({});
    EXPECT_EQ(clicks, 0);

    scene->removeChildByTag(TouchFilterLayer::kTag);
    flick({});
    EXPECT_EQ(clicks, 1);

    menu->removeFromParent();
    player.step();
    flick({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AChildWithDepthLagsBehind) {
    auto* far = Sprite::create();
    far->setContentSize({20, 20});
    far->setPosition(100, 1000);
    far->setVertexZ(-0.5f);
    list.addChild(far);
    list.scrollToPosition(0, -400, 0);

    EXPECT_EQ(player.screenshot().at(100, 1792 - 800), Color4B(colors::kWhite));
    EXPECT_EQ(far->getPositionY(), 1000);
}

}  // namespace
