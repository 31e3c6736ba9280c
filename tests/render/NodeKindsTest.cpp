/*
 * Builds sprites, panels, timers, particle systems and videos from small pictures and property
 * lists written into the data folder, then checks screenshots, events and logged errors. A test
 * writes its files first, adds nodes, lets the player's clock run where time matters, and calls
 * look() for that moment. Pictures are painted from the top left while screenshot points count
 * from the bottom left, so the red quarter of quadrants() appears at high y.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/VideoPlayer.h"
#include "engine/text/LabelTTF.h"
#include "tests/render/PixelTest.h"

using namespace engine;
using namespace engine::colors;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class NodeKinds : public PixelTest {
protected:
    std::string plist(const std::string& name, const ValueMap& contents) {
        data.write(name, printPropertyList(contents));
        return name;
    }
};

TEST_F(NodeKinds, ASpriteFlipsCropsAndTiles) {
    add(placed(Sprite::create(quadrants("a.png")), {0, 0})).setFlippedX(true);
    add(placed(Sprite::create(quadrants()), {100, 0})).loadFromDict({{"flipY", 1}}, 1);
    // The crop counts from the picture's top left, which makes this the green quarter; counted
    // from the bottom it would be white.
    add(placed(Sprite::create("quadrants.webp", {50, 0, 50, 50}), {200, 0}));
    Sprite& tiles = add(placed(Sprite::create(quadrants("tile.png"), {0, 0, 200, 100}), {300, 0}));
    // The wrap is set on the texture, so this sprite has a file of its own. Its rectangle is two
    // pictures wide: x = 425 is 125 into it, which repeats to 25 and gives red, where clamping
    // would give green.
    tiles.getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Clamp);

    const Shot shot = look();
    EXPECT_EQ(shot.at(25, 75), kGreen);
    EXPECT_EQ(shot.at(125, 75), kBlue);
    EXPECT_EQ(shot.at(225, 25), kGreen);
    EXPECT_EQ(shot.at(425, 75), kRed);
}

TEST_F(NodeKinds, AMuchReducedPictureIsAveragedRatherThanSampled) {
    // One column in ten is white, so a reduced pixel mixes to about 255 / 10 = 25. Picking a
    // single column would give 0 or 255, both outside the tolerance.
    const auto stripes = [](int x, int) { return x % 10 == 0 ? kWhite : kBlack; };
    add(placed(Sprite::create(picture("stripes.png", 320, stripes)), {})).setScale(0.1f);
    EXPECT_NEAR(look().at(16, 16).r, 25, 12);
}

TEST_F(NodeKinds, ASpriteTakesItsLanguagesPictureOnlyWhereThereIsOne) {
    std::string language;
    director.hooks.appliedLanguage = [&] { return language; };
    quadrants("button_de.webp");
    Sprite* sprite = Sprite::create(quadrants("button.webp"));

    // An empty code and a language without a picture both fall back to the plain name. The hook
    // reads `language` by reference, so assigning it switches.
    for (const auto& [code, file] : {std::pair{"", "button.webp"}, {"fr", "button.webp"}, {"de", "button_de.webp"}}) {
        language = code;
        sprite->setLocalizedTexture("button.webp");
        EXPECT_EQ(sprite->getFileName(), file);
    }
}

TEST_F(NodeKinds, ANineSliceKeepsItsCornersUntilTheyNoLongerFit) {
    // Red fills 10 columns and 20 rows inside the 20 x 30 corner that the insets keep unstretched.
    // At a height of 200 it covers x 0 to 9 and y 180 to 199.
    const auto framed = [](int x, int y) { return x < 10 && y < 20 ? kRed : kGreen; };
    auto& panel = add(placed(NineSliceSprite::create(picture("panel.png", 60, framed)), {}));
    panel.setInsets({.left = 20, .top = 30, .right = 20, .bottom = 10});
    panel.setContentSize({400, 200});

    Shot shot = look();
    EXPECT_EQ(shot.at(9, 180), kRed);
    EXPECT_EQ(shot.at(10, 180), kGreen);
    EXPECT_EQ(shot.at(9, 179), kGreen);
    EXPECT_EQ(shot.at(399, 0), kGreen);

    // The left and right insets need 40 but have 20, so the corners are halved in width and red
    // ends at x = 5.
    panel.setContentSize({20, 200});
    shot = look();
    EXPECT_EQ(shot.at(3, 190), kRed);
    EXPECT_EQ(shot.at(6, 190), kGreen);
    EXPECT_EQ(shot.at(20, 190), kBlack);
}

TEST_F(NodeKinds, AProgressTimerShowsThePartThatItsModeSays) {
    using enum ProgressTimer::Type;
    // Colours are listed upper left, upper right, lower left, lower right. A bar shrinks towards
    // its midpoint along the axes whose rate is 1 and stays full along the others. A radial timer
    // sweeps clockwise from the top: 25 per cent is the upper right quarter, and 75 reversed is
    // all but that one. A percentage of 250 counts as 100.
    const struct {
        ProgressTimer::Type type;
        Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        std::array<Color3B, 4> quadrants;
    } cases[] = {
        {Bar, {0, 0}, {1, 0}, false, 50, {kRed, kBlack, kBlue, kBlack}},
        {Bar, {0, 1}, {0, 1}, false, 50, {kRed, kGreen, kBlack, kBlack}},
        {Bar, {1, 0}, {1, 1}, false, 50, {kBlack, kBlack, kBlack, kWhite}},
        {Radial, {0.5f, 0.5f}, {}, false, 25, {kBlack, kGreen, kBlack, kBlack}},
        {Radial, {0.5f, 0.5f}, {}, true, 75, {kRed, kBlack, kBlue, kWhite}},
        {Radial, {0.5f, 0.5f}, {}, false, 250, {kRed, kGreen, kBlue, kWhite}},
    };
    auto& timer = add(placed(ProgressTimer::create(Sprite::create(quadrants())), {}));

    for (const auto& each : cases) {
        timer.setType(each.type);
        timer.setMidpoint(each.midpoint);
        timer.setBarChangeRate(each.rate);
        timer.setReverseDirection(each.reverse);
        timer.setPercentage(each.percentage);
        const Shot shot = look();
        EXPECT_EQ(
            (std::array{shot.at(5, 90).rgb(), shot.at(95, 90).rgb(), shot.at(5, 10).rgb(), shot.at(95, 10).rgb()}),
            each.quadrants);
    }

    // The timer is still full from the last case, so red at 128 over black shows that the scene's
    // fade reaches it.
    scene->setCascadeOpacityEnabled(true);
    scene->setOpacity(128);
    EXPECT_THAT(look().at(5, 90), Looks(Color3B(128, 0, 0)));
}

TEST_F(NodeKinds, FramesOfASheetPlayInOrder) {
    const ValueMap frames{{"red", ValueVector{0, 0, 40, 40}}, {"white", ValueVector{60, 60, 30, 30}}};
    SpriteFrameCache& cache = SpriteFrameCache::get();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(plist("sheet.plist", {{"texture", quadrants()}, {"frames", frames}})));

    Sprite& sprite = add(placed(Sprite::create(), {}));
    sprite.runAction(animateFrames({*cache.getSpriteFrameByName("red"), *cache.getSpriteFrameByName("white")}, 1));
    player.wait(0.5);
    EXPECT_EQ(look().at(10, 10), kRed);
    player.wait(3);
    EXPECT_EQ(look().at(10, 10), kWhite);
    EXPECT_EQ(sprite.getContentSize(), Size(30, 30));
}

TEST_F(NodeKinds, ParticlesStayBehindOrFollowAndTheSystemRemovesItselfWhenSpent) {
    // At 100 a second, 0.2 seconds would give 20 particles, but the limit of 3 holds. At 0.3
    // seconds emission is over and none has reached its life of 1 second.
    plist("sparks.plist", {{"texture", picture("spark.png", 20, [](int, int) { return kWhite; })},
                           {"maxParticles", 3},
                           {"emissionRate", 100},
                           {"life", 1},
                           {"duration", 0.2},
                           {"endColor", ValueVector{1, 1, 1, 1}}});
    using enum ParticleSystem::PositionType;
    for (const auto& [type, x] : {std::pair{Free, 50}, {Relative, 150}, {Grouped, 350}}) {
        Node& parent = add(Node::create());
        ParticleSystem* sparks = placed(ParticleSystem::create("sparks.plist"), {50, 50});
        sparks->setPositionType(type);
        sparks->setAutoRemoveOnFinish(true);
        parent.addChild(sparks);

        player.wait(0.3);
        EXPECT_EQ(sparks->getParticleCount(), 3);
        // The particles were born at 50. Free ones stay there, Relative ones move with the parent
        // to 100 + 50 = 150, and Grouped ones follow the system too, to 100 + 250 = 350.
        parent.setPositionX(100);
        sparks->setPositionX(250);
        EXPECT_EQ(look().at(x, 50), kWhite);

        // At 1.3 seconds the particles are spent and the system has left its parent, so `sparks`
        // may no longer point to a live node.
        player.wait(1);
        EXPECT_EQ(parent.getChildrenCount(), 0);
    }
}

TEST_F(NodeKinds, AVideoPlaysByTheClockAndCompletesOnce) {
    using enum VideoPlayer::Event;
    const auto still = [&](const char* name, Color3B color) {
        return ValueMap{{"image", picture(name, 10, [=](int, int) { return color; })}, {"seconds", 2}};
    };
    // The stills of intro.mp4 are found under the same base name. Red shows for the first 2
    // seconds, green for the next 2.
    plist("intro.plist", {{"stills", ValueVector{still("1.png", kRed), still("2.png", kGreen)}}});
    std::vector<VideoPlayer::Event> events;
    auto& video = add(VideoPlayer::create());
    video.setContentSize({100, 100});
    video.setEventListener([&](VideoPlayer&, VideoPlayer::Event event) { events.push_back(event); });
    video.setFileName("intro.mp4");

    video.play();
    player.wait(1);
    video.pauseVideo();
    player.wait(10);
    EXPECT_NEAR(video.getTimeElapsed(), 1, 0.1);
    EXPECT_EQ(look().at(50, 50), kRed);

    video.play();
    // Playing resumes at second 1 with 3 seconds left. The rest of the ten must neither repeat
    // Completed nor take away the last picture.
    player.wait(10);
    EXPECT_EQ(look().at(50, 50), kGreen);
    EXPECT_THAT(events, ElementsAre(Playing, Paused, Playing, Completed));

    video.setFileName("lost.mp4");
    video.play();
    player.wait(0.1);
    EXPECT_EQ(events.back(), Completed) << "nobody waits for a film that is missing";
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("lost.plist")));
}

TEST_F(NodeKinds, AMissingOrCorruptFileGivesNothingAndOneLineThatNamesIt) {
    // Writes a whole picture, then the same without its last 20 bytes, so that its beginning is
    // still in order.
    const auto cutOff = [&](const std::string& name) {
        const std::string whole = readFile(data / quadrants(name)).value();
        data.write(name, whole.substr(0, whole.size() - 20));
    };
    cutOff("cut.png");
    cutOff("cut.webp");
    for (const char* name : {"junk.webp", "junk.plist", "junk.fnt"}) data.write(name, "junk");
    data.write("empty.png", "");
    plist("bare.plist", {});

    using Load = std::function<bool(const char*)>;
    const std::pair<Load, std::vector<const char*>> loaders[] = {
        {[](auto name) { return Sprite::create(name); },
         {"lost.webp", "junk.webp", "empty.png", "cut.png", "cut.webp"}},
        {[](auto name) { return NineSliceSprite::create(name); }, {"lost.webp"}},
        {[](auto name) { return ParticleSystem::create(name); }, {"lost.plist", "junk.plist", "bare.plist"}},
        {[](auto name) { return SpriteFrameCache::get().addSpriteFramesWithFile(name); },
         {"lost.plist", "junk.plist", "bare.plist"}},
        {[](auto name) { return Label::create()->setBitmapFont(name); }, {"lost.fnt", "junk.fnt"}},
        {[](auto name) { return GLProgramCache::get().getGLProgram("defaultVertexShader.vsh", name); }, {"lost.fsh"}},
    };
    // Errors are taken out after each attempt, so each load must add exactly one line, naming its
    // own file.
    for (const auto& [load, names] : loaders) {
        for (const char* name : names) {
            EXPECT_FALSE(load(name)) << name;
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(name)));
        }
    }
}

TEST_F(NodeKinds, APictureWithASoundHeaderAndARuinedBodyIsLoggedWhenFirstSeenAndLeftOut) {
    // Forty bytes from offset 50 are overwritten and the length stays. A PNG's signature and
    // header chunk end at byte 33, so the sprite can be created and the damage shows when the
    // pixels are decoded.
    std::string bytes = readFile(data / quadrants("ruined.png")).value();
    data.write("ruined.png", bytes.replace(50, 40, 40, 'x'));
    add(placed(Sprite::create("ruined.png"), {}));

    // Drawn twice, so that logging once per frame would show as a second error.
    look();
    EXPECT_EQ(look().at(20, 20), kBlack);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("ruined.png")));
}

}  // namespace
