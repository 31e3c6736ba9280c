/*
 * Runs the scene's places, camera and main menu inside a started game and checks what a player
 * would see. Tests that need a made-up place write a property list, point the fallback place's
 * profile at it and load that place, so they share one profile and one current layer. Movement,
 * fades and animations advance through player.wait, and the outcome is read from node properties,
 * screenshots or a counter that finished moves raise.
 */
#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/content/PlaceProfile.h"
#include "Base/hud/MainLayer.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/scene/LevelSpine.h"
#include "Base/scene/LevelSprite.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "engine/core/PropertyList.h"
#include "engine/render/Sprite.h"
#include "shell/model/Model.h"
#include "story/engine/profiles/StoryInstructionProfileScene.h"
#include "story/scene/ConversationItem.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr int kFallback = GameScene::kFallbackPlaceId;

// The accessors fetch the scene, layer and profile anew on each call, so after a load place() is
// the layer that the scene holds then. A reference kept from before the load still points at the
// earlier layer.
class Places : public GameTest {
protected:
    void SetUp() override { start(returningPlayer()); }

    static GameScene& scene() { return GameScene::get(); }
    static GameLayer& place() { return *scene().getGameLayer(); }
    static PlaceProfile& record() { return *GameProfile::get().getProfile(kFallback, tables::kPlaces); }
    // Null while the scene has no child with this tag, which the tests read as no fade being under
    // way.
    static Node* overlay() { return scene().getChildByTag(GameScene::kPlaceOverlayTag); }

    /// Shows a place of 2000 x 896, which the screen scales by 2.
    bool showPlace(ValueVector levelObjects, float height = 896) {
        const ValueMap file{{"width", 2000}, {"height", height}, {"levelObjects", std::move(levelObjects)}};
        // The change to the profile lasts for the rest of the test, so a later
        // loadPlace(kFallback) shows the same generated file.
        record().fileName = data.write("test_place.plist", printPropertyList(file));
        return scene().loadPlace(kFallback, false);
    }

    template <class T>
    static T& object(std::string_view name) {
        // The name must belong to an object that was built, since the result is dereferenced at
        // once. An object of another class throws std::bad_cast.
        return dynamic_cast<T&>(*place().getLevelObjectByName(name));
    }

    // A delay of 2 with interval 0 gives a prop that stays hidden for 2 seconds and then loops. A
    // delay of 0 with interval 5 gives one that plays at once, rests, and starts again at 5
    // seconds.
    static ValueMap garland(const char* name, float delay, float interval) {
        return {{"className", "LevelSpine"},
                {"name", name},
                {"spineFileName", "210_garland.json"},
                {"atlasFileName", "210_garland.atlas"},
                {"animation", "sway"},
                {"animationDelay", delay},
                {"animationInterval", interval}};
    }

    int completions = 0;
    // One callback serves several moves in a test, so the count tells how many of them have
    // reported their end.
    const std::function<void()> complete = [this] { ++completions; };
};

TEST_F(Places, AnUnknownPlaceShowsLanternSquare) {
    // Keeps the main layer out of the pictures, so that they show the place alone.
    scene().getMainLayer().setVisible(false);
    ASSERT_TRUE(scene().loadPlace(987654, false));
    EXPECT_EQ(place().getPlaceId(), kFallback);
    EXPECT_EQ(place().getPositionX(), -70);
    EXPECT_FALSE(overlay());
    player.wait(1);
    screenshot("place_fallback_left");

    // Far beyond the right end, so the place has to stop at its own edge rather than follow the
    // number.
    place().scrollToPosition(-9999, 0, 0);
    screenshot("place_fallback_right");
    const Image screen = player.screenshot();
    // The window is 828 wide, so 827 is its last column, where a background that moves less than
    // the place would run out first.
    EXPECT_NE(screen.at(827, 0), Color4B(colors::kWhite)) << "the sky lags behind, but still covers the window";
}

TEST_F(Places, APlaceThatCannotBeBuiltLeavesThePresentOne) {
    ASSERT_TRUE(showPlace({}));
    const GameLayer* present = &place();

    EXPECT_FALSE(showPlace({}, 0));
    // The first name is that of a class for objects inside a place, the second is no class that
    // the tests use elsewhere. Neither may replace the layer.
    for (const char* className : {"LevelSprite", "Nowhere"}) {
        record().className = className;
        EXPECT_FALSE(showPlace({}));
    }
    // Has to come last, because record() dereferences the profile from this table.
    GameProfile::get().unload(tables::kPlaces);
    EXPECT_FALSE(scene().loadPlace(kFallback, true));
    EXPECT_EQ(&place(), present);
}

TEST_F(Places, BuildsTheObjectsThatItCanAndSkipsTheRest) {
    // The first two entries are skipped: one has no class, the other names a class that is not a
    // level object. The remaining three become children, even the spine whose files do not exist.
    ASSERT_TRUE(showPlace({
        ValueMap{{"name", "classless"}},
        ValueMap{{"className", "GameLayer"}},
        ValueMap{{"className", "LevelSpine"},
                 {"name", "lost"},
                 {"spineFileName", "no.json"},
                 {"atlasFileName", "no.atlas"},
                 {"animation", "x"}},
        ValueMap{{"className", "LevelItem"}, {"objectId", 7}, {"x", 30}, {"vertexZ", 0.5f}},
        ValueMap{{"className", "LevelSprite"},
                 {"name", "wall"},
                 {"fileName", "white_background.webp"},
                 {"contSizeX", 300},
                 {"texRepeatHorizontal", 1},
                 {"vertexZ", -0.5f}},
    }));
    EXPECT_EQ(place().getScale(), 2);
    // The size already includes the scale: 2000 x 896 times 2.
    EXPECT_EQ(place().getContentSize(), Size(4000, 1792));
    EXPECT_EQ(place().getChildrenCount(), 3);
    // A vertexZ of 0.5 gives order 1, while the wall's -0.5 gives 0, so halves go up and not away
    // from zero.
    EXPECT_EQ(dynamic_cast<Node&>(*place().getLevelObjectById(7)).getLocalZOrder(), 1);
    EXPECT_FALSE(place().getModelById(7));

    // The object is there and can be found by name, but without a skeleton it has nothing to play
    // and says so through the result.
    EXPECT_FALSE(object<LevelSpine>("lost").runAnimation("x", true));
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.setCustomCrashlyticsLog"),
                Contains(HasSubstr("loadSkeleton file missing no.json no.atlas")));

    auto& wall = object<LevelSprite>("wall");
    EXPECT_EQ(wall.getLocalZOrder(), 0);
    // The texture is 12 x 12. Along the repeating axis its rectangle grows to the content's width,
    // and along the other it keeps its 12, which is why a height of 40 below changes the content
    // size alone.
    EXPECT_EQ(wall.getTextureRect().size, Size(300, 12));
    wall.setContentSize({500, 40});
    EXPECT_EQ(wall.getTextureRect().size, Size(500, 12));
    EXPECT_EQ(wall.getContentSize(), Size(500, 40));
    wall.setTextureRepeat(TextureWrap::Clamp, TextureWrap::Clamp);
    EXPECT_EQ(wall.getTextureRect().size, Size(12, 12));
}

TEST_F(Places, APropLoopsAfterItsDelayOrPlaysEveryInterval) {
    ASSERT_TRUE(showPlace({garland("late", 2, 0), garland("regular", 0, 5)}));
    const OrvaSkeletonAnimation& late = *object<LevelSpine>("late").getSkeleton();
    const OrvaSkeletonAnimation& regular = *object<LevelSpine>("regular").getSkeleton();

    // The checks fall at 1.8, 4.5 and 6.5 seconds. By 4.5 the late prop has appeared and the
    // regular one has finished its first play; by 6.5 the regular one is in the play that began at
    // 5, and the late one still loops.
    player.wait(1.8);
    EXPECT_FALSE(late.isVisible());
    EXPECT_FALSE(regular.isAnimationCompleted());
    player.wait(2.7);
    EXPECT_TRUE(late.isVisible());
    EXPECT_TRUE(regular.isAnimationCompleted());
    player.wait(2);
    EXPECT_FALSE(late.isAnimationCompleted());
    EXPECT_FALSE(regular.isAnimationCompleted());
}

TEST_F(Places, TheOldPlaceDarkensAndFadesOverTheNewOne) {
    scene().getMainLayer().setVisible(false);
    scene().loadPlace(kFallback, true);
    EXPECT_FALSE(overlay()) << "there was no place to fade from";
    // Moves the old view away from where a place starts, so that its picture differs from that of
    // the new place.
    place().scrollToPosition(-900, 0, 0);
    const Image before = player.screenshot();

    scene().loadPlace(kFallback, true);
    const Image covered = player.screenshot();
    // In the first frame the overlay has to show the old view unchanged, or the switch would be
    // seen as a jump.
    for (const int y : {100, 900, 1700}) EXPECT_EQ(covered.at(400, y), before.at(400, y));
    player.wait(0.55);
    // Without an instruction the overlay first turns black while still nearly opaque, and thins
    // out afterwards.
    EXPECT_EQ(overlay()->getColor(), colors::kBlack);
    EXPECT_GT(overlay()->getOpacity(), 200);

    StoryInstructionProfileScene instruction;
    instruction.parallelFade = true;
    instruction.fadeOutTime = 2;
    scene().loadPlace(kFallback, true, &instruction);
    player.wait(1);
    EXPECT_EQ(overlay()->getColor(), colors::kWhite);
    // Halfway through the 2 seconds the opacity is 255 / 2, about 128. The overlay stays white,
    // that is untinted, because a parallel fade leaves out the darkening.
    EXPECT_NEAR(overlay()->getOpacity(), 128, 6);
    player.wait(1.1);
    EXPECT_FALSE(overlay());
}

TEST_F(Places, TheScreenTakesNoTouchesWhileTheCameraMovesNorStaysBlockedWhenThePlaceGoes) {
    ASSERT_TRUE(showPlace({}));
    auto* spot = makeAutoreleased<ConversationItem>();
    spot->objectId = 5;
    spot->setPosition(1000, 0);
    place().addChild(spot);

    // The spot is to end up 60 % of the window left of the middle.
    place().moveToConversationItem(1, 5, false, complete, false, 1);
    // The camera is still moving at 2 seconds and has stopped by 2.5. Touches return with the
    // stop, whereas the callback comes up to a second later.
    player.wait(2);
    EXPECT_TRUE(scene().isStoryCameraMoving());
    EXPECT_FALSE(QELLayer::getTouchEnabledOnScreen());
    player.wait(0.5);
    // 414 is the middle of the window and 60 % of 828 is 496.8, so the spot ends at x = -82.8,
    // just outside the left edge.
    EXPECT_NEAR(spot->getWorldPosition().x, 414 - 0.6f * 828, 0.1f);
    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
    EXPECT_EQ(completions, 0);
    player.wait(1);
    EXPECT_EQ(completions, 1);

    // The place is cleared half a second into this call. The touch block and the moving flag
    // belong to the screen and the scene, so they would outlast the layer if clearing did not give
    // them back.
    place().moveToConversationItem(-1, 404, false, complete, false, 0);
    player.wait(0.5);
    scene().clearGameLayer();
    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
    EXPECT_FALSE(scene().isStoryCameraMoving());
}

TEST_F(Places, ZoomsInOnASpeakerAndBackOutLeaningTowardTheNext) {
    ASSERT_TRUE(showPlace({}));
    place().setPositionX(-1000);
    place().baseScale = place().getScale();
    place().preZoomPosition = place().getPosition();
    // The scale equals baseScale, so there is nothing to undo and the callback runs before zoomOut
    // returns.
    place().zoomOut(1, complete, nullptr);
    EXPECT_EQ(completions, 1) << "it was not zoomed";

    auto* speaker = makeAutoreleased<Model>();
    speaker->setContentSize({200, 600});
    speaker->setAnchorPoint(anchor::kBottom);
    speaker->setPosition(700, 0);
    speaker->screenPosition = 1;
    place().addChild(speaker);

    place().zoomIn(1.5f, 0.5f, speaker, {}, complete);
    player.wait(0.6);
    // The factor applies to the present scale: 2 x 1.5 = 3. The speaker then measures 600 x 1800
    // on the screen.
    EXPECT_EQ(place().getScale(), 3);
    EXPECT_NEAR(speaker->getWorldBoundingBox().minX(), 0, 0.1f);
    // The feet go 40 % of the 1800 below the window's lower edge, to -720, give or take about one
    // percent of the height.
    EXPECT_NEAR(speaker->getWorldPosition().y, -0.4f * 1800, 18.1f);

    speaker->screenPosition = 2;
    place().zoomOut(0.5f, complete, speaker);
    player.wait(0.6);
    EXPECT_EQ(place().getScale(), 2);
    // The place returns to the stored -1000 and a further 35 to the left, for the speaker at
    // screen position 2.
    EXPECT_NEAR(place().getPositionX(), -1035, 0.1f);
    // One call from the zoomOut that had nothing to do, one from zoomIn and one from the second
    // zoomOut.
    EXPECT_EQ(completions, 3);
}

using MainScene = Places;

// MainScene is an alias of Places, which gives these tests a suite name of their own on the same
// fixture.
TEST_F(MainScene, EnteringTheMainMenuEndsAStoryAndOtherwiseDoesNothing) {
    scene().onLoadingStoryEntered();
    scene().getMainLayer().setupForReadingDisplay();
    scene().onReadingStoryEntered();
    scene().conversationCompleted = true;

    scene().enterMainMenu(false, MainFooterTab::Stories, false, MenuOpenCause::Direct);
    EXPECT_EQ(scene().getStoryState(), StoryState::MainMenu);
    EXPECT_FALSE(scene().conversationCompleted);

    // The flag serves as a probe: the first call cleared it on leaving the story, so if it stays
    // set now, the second call did not run that clean-up.
    scene().conversationCompleted = true;
    scene().enterMainMenu(false, MainFooterTab::Match, false, MenuOpenCause::Direct);
    EXPECT_TRUE(scene().conversationCompleted);
}

TEST_F(MainScene, TheLoadingIndicatorBlocksTouchesForAtMostTenSeconds) {
    const Node& wheel = MainLayer::get().node("loadingWheel");
    const Node& diamond = *MainLayer::get().getDiamondWithIndex(0);
    // Has to be read before the animation starts, since the diamond's scale changes from then on.
    const float restingScale = diamond.getScale();

    AnimationController::animateLoading();
    EXPECT_FALSE(QELLayer::getTouchEnabledOnScreen());
    // Touches are blocked at once, but the wheel appears only after a moment.
    EXPECT_FALSE(wheel.isVisible());
    player.wait(0.35);
    EXPECT_TRUE(wheel.isVisible());
    EXPECT_GT(diamond.getScale(), restingScale);
    screenshot("loading_indicator");

    // Nothing ends the loading here. At 11.35 seconds the limit of ten has passed, and the
    // indicator has to have removed itself and restored the diamond.
    player.wait(11);
    EXPECT_FALSE(wheel.isVisible());
    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
    EXPECT_NEAR(diamond.getScale(), restingScale, 0.001f);
}

}  // namespace
