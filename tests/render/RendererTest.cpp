/*
 * Draws small scenes through the renderer and checks single pixels, draw call counts, memory use
 * and saved files. A test changes its nodes and calls look() again to see the effect, since a
 * screenshot shows the scene as it was when taken. Points of a Shot count from the bottom left,
 * but an Image that is read directly counts from the top left. Pixels that nothing covers are
 * black. The tests of Image need no scene and work on pixels or files alone.
 */
#include <algorithm>

#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/LabelTTF.h"
#include "tests/render/PixelTest.h"
#include "tests/support/Memory.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace engine::colors;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

mode_t permissionsOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

using Rendering = PixelTest;

TEST_F(Rendering, GlobalOrderBeatsLocalOrderWhichBeatsArrival) {
    add(block(kRed, {0, 0, 300, 10}), 1);
    add(block(kGreen, {0, 0, 400, 10}));
    add(block(kWhite, {350, 0, 50, 10}));
    // Added last and with the lowest local order, yet on top at x = 50, because global order is
    // compared first. Red beats green by local order although it came first, and white beats green
    // at equal order by coming later.
    add(block(kBlue, {0, 0, 100, 10}), -5).setGlobalZOrder(1);

    const Shot shot = look();
    EXPECT_EQ(shot.at(50, 5), kBlue);
    EXPECT_EQ(shot.at(200, 5), kRed);
    EXPECT_EQ(shot.at(325, 5), kGreen);
    EXPECT_EQ(shot.at(375, 5), kWhite);
    EXPECT_EQ(shot.at(450, 5), kBlack);
}

TEST_F(Rendering, SpritesOfOneTextureShareADrawCallUntilTheIndicesRunOut) {
    const auto addSprites = [&](int count) {
        for (int i = 0; i < count; ++i) add(block(kRed, Rect(i % 800, 0, 1, 1))).setRotation(i);
    };
    addSprites(2000);
    // A second texture, but wholly left of the screen, so it must cost no draw call.
    add(Sprite::create(quadrants())).setPosition(-500, 0);
    look();
    EXPECT_EQ(view.getDrawCallCount(), 1);

    // With 17001 blocks on screen one batch is too small and two are enough. The green block comes
    // last and shows that what follows the split is drawn too.
    addSprites(15000);
    add(block(kGreen, {0, 100, 10, 10}));
    EXPECT_EQ(look().at(5, 105), kGreen);
    EXPECT_EQ(view.getDrawCallCount(), 2);
}

TEST_F(Rendering, BlendFunctionsMixAsTheySay) {
    // Half red is 128 of 255 over full blue. Both alpha blends leave 255 - 128 = 127 of the blue,
    // adding keeps all of it, and the mask drops the red and scales the blue by the red's alpha to
    // 128.
    const struct {
        BlendFunc blend;
        Color3B expected;
    } cases[] = {
        {kBlendPremultiplied, {128, 0, 127}},
        {kBlendStraightAlpha, {128, 0, 127}},
        {kBlendAdditive, {128, 0, 255}},
        {kBlendMask, {0, 0, 128}},
    };
    add(block(kBlue, {0, 0, 10, 10}));
    Sprite& halfRed = add(block(kRed, {0, 0, 10, 10}));
    halfRed.setOpacity(128);

    for (const auto& [blend, expected] : cases) {
        halfRed.setBlendFunc(blend);
        EXPECT_THAT(look().at(5, 5), Looks(expected));
    }
}

TEST_F(Rendering, RectangleClipsNestAndHoldAtAnyGlobalOrder) {
    auto& outer = add(ClippingRectangleNode::create({0, 0, 50, 50}));
    outer.setPosition(100, 100);
    outer.setScale(2);
    // The outer clip covers 100 to 200 on both axes, being 50 wide at a scale of 2. This one
    // starts at x = 100 + 25 * 2 = 150 and reaches beyond the outer one, which must still cut it
    // at 200.
    auto* inner = ClippingRectangleNode::create({25, -100, 500, 500});
    outer.addChild(block(kRed, {-100, -100, 500, 500}));
    outer.addChild(inner);
    Sprite* lifted = block(kGreen, {-100, -100, 500, 500});
    // The global order moves the sprite out of its place in the drawing order, and both clips must
    // apply to it all the same.
    lifted->setGlobalZOrder(5);
    inner->addChild(lifted);
    add(block(kBlue, {300, 300, 10, 10}));

    const Shot shot = look();
    EXPECT_EQ(shot.at(99, 150), kBlack);
    EXPECT_EQ(shot.at(100, 150), kRed);
    EXPECT_EQ(shot.at(150, 199), kGreen);
    EXPECT_EQ(shot.at(150, 200), kBlack);
    EXPECT_EQ(shot.at(200, 150), kBlack);
    EXPECT_EQ(shot.at(305, 305), kBlue);
}

TEST_F(Rendering, ANodeThatPicksItsChildrenDrawsThoseItNamesInTheirOwnOrder) {
    Node& list = add(Node::create());
    list.setPosition(10, 20);
    Sprite* under = block(kRed, {0, 0, 100, 10});
    Sprite* over = block(kGreen, {50, 0, 100, 10});
    Sprite* unnamed = block(kBlue, {200, 0, 10, 10});
    for (Node* child : {under, over, unnamed}) list.addChild(child);
    Sprite* stranger = block(kWhite, {300, 0, 10, 10});
    std::vector<Rect> asked;
    bool tells = true;
    list.setChildPicker([&](const Rect& area, std::vector<Node*>& found) {
        asked.push_back(area);
        // The order is wrong, one child comes twice and the last node is no child at all. The list
        // must still draw `under` before `over` and leave out the stranger.
        found.insert(found.end(), {over, under, over, stranger});
        return tells;
    });

    Shot shot = look();
    EXPECT_EQ(shot.at(30, 25), kRed);
    EXPECT_EQ(shot.at(80, 25), kGreen);
    EXPECT_EQ(shot.at(215, 25), kBlack);
    EXPECT_EQ(shot.at(315, 25), kBlack);
    ASSERT_THAT(asked, Not(IsEmpty()));
    // The picker is given the screen in the list's own coordinates, hence moved back by the list's
    // position of (10, 20).
    EXPECT_THAT(asked, Each(Rect({-10, -20}, view.getFrameSize())));

    // By returning false the picker declines to choose: what it found does not count, and the list
    // draws its own children, the unnamed one included.
    tells = false;
    EXPECT_EQ(look().at(215, 25), kBlue);
    list.setChildPicker(nullptr);
    const std::size_t times = asked.size();
    EXPECT_EQ(look().at(215, 25), kBlue);
    EXPECT_EQ(asked.size(), times);
}

TEST_F(Rendering, StencilsNestInvertAndTestAlpha) {
    auto& outer = add(ClippingNode::create(placed(Sprite::create(upperHalfMask()), {})));
    auto* hole = ClippingNode::create(block(kWhite, {40, 0, 20, 200}));
    hole->setInverted(true);
    hole->addChild(block(kGreen, {0, 0, 200, 200}));
    outer.addChild(block(kRed, {0, 0, 200, 200}));
    outer.addChild(hole);
    // Drawn after the nested node, in the gap from 40 to 60 that its inverted stencil leaves, so
    // it shows that the outer stencil is in force again.
    outer.addChild(block(kBlue, {55, 0, 3, 200}));
    add(ClippingNode::create(block(kWhite, {150, 0, 10, 10}))).addChild(block(kWhite, {0, 0, 200, 200}));

    Shot shot = look();
    EXPECT_EQ(shot.at(20, 25), kGreen) << "without a threshold the stencil's clear half counts too";
    EXPECT_EQ(shot.at(50, 75), kRed);
    EXPECT_EQ(shot.at(56, 75), kBlue);
    EXPECT_EQ(shot.at(120, 75), kBlack);
    EXPECT_EQ(shot.at(155, 5), kWhite);

    // From here on the stencil's pixels need an alpha above 0, so the clear lower half of the mask
    // lets nothing through.
    outer.setAlphaThreshold(0);
    shot = look();
    EXPECT_EQ(shot.at(20, 25), kBlack);
    EXPECT_EQ(shot.at(20, 75), kGreen);
}

// An opaque picture is drawn without blending, which must change no pixel: what it does not cover wholly still shows
// what lies under it.
TEST_F(Rendering, WhatLiesUnderAPictureShowsWhereverThePictureLetsItThrough) {
    const std::string holed = picture("holed.png", 10, [](int x, int) { return x < 5 ? Color4B(kRed) : kTransparent; });
    const struct {
        const char* what;
        std::function<Node*()> make;
        Color4B left, right;
    } cases[] = {
        {"an opaque picture", [&] { return placed(Sprite::create(quadrants()), {}); }, kRed, kGreen},
        {"an opaque picture faded",
         [&] {
             Sprite* sprite = placed(Sprite::create(quadrants()), {});
             sprite->setOpacity(128);
             return sprite;
         },
         Color4B(128, 0, 127, 255), Color4B(0, 128, 127, 255)},
        {"a picture with clear pixels",
         [&] {
             Sprite* sprite = placed(Sprite::create(holed), {});
             sprite->setScale(10);
             return sprite;
         },
         kRed, kBlue},
        {"a texture drawn into",
         [&] {
             // Half of the texture stays clear, so blue must show on the right. The target is
             // anchored at its middle and so covers 0 to 100.
             RenderTexture* target = block(kRed, {0, 0, 50, 100})->renderToTexture({}, {100, 100}, kTransparent);
             target->setPosition(50, 50);
             return target;
         },
         kRed, kBlue},
    };
    add(block(kBlue, {0, 0, 100, 100}));
    for (const auto& [what, make, left, right] : cases) {
        Node& node = add(make());
        const Shot shot = look();
        EXPECT_THAT(shot.at(20, 80), Looks(left)) << what;
        EXPECT_THAT(shot.at(80, 80), Looks(right)) << what;
        node.removeFromParent();
    }
}

TEST_F(Rendering, ACardTurnedAboutItsAxisIsTallerAtItsNearEdge) {
    Sprite& card = add(block(kWhite, {0, 0, 600, 600}));
    card.setAnchorPoint(anchor::kCenter);
    card.setPosition(view.getFrameSize().center());
    card.setRotationY(60);

    const Shot shot = look();
    // The card ends 300 above its centre, so row 305 is reached by the edge that perspective
    // enlarges and not by the far one. Turned by 60 degrees, its half width shrinks to about 300 *
    // cos 60 = 150, so 200 is background.
    EXPECT_NE(shot.at(414 - 100, 896 + 305), shot.at(414 + 100, 896 + 305));
    EXPECT_EQ(shot.at(414 + 200, 896), kBlack);
}

TEST_F(Rendering, NothingStartsGlBeforePixelsAreWanted) {
    add(createLabelTTF(DisplayText("Hello"), "NotoSans-Regular", 30));
    add(add(Sprite::create(quadrants())).renderToTextureAutoFit(kTransparent));
    // Frames pass and a texture is rendered into, but no pixels are asked for. A look() here would
    // start GL and defeat the check.
    player.wait(0.1);
    EXPECT_FALSE(view.isGlReady());
}

TEST_F(Rendering, ARenderTextureKeepsTheNodeAsItWasAndWithoutItsParent) {
    Node& parent = add(Node::create());
    parent.setScale(3);
    Sprite* sprite = placed(Sprite::create(quadrants()), {500, 500});
    parent.addChild(sprite);

    // The padding is 10 on the left and 20 at the bottom, so 100 x 100 grows to 110 x 120. The
    // sprite's position and the parent's scale of 3 do not count.
    RenderTexture* target = sprite->renderToTextureAutoFit(Color4B(kGray), 10, 0, 0, 20);
    // These changes come before the first look, so the texture must already have kept what it
    // needs of the sprite.
    sprite->setColor(kBlack);
    parent.removeFromParent();
    add(target).setPosition(55, 60);
    add(placed(Sprite::createWithTexture(target->getTexture()), {200, 0}));

    const Shot shot = look();
    EXPECT_EQ(target->getTexture()->getContentSize(), Size(110, 120));
    EXPECT_EQ(shot.at(30, 100), kRed);
    EXPECT_EQ(shot.at(30, 40), kBlue);
    EXPECT_EQ(shot.at(5, 100), kGray);
    EXPECT_EQ(shot.at(30, 10), kGray);
    EXPECT_EQ(shot.at(230, 20), kRed) << "the bare texture is upside down";
}

TEST_F(Rendering, ARenderTextureCanBeMadeAndReadInTheMiddleOfAClippedFrame) {
    struct Photographer : Node {
        // Makes and reads a texture while a frame is being drawn inside a clip of 20 x 20. The
        // photo must be green beyond that clip, and the clip must be back for the red block that
        // follows.
        void draw(Renderer&, const Mat4&) override {
            photo = block(kGreen, {0, 0, 80, 80})->renderToTextureAutoFit(kTransparent)->getImage();
        }
        Image photo;
    };
    auto& clip = add(ClippingRectangleNode::create({0, 0, 20, 20}));
    auto* photographer = makeAutoreleased<Photographer>();
    clip.addChild(photographer);
    clip.addChild(block(kRed, {0, 0, 80, 80}));

    const Shot shot = look();
    EXPECT_EQ(photographer->photo.at(60, 10), kGreen);
    EXPECT_EQ(shot.at(10, 10), kRed);
    EXPECT_EQ(shot.at(60, 10), kBlack);
}

TEST_F(Rendering, SavedPicturesComeBackUprightWithOrWithoutTheirAlpha) {
    Sprite* faded = placed(Sprite::create(quadrants()), {});
    faded->setOpacity(128);
    Sprite* mask = placed(Sprite::create(upperHalfMask()), {});
    mask->setBlendFunc(kBlendMask);
    RenderTexture* target = RenderTexture::create({100, 100});
    target->render(*faded);
    // The mask multiplies what is already there by its alpha, so it has to come second: the upper
    // half stays and the lower one becomes clear.
    target->render(*mask);

    for (const std::string name : {"avatar/a.png", "avatar/a.webp"}) {
        ASSERT_TRUE(target->saveToFile(name));
        const Image saved = Image::decode(readFile(data / name).value()).value();
        EXPECT_THAT(saved.at(20, 20), Looks(Color4B(128, 0, 0, 128))) << name;
        EXPECT_EQ(saved.at(20, 80), kTransparent) << name;

        ASSERT_TRUE(target->saveToFile(name, Image::Alpha::Drop));
        EXPECT_EQ(Image::decode(readFile(data / name).value())->at(20, 80), kBlack) << name;
    }
}

TEST_F(Rendering, TheCacheSharesATextureUntilItIsRemoved) {
    TextureCache& cache = TextureCache::get();
    Sprite& old = add(placed(Sprite::create(quadrants("photo.png")), {}));
    EXPECT_EQ(cache.addImage(data / "photo.png"), old.getTexture());

    // Removal affects later lookups: the old sprite keeps its texture, and the next one reads the
    // file anew.
    cache.removeTextureForKey("photo.png");
    add(placed(Sprite::create(picture("photo.png", 100, [](int, int) { return kGray; })), {100, 0}));

    const Shot shot = look();
    EXPECT_EQ(shot.at(20, 20), kBlue);
    EXPECT_EQ(shot.at(120, 20), kGray);
}

TEST_F(Rendering, APictureThatLeftTheScreenComesBackFromTheCacheAsItWas) {
    Sprite* first = &add(placed(Sprite::create(quadrants("photo.png")), {}));
    EXPECT_EQ(look().at(20, 20), kBlue);

    // Off every node, the picture is let go of on the GPU, and kept as the bytes of the file that it was read from.
    first->removeFromParent();
    EXPECT_EQ(look().at(20, 20), kBlack);
    // The file changes while the picture is off the screen, so grey at the end would mean that it
    // was read from disk again.
    picture("photo.png", 100, [](int, int) { return kGray; });

    Sprite& again = add(placed(Sprite::create("photo.png"), {100, 0}));
    EXPECT_EQ(again.getTexture(), TextureCache::get().addImage("photo.png"));
    const Shot shot = look();
    EXPECT_EQ(shot.at(120, 20), kBlue);
    EXPECT_EQ(shot.at(170, 80), kGreen);
}

TEST_F(Rendering, APictureOfThePackIsReadAgainWhenItComesBack) {
    const auto show = [this] { return &add(placed(Sprite::create("110_featured_Mei.webp"), {})); };
    Sprite* first = show();
    const Shot before = look();
    // Rules out that two empty screens are compared at the end.
    ASSERT_NE(before.at(145, 145), Color4B(kBlack));

    first->removeFromParent();
    EXPECT_EQ(look().at(145, 145), Color4B(kBlack));
    show();
    EXPECT_TRUE(std::ranges::equal(look().image.pixels(), before.image.pixels()));
}

// A software GL draws on threads of its own. A screenshot that starts while it is still drawing into a texture must not
// leave its pictures held by the GL once they are deleted: here a large one, after a texture that takes long to draw.
TEST_F(Rendering, AScreenshotTakenWhileATextureIsStillBeingDrawnLeavesNoPictureHeldByGl) {
    const auto plain = [](PixelSize size, Color4B colour) {
        return makeManaged<Texture>(size, [size, colour] { return Image(size, colour); });
    };
    add(block(kRed, {0, 0, 10, 10}));
    // A screenshot before the measurement, so that what GL allocates for itself at its first use
    // is not counted as growth.
    look();
    const double before = allocatedBytes();

    constexpr PixelSize kLarge{1400, 1400};
    constexpr double kLargeBytes = 4.0 * kLarge.width * kLarge.height;
    RenderTexture* slow = RenderTexture::create({1600, 1600});
    Node* veils = Node::create();
    {
        const AutoManagedPtr<Texture> veil = plain({1600, 1600}, Color4B(0, 0, 60, 60));
        for (int layer = 0; layer < 60; ++layer) veils->addChild(placed(Sprite::createWithTexture(veil), {}));
    }
    slow->render(*veils);
    Node& shown = add(Node::create());
    shown.addChild(placed(slow, {}));
    shown.addChild(placed(Sprite::createWithTexture(plain(kLarge, kGreen)), {0, 0}));
    EXPECT_EQ(look().at(5, 5), kGreen);

    shown.removeFromParent();
    player.step();
    EXPECT_EQ(look().at(5, 5), kRed);
    // Less than an eighth of the large picture: what GL keeps of its own, and not the picture, the texture or the
    // screen drawn last time.
    EXPECT_LT(allocatedBytes() - before, kLargeBytes / 8);
}

// Stripes one pixel wide, of an odd size on both sides, so that every level of their mipmaps is made from an odd one.
TEST_F(Rendering, APictureShownSmallerShowsTheMixOfItsPixelsWhetherItWasFirstShownSmallOrLarge) {
    constexpr PixelSize kStripes{101, 61};
    Image stripes(kStripes, {});
    // As the width is odd, the colour follows the parity of x + y, so neighbours differ along rows
    // and columns alike, and an even mix is purple.
    for (int i = 0; i < kStripes.width * kStripes.height; ++i) stripes.pixels()[i] = i % 2 ? kRed : kBlue;
    ASSERT_TRUE(stripes.save(data / "small.png"));
    ASSERT_TRUE(stripes.save(data / "large.png"));
    const Color4B purple(128, 0, 128, 255);

    add(placed(Sprite::create("small.png"), {})).setScale(0.1f);
    // Shown at full size first, so its smaller levels are not needed until the later setScale,
    // while the small picture needs them at once. Separate files keep the two textures apart.
    Sprite& large = add(placed(Sprite::create("large.png"), {200, 0}));
    Shot shot = look();
    EXPECT_THAT(shot.at(5, 3), Looks(purple));
    EXPECT_EQ(shot.at(250, 30), kBlue);
    EXPECT_EQ(shot.at(251, 30), kRed);

    large.setScale(0.1f);
    EXPECT_THAT(look().at(205, 3), Looks(purple));
}

// A column of five rows halves into two: the middle row is shared between them, half to each.
TEST(Image, HalvingMixesEachPixelWithTheRowsAndColumnsThatItCovers) {
    Image column({2, 5}, {});
    for (int y = 0; y < 5; ++y) {
        const auto red = static_cast<std::uint8_t>(y * 50);
        column.pixels()[y * 2] = {red, 0, 0, 255};
        column.pixels()[y * 2 + 1] = {red, 100, 0, 255};
    }
    // Each new row covers 2.5 old ones: red is (0 + 50 + 100 / 2) / 2.5 = 40 above and (100 / 2 +
    // 150 + 200) / 2.5 = 160 below. Green is the mean of 0 and 100.
    const Image half = column.halved();
    ASSERT_EQ(half.size(), (PixelSize{1, 2}));
    EXPECT_EQ(half.pixels()[0], Color4B(40, 50, 0, 255));
    EXPECT_EQ(half.pixels()[1], Color4B(160, 50, 0, 255));
}

// A picture is written for the user to share, as any new file is; the game's own files stay its owner's.
TEST(Image, IsWrittenReadableAsTheUmaskLetsWhereTheGamesOwnFilesStayPrivate) {
    const TemporaryFolder folder;
    // umask() returns the old mask only while setting a new one. The mask belongs to the whole
    // process, so it is put back at the end.
    const mode_t before = ::umask(0);
    // The same files are written again under each mask, so their mode must be renewed: 022 gives
    // 0666 & ~022 = 0644, and 077 then gives 0600. The loop variable hides the function, hence
    // `::umask`.
    for (const mode_t umask : {022, 077, 027, 002}) {
        SCOPED_TRACE(umask);
        ::umask(umask);
        ASSERT_TRUE(Image({2, 2}, kRed).save(folder / "shot.png"));
        ASSERT_TRUE(Image({2, 2}, kRed).save(folder / "shot.webp"));
        ASSERT_TRUE(replaceFile(folder / "game.sav", "saved"));
        for (const char* picture : {"shot.png", "shot.webp"}) {
            EXPECT_EQ(permissionsOf(folder / picture), 0666 & ~umask) << picture;
        }
        EXPECT_EQ(permissionsOf(folder / "game.sav"), 0600);
    }
    ::umask(before);
}

TEST_F(Rendering, AShaderThatDoesNotCompileIsLoggedOnceAndDrawsAsTheDefault) {
    data.write("early.fsh", "void main() { nonsense }");
    data.write("late.fsh", "void main() { nonsense }");
    GLProgramCache& cache = GLProgramCache::get();
    add(block(kRed, {0, 0, 10, 10}))
        .setProgramState(ProgramState::create(cache.getGLProgram("defaultVertexShader.vsh", "early.fsh")));

    // The sprite is drawn twice with the broken shader, which must leave one line in the log and
    // not one for each frame.
    look();
    EXPECT_EQ(look().at(5, 5), kRed);
    // Asked for once frames have been drawn, a program that fails to compile comes back as null.
    // Asking twice adds one line, and an unknown program name adds none.
    EXPECT_EQ(cache.getGLProgram("defaultVertexShader.vsh", "late.fsh"), nullptr);
    EXPECT_EQ(cache.getGLProgram("defaultVertexShader.vsh", "late.fsh"), nullptr);
    EXPECT_EQ(cache.getGLProgram("no such program"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("early.fsh"), HasSubstr("late.fsh")));
}

}  // namespace
