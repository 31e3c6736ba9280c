/*
 * Draws small pictures through the shader and masking helpers and reads single pixels back from
 * the rendered scene. The fixture lays sprites out in a row, so a tile's place in the row times
 * 100 gives the x where its pixels are read, with y counting upwards. Expected colours assume a
 * black background, which shows through wherever a shader or mask takes alpha away.
 */
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/ShaderEffects.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/TextureCache.h"
#include "tests/render/PixelTest.h"

using namespace engine;
using namespace engine::colors;
using testing::SizeIs;

namespace {

// Pure red keeps about 0.21 of its brightness in gray: 0.2126 * 255 is about 54.
constexpr Color3B kRedInGray{54, 54, 54};

class ShaderEffects : public PixelTest {
protected:
    /// Adds the sprite to a row, 100 points apart.
    Sprite& next(Sprite* sprite) { return add(placed(sprite, Vec2(100 * scene->getChildrenCount(), 0))); }
    Sprite& nextPicture() { return next(Sprite::create(quadrants())); }
    Sprite& nextBlock() { return next(block(kWhite, {0, 0, 100, 100})); }
    Texture& mask() { return *TextureCache::get().addImage(upperHalfMask()); }
};

TEST_F(ShaderEffects, GrayAndOpacity) {
    toggleGrayscaleShader(nextPicture(), true);
    setGrayScaleToColorTimedShader(nextPicture(), 0.5f);
    setOpacityShader(nextPicture(), 0.25f);
    setOpacityShader(nextPicture(), 0.75f);
    Sprite& restored = nextPicture();
    toggleGrayscaleShader(restored, true);
    toggleGrayscaleShader(restored, false);

    const Shot shot = look();
    EXPECT_THAT(shot.at(25, 75), Looks(kRedInGray));
    // Half-way between red and its gray is (255 + 54) / 2, about 155, for red and 54 / 2 = 27 for
    // the others. Over black, an opacity of 0.25 leaves 255 * 0.25, about 64, and 0.75 leaves 191.
    EXPECT_THAT(shot.at(125, 75), Looks(Color3B(155, 27, 27)));
    EXPECT_THAT(shot.at(225, 75), Looks(Color3B(64, 0, 0)));
    EXPECT_THAT(shot.at(325, 75), Looks(Color3B(191, 0, 0))) << "each node has uniforms of its own";
    EXPECT_EQ(shot.at(425, 75), kRed);
    EXPECT_EQ(getGrayscaleShader(), getGrayscaleShader());
}

TEST_F(ShaderEffects, GradientsRunTheWayTheirNamesSay) {
    setBottomUpGradientShader(nextBlock(), 0.5f);
    setDiagonaleGradientShader(nextBlock(), Color4B(kRed), Color4B(kBlue));
    setLinearGradientShader(nextBlock(), Color4B(kRed), Color4B(kBlue), 0);
    setLinearGradientShader(nextBlock(), Color4B(kRed), Color4B(kBlue, 0), 90);
    screenshot("gradients");

    const Shot shot = look();
    EXPECT_THAT(shot.at(50, 99), Looks(kWhite));
    EXPECT_THAT(shot.at(50, 0), Looks(Color3B(128, 128, 128)));
    EXPECT_THAT(shot.at(100, 99), Looks(kRed));
    EXPECT_THAT(shot.at(199, 0), Looks(kBlue));
    EXPECT_THAT(shot.at(250, 0), Looks(kRed));
    EXPECT_THAT(shot.at(250, 99), Looks(kBlue));
    // At 90 the gradient runs from left to right, where 0 ran upwards. Its blue end has no alpha,
    // so the right edge is black.
    EXPECT_THAT(shot.at(300, 50), Looks(kRed));
    EXPECT_THAT(shot.at(399, 50), Looks(kBlack));
}

TEST_F(ShaderEffects, EveryWayOfMaskingLeavesTheUpperHalfUpright) {
    next(createMaskedSprite(quadrants(), upperHalfMask()));
    next(createMaskedSpriteWithAlpha("quadrants.webp", "mask.png"));
    next(maskToSpriteWhite("quadrants.webp", "mask.png"));
    Node& bar = add(placed(Node::create(), {300, 0}));
    bar.setContentSize({100, 100});
    // The gray tile below is read at x 425, so the scene must have exactly four children when it
    // is placed. The picture added here therefore has to end up outside the scene's own children.
    createClippingNodeForProgress(bar, *Sprite::create("mask.png"), add(placed(Sprite::create("quadrants.webp"), {})),
                                  0);
    next(createMaskedSprite("quadrants.webp", "mask.png", /*grayscale=*/true));

    const Shot shot = look();
    for (const int left : {0, 100, 200, 300}) {
        EXPECT_EQ(shot.at(left + 25, 75), kRed) << left;
        EXPECT_EQ(shot.at(left + 75, 75), kGreen) << left;
        EXPECT_EQ(shot.at(left + 25, 25), kBlack) << left;
    }
    EXPECT_THAT(shot.at(425, 75), Looks(kRedInGray));
    EXPECT_EQ(shot.at(475, 25), kBlack);
}

TEST_F(ShaderEffects, AMissingPictureGivesAnEmptySpriteOrNone) {
    EXPECT_EQ(createMaskedSprite("lost.webp", upperHalfMask())->getContentSize(), Size());
    EXPECT_EQ(createMaskedSprite(quadrants(), "lost.webp", false, /*noneOnFailure=*/true), nullptr);
    EXPECT_EQ(maskToSpriteWhite("lost.webp", "mask.png"), nullptr);
    EXPECT_THAT(log.takeErrors(), SizeIs(3));
}

TEST_F(ShaderEffects, AnUnscaledMaskKeepsItsSizeInTheMiddleOfTheNode) {
    setUnscaledMaskShader(add(block(kWhite, {0, 0, 400, 400})), mask());
    // Half the mask's side on the screen: a device scale of 2 would give 100, so the visible part
    // would end 100 from the middle at (200, 200).
    const int reach = static_cast<int>(50 * QELDeviceInfo::getDeviceScale());

    const Shot shot = look();
    EXPECT_EQ(shot.at(200 + reach - 3, 200 + reach - 3), kWhite);
    EXPECT_EQ(shot.at(200 + reach + 3, 220), kBlack);
    EXPECT_EQ(shot.at(200, 200 + reach + 3), kBlack);
    EXPECT_EQ(shot.at(200, 180), kBlack);
}

TEST_F(ShaderEffects, ABlurredCopyIsUprightAndMixesWithinItsRadius) {
    Sprite* original = Sprite::create(quadrants());
    original->setPosition(700, 700);
    next(createBluredSprite(*original, 12, 8));

    const Shot shot = look();
    EXPECT_THAT(shot.at(35, 75), Looks(kRed));
    EXPECT_THAT(shot.at(25, 25), Looks(kBlue));
    // The seam between red and green is at x 50. Points 4 and 3 away from it have taken some of
    // the other colour, less than the even mix of 128, while x 35 is still plain red.
    EXPECT_NEAR(shot.at(46, 75).g, 64, 40);
    EXPECT_NEAR(shot.at(53, 75).r, 64, 40);
}

}  // namespace
