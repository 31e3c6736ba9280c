#include "Base/skeleton/AtlasCache.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "engine/core/FileUtils.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color4B kRed{colors::kRed}, kGreen{colors::kGreen}, kBlue{colors::kBlue}, kWhite{colors::kWhite},
    kBlack{colors::kBlack};

// "flag" is red above and green below. It lies on the page turned, and has lost its empty left half.
constexpr std::string_view kAtlas = R"(page.png
filter: Linear,Linear
flag
  rotate: true
  xy: 0, 0
  size: 20, 40
  orig: 40, 40
  offset: 20, 0
blue
  xy: 44, 4
  size: 12, 12
)";

constexpr std::string_view kPuppet = R"({
  "bounds": [-50, -10, 100, 200],
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [100, 0]}],
  "slots": [
    {"name": "hand", "bone": "arm", "attachment": "flag"},
    {"name": "hat", "bone": "root", "attachment": "hat"},
    {"name": "cape", "bone": "root", "attachment": "cape"}
  ],
  "skins": {"default": {
    "hand": {"flag": {"size": [80, 80]}, "blue": {"size": [80, 80]}},
    "hat": {"hat": {"position": [0, 200], "size": [60, 20]}},
    "cape": {"cape": {"region": "blue", "vertices": [[0, -200], [100, -200], [0, -100]], "uvs": [[0, 1], [1, 1], [0, 0]],
                      "triangles": [[0, 1, 2]], "weights": [{"root": 1}, {"root": 0.5, "arm": 0.5}, {"root": 1}]}}
  }},
  "animations": [
    {"name": "reach", "bones": {"arm": {"position": [[0, 0, 0], [1, 100, 0]]}}, "events": [[0, "begin"], [0.5, "half"]]},
    {"name": "lift", "duration": 2, "bones": {"arm": {"position": [[0, 0, 80]], "rotation": [[0, 0, "step"], [1, 90]]}},
     "slots": {"hand": {"attachment": [[1, "blue"]], "color": [[0, 255, 255, 255, 255], [2, 255, 255, 255, 0]]}},
     "drawOrder": [[1, ["cape", "hat", "hand"]]]}
  ]
})";

class Skeletons : public SceneTest {
protected:
    Skeletons() {
        FileUtils::get().addSearchPath(data.path());
        Image page({60, 20}, kBlue);
        for (int i = 0; i < 60 * 20; ++i) {
            if (i % 60 < 40) page.pixels()[i] = i % 60 < 20 ? kRed : kGreen;
        }
        page.save(data / "page.png");
        Image({6, 4}, kWhite).save(data / "white.png");
        Image({2, 2}, kGreen).save(data / "green.png");
        data.write("puppet.atlas", kAtlas);
        data.write("puppet.json", kPuppet);
    }

    OrvaSkeletonAnimation& addPuppet(float scale = 1) {
        auto& puppet = add(OrvaSkeletonAnimation::createWithCache("puppet.json", "puppet.atlas", scale));
        puppet.setPosition(kOrigin);
        return puppet;
    }

    /// The colour on screen at a point of the puppet.
    Color4B colorAt(Vec2 point) const {
        const Image screen = player.screenshot();
        return screen.at(static_cast<int>(kOrigin.x + point.x),
                         screen.size().height - static_cast<int>(kOrigin.y + point.y));
    }

    static Vec2 armOf(OrvaSkeletonAnimation& puppet) { return puppet.getSkeleton().bones[1].world.apply(Vec2()); }
    static std::string shownIn(OrvaSkeletonAnimation& puppet, std::string_view slot) {
        const AttachmentPtr shown = puppet.getSkeleton().findSlot(slot)->attachment;
        return shown ? shown->name : "";
    }

    static constexpr Vec2 kOrigin{400, 800};
    AtlasCache cache;
};

TEST_F(Skeletons, DrawsTurnedAndTrimmedRegionsAndBendsMeshes) {
    auto& puppet = addPuppet();
    EXPECT_EQ(colorAt({120, 20}), kRed);
    EXPECT_EQ(colorAt({120, -20}), kGreen);
    EXPECT_EQ(colorAt({80, 0}), kBlack) << "the trimmed half";
    EXPECT_EQ(colorAt({0, 200}), kBlack) << "a template";
    EXPECT_EQ(colorAt({20, -180}), kBlue);
    EXPECT_EQ(colorAt({120, -195}), kBlack);

    puppet.runAnimation("reach", false);
    puppet.advance(1);
    EXPECT_EQ(colorAt({120, -195}), kBlue) << "the cape's tip goes half as far as the arm";
    EXPECT_EQ(colorAt({155, -198}), kBlack);

    puppet.setSlotColor(0, colors::kGreen);
    puppet.setSlotColor(-1, colors::kBlack);
    EXPECT_EQ(colorAt({220, 20}), kBlack);
    EXPECT_EQ(colorAt({220, -20}), kGreen);
}

TEST_F(Skeletons, PlaysEveryKindOfKeyAndStopsInTheSetupPose) {
    auto& puppet = addPuppet();
    EXPECT_TRUE(puppet.isAnimationCompleted());
    EXPECT_THAT(puppet.getAnimations(), ElementsAre(Value("reach"), Value("lift")));

    puppet.runAnimation("lift", false);
    puppet.advance(0.5f);
    const Skeleton& skeleton = puppet.getSkeleton();
    EXPECT_EQ(armOf(puppet), Vec2(100, 80));
    EXPECT_EQ(skeleton.bones[1].local.rotation, 0);
    EXPECT_EQ(skeleton.slots[0].color.a, 0.75f);
    EXPECT_FALSE(puppet.isAnimationCompleted());

    puppet.advance(2);
    EXPECT_EQ(skeleton.bones[1].local.rotation, 90);
    EXPECT_EQ(shownIn(puppet, "hand"), "blue");
    EXPECT_THAT(skeleton.drawOrder, ElementsAre(2, 1, 0));
    EXPECT_TRUE(puppet.isAnimationCompleted());
    EXPECT_EQ(puppet.getAnimationDuration(), 2);

    puppet.stopAnimation();
    EXPECT_EQ(armOf(puppet), Vec2(100, 0));
    EXPECT_EQ(shownIn(puppet, "hand"), "flag");
    EXPECT_THAT(skeleton.drawOrder, ElementsAre(0, 1, 2));
    EXPECT_EQ(puppet.getCurrentAnimation(), "");
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheRoundToEndAndMixesIn) {
    auto& puppet = addPuppet();
    std::vector<std::string> heard;
    puppet.setMix("reach", "lift", 0.5f);
    puppet.runAnimation("reach", true);
    puppet.addEventListener([&](const TrackEntry&, std::string_view event) { heard.emplace_back(event); });
    puppet.addAnimationCompletedListener([&](const TrackEntry&) { heard.emplace_back("completed"); });
    puppet.addAnimationEndListener([&](const TrackEntry&) { heard.emplace_back("ended"); });

    puppet.advance(0.75f);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin", "half"));
    puppet.advance(0.5f);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin", "completed"));

    puppet.addAnimation("lift", false);
    puppet.advance(0.5f);
    EXPECT_EQ(puppet.getCurrentAnimation(), "reach");
    puppet.advance(0.5f);
    EXPECT_EQ(puppet.getCurrentAnimation(), "lift");
    EXPECT_EQ(armOf(puppet), Vec2(100 + 25 / 2.f, 80 / 2.f));

    heard.clear();
    puppet.advance(0.25f);
    EXPECT_EQ(armOf(puppet), Vec2(100, 80));
    EXPECT_THAT(heard, ElementsAre("ended"));
}

TEST_F(Skeletons, StandsStillWhileHiddenAndSurvivesAListenerThatRemovesIt) {
    auto& puppet = addPuppet();
    puppet.runAnimation("reach", false);
    puppet.addAnimationCompletedListener([&](const TrackEntry&) {
        puppet.runAnimation("lift", true);
        puppet.removeFromParent();
    });

    puppet.setVisible(false);
    player.wait(2);
    EXPECT_EQ(armOf(puppet), Vec2(100, 0));

    puppet.setVisible(true);
    player.wait(2);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(Skeletons, ASwappedPictureTakesItsTemplatesPlaceUntilTheNextSwap) {
    auto& puppet = addPuppet();
    EXPECT_EQ(puppet.getRectForSlot("hat"), Rect());
    EXPECT_EQ(puppet.getRectForSlot("cape"), Rect());

    puppet.loadImagesToSkin({{"hat", "hat", "white.png"}, {"cape", "cape", "green.png"}});
    puppet.stopAnimation();
    EXPECT_EQ(puppet.getRectForSlot("hat"), Rect(kOrigin + Vec2(-30, 190), Size(60, 20)));
    EXPECT_EQ(colorAt({0, 200}), kWhite);
    EXPECT_EQ(colorAt({20, -180}), kGreen);

    puppet.loadImageToSkin("white.png", "hand", "flag");
    EXPECT_EQ(shownIn(puppet, "hand"), "white.png");
    EXPECT_EQ(shownIn(puppet, "cape"), "cape");
    EXPECT_EQ(shownIn(addPuppet(), "hand"), "flag") << "other nodes of the file";

    puppet.removeAttachment("hand");
    EXPECT_EQ(shownIn(puppet, "hand"), "");
}

TEST_F(Skeletons, MirrorsOnceAndFadesASlot) {
    auto& puppet = addPuppet();
    puppet.setFlippedX(true);
    puppet.setFlippedX(true);
    EXPECT_TRUE(puppet.isFlipX());
    EXPECT_EQ(puppet.getCenterForSlot("hand"), kOrigin + Vec2(-120, 0));

    std::vector<int> completed;
    puppet.animateSlotFadeTo(1, 1, 0, [&] { completed.push_back(1); });
    puppet.animateSlotFadeTo(1, 0, 51, [&] { completed.push_back(0); });
    player.wait(1.1);
    EXPECT_FLOAT_EQ(puppet.getSkeleton().slots[0].color.a, 0.2f);
    EXPECT_THAT(completed, ElementsAre(0));
}

TEST_F(Skeletons, TheFirstScaleOfAFileHoldsUntilAReload) {
    auto& first = addPuppet(2);
    EXPECT_EQ(addPuppet(1).getActiveRect().size, Size(200, 400));

    cache.clearCache();
    EXPECT_EQ(addPuppet(1).getActiveRect().size, Size(100, 200));
    EXPECT_EQ(colorAt({260, 40}), kRed) << "a node from before the reload still draws";
    EXPECT_EQ(armOf(first), Vec2(200, 0));
}

TEST_F(Skeletons, AnAtlasLivesUntilItsLastUseIsGivenBack) {
    const Atlas* atlas = cache.getAtlas("puppet.atlas");
    data.write("puppet.atlas", "page.png\nother\nxy: 0, 0\nsize: 1, 1");
    EXPECT_EQ(cache.getAtlas("puppet.atlas"), atlas);

    cache.disposeOfAtlas("puppet.atlas");
    cache.disposeOfAtlas("unknown.atlas");
    EXPECT_TRUE(atlas->findRegion("flag"));

    cache.disposeOfAtlas(atlas);
    cache.disposeOfAtlas("puppet.atlas");
    EXPECT_TRUE(cache.getAtlas("puppet.atlas")->findRegion("other"));
    EXPECT_EQ(cache.getAtlasFromImage("white.png")->findRegion("white.png")->originalSize, Size(6, 4));
}

TEST_F(Skeletons, ABadFileGivesNullAndOneLineThatNamesIt) {
    const std::string bone = R"("bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], )";
    for (
        const std::string& text : std::vector<std::string>{
            "", "[1", "[]", "{}", R"({"bones": [{"name": "a", "parent": "a"}]})", R"({"bones": [{"position": "x"}]})",
            "{" + bone +
                R"("skins": {"default": {"s": {"m": {"vertices": [[0, 0]], "uvs": [[0, 0]], "triangles": [[0, 0, 1]]}}}}})",
            "{" + bone + R"("animations": [{"bones": {"root": {"rotation": [[1, 0], [0, 0]]}}}]})",
            "{" + bone + R"("animations": [{"drawOrder": [[0, ["nobody"]]]}]})"}) {
        data.write("bad.json", text);
        EXPECT_FALSE(OrvaSkeletonAnimation::createWithCache("bad.json", "puppet.atlas")) << text;
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.json"))) << text;
    }

    data.write("bad.atlas", "page.png\nflag\n  size: wide");
    for (const char* atlas : {"bad.atlas", "missing.atlas"}) {
        EXPECT_FALSE(OrvaSkeletonAnimation::createWithCache("puppet.json", atlas));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(atlas)));
    }
}

}  // namespace
