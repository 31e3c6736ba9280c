/*
 * Shows a picture cut to the bubble's shape and cross-fades from its blurred version to the sharp
 * one on unlocking. initialize() builds the two clips before the files are there, and
 * setAppearance() later puts a picture into each, to be found again by its tag. Which file is used
 * depends on `locked_` at the moment a picture is made, so that flag must be settled first.
 * `tailShown_` tells which clip is in sight.
 */
#include "texting/media/TextingPictureBubble.h"

#include "Base/nodes/ShaderEffects.h"
#include "Base/util/StringHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr int kPictureTag = 456;
constexpr int kClippingTag = 1000;
/// The brightness that a board keeps at its lower edge.
constexpr float kBoardShade = 0.7f;

}  // namespace

bool TextingPictureBubble::initialize(std::string_view layoutFile, const Content& content, std::string pictureName) {
    if (!TextingMediaBubble::initialize(layoutFile, content)) return false;
    pictureName_ = std::move(pictureName);
    tailClip_ = createClippedScissorNode(getBackground(/*withTail=*/true), /*withTail=*/true);
    noTailClip_ = createClippedScissorNode(getBackground(/*withTail=*/false), /*withTail=*/false);
    return true;
}

// The nesting is background, rounded ClippingNode, rectangular frame, picture. The frame is
// returned, so its parent is the node that carries the mask; TextingSpineBubble counts on that
// when it lends the clip out.
Node* TextingPictureBubble::createClippedScissorNode(Node& background, bool withTail) {
    const Size size = background.getContentSize();

    // The mask covers what is to be cut off: the corners.
    Sprite* mask = Sprite::create();
    mask->setTexture(withTail ? "texting_media_alt_mask.webp" : "texting_media_mask.webp");
    mask->setPosition(size.center());
    // The width alone sets the scale: a mask 500 wide on a background 250 wide gets 0.5, and its
    // height follows in proportion.
    mask->setScale(size.width / mask->getContentSize().width);

    ClippingNode* rounded = ClippingNode::create(mask);
    rounded->setContentSize(size);
    rounded->setAnchorPoint(anchor::kCenter);
    rounded->setPosition(size.center());
    rounded->setAlphaThreshold(0);
    rounded->setInverted(true);
    rounded->setCascadeOpacityEnabled(true);
    rounded->setTag(kClippingTag);
    background.addChild(rounded);

    // For a background of 300 by 400 the rectangle starts at (-150, -200). Children at position
    // zero therefore sit in the middle.
    Node* frame = ClippingRectangleNode::create({-size.center(), size});
    frame->setPosition(size.center());
    frame->setCascadeOpacityEnabled(true);
    rounded->addChild(frame);
    return frame;
}

Sprite& TextingPictureBubble::createImage(Node& clip) const {
    Sprite* picture = Sprite::create();
    // While locked, "photo.webp" becomes "photo_blured.webp". A file that cannot be loaded gives a
    // blank tile, so there is still a node to find by tag.
    if (!picture->setTexture(locked_ ? stringReplaceAllCopy(pictureName_, ".webp", "_blured.webp") : pictureName_)) {
        picture->setTexture("blankTile.webp");
    }
    picture->setScale(scaled(kPictureScale));
    picture->setTag(kPictureTag);
    clip.addChild(picture);
    return *picture;
}

Node* TextingPictureBubble::findPicture() const {
    return getClip(tailShown_).getChildByTag(kPictureTag);
}

void TextingPictureBubble::setAppearance(bool animated) {
    setUnlockNodeAppearance(animated);
    for (const auto* name : {"bgFrame", "bgBoardTail", "bgBoard"}) {
        node(name).setColor(kReceivedColor);
        setBottomUpGradientShader(node(name), kBoardShade);
    }
    createImage(*tailClip_);
    createImage(*noTailClip_);
}

void TextingPictureBubble::setBgVisibility(bool visible) {
    for (const auto* name : {"bgFrame", "bgBoard"}) node(name).setVisible(visible);
}

void TextingPictureBubble::onMediaUnlocked() {
    dismissUnlockMenu(2 * kUnveilBeat);
    Node* blurred = findPicture();
    if (!blurred) return;  // It is still downloading, and will arrive sharp.

    // The blurred picture stays whole underneath until 0.6 s, just when the sharp one, fading in
    // from 0.2 s, is opaque. Removed sooner, it would let the background show through.
    blurred->runAction(sequence(delay(3 * kUnveilBeat), removeSelf()));
    Sprite& sharp = createImage(getClip(tailShown_));
    sharp.setOpacity(0);
    sharp.runAction(sequence(delay(kUnveilBeat), fadeIn(2 * kUnveilBeat)));

    // The clip out of sight is swapped at once; otherwise the next change of tail would bring the
    // blur back.
    Node& hidden = getClip(!tailShown_);
    hidden.removeChildByTag(kPictureTag);
    createImage(hidden);
}
