/*
 * Measures a line's text, cuts the bubble to it, and moves the tail. The text is measured before
 * the layout loads, because the layer's size comes from it. Subclasses may shrink the bubble for
 * an entrance and let resizeToText bring it back to the size stored here.
 */
#include "texting/bubbles/TextingTextBubble.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/UpdateWithLambda.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"

using namespace engine;

namespace {

constexpr float kFontSize = 32;
/// The share of the window's width at which a text wraps.
constexpr float kWrapShare = 0.68f;
constexpr float kPadding = 56;
constexpr float kTailReach = 16;
constexpr int kTailActionTag = 1;

Label* createWrappedLabel(const std::string& text) {
    Label* label = createLabelTTF(DisplayText(text), "NotoSans-Regular", kFontSize, {}, TextHAlignment::Left,
                                  TextVAlignment::Center);
    // The window's width is turned into design points, in which the label is measured: a window of
    // 1000 at a scale of 0.5 gives 1360.
    const float widest = Director::get().getWinSize().width * kWrapShare / QELLayer::scaled(1);
    // A height of zero lets the wrapped text take as many lines as it needs. Shorter text keeps
    // its own width, so its bubble stays narrow.
    if (label->getContentSize().width > widest) label->setDimensions(widest, 0);
    return label;
}

}  // namespace

TextingTextBubble::TextingTextBubble() = default;
TextingTextBubble::~TextingTextBubble() = default;

bool TextingTextBubble::initText(std::string_view layoutFile, Line& line, Color4B textColor) {
    line_ = &line;
    label_ = createWrappedLabel(line.text);
    const Size text = label_->getContentSize();
    // A text of 40 by 36 needs 96 by 92 with its padding. The width is raised to the smallest,
    // 124, and the height stays 92.
    bubbleSize_ = {std::max(text.width + kPadding, kSmallestSize.width),
                   std::max(text.height + kPadding, kSmallestSize.height)};
    // The layer is wider than the bubble by the tail's reach, so that the tail has room inside the
    // layer's box.
    if (!initBubble(layoutFile, scaled(bubbleSize_ + Size{kTailReach, 0}))) return false;

    label_->setTextColor(textColor);
    label_->setAnchorPoint(anchor::kBottomLeft);
    label_->setPosition((bubbleSize_ - text).center());
    bubble().setContentSize(bubbleSize_);
    bubble().addChild(label_);
    createEmoji();
    showTail(0);
    return true;
}

std::string TextingTextBubble::getBubbleDescription() const {
    return label_->getString();
}

EmojiChoice& TextingTextBubble::getEmojiChoice() const {
    return line_->emojiChoice;
}

int TextingTextBubble::getInstructionId() const {
    return line_->id;
}

Vec2 TextingTextBubble::getTailPosition(float reach) const {
    const Node& tail = node("tail");
    const bool mirrored = tail.getScaleX() < 0;
    // A negative scale marks a tail on the right edge. For a bubble 200 wide and a reach of 16 it
    // sits at 216, and an unmirrored one at -16; a reach of zero puts them at 200 and 0.
    return {mirrored ? bubbleSize_.width + reach : -reach, tail.getPositionY()};
}

void TextingTextBubble::showTail(float duration) {
    Node& tail = node("tail");
    // A slide still under way may end by hiding the tail, so it has to stop before the tail is
    // shown.
    tail.stopActionByTag(kTailActionTag);
    tail.setVisible(true);
    if (duration <= 0) return tail.setPosition(getTailPosition(kTailReach));
    tail.runAction(easeQuadraticOut(moveTo(duration, getTailPosition(kTailReach))), kTailActionTag);
}

void TextingTextBubble::hideTail(float duration) {
    Node& tail = node("tail");
    tail.stopActionByTag(kTailActionTag);
    if (duration > 0) {
        tail.runAction(sequence(easeQuadraticOut(moveTo(duration, getTailPosition(0))), hide()), kTailActionTag);
    } else {
        tail.setPosition(getTailPosition(0));
        tail.setVisible(false);
    }
}

void TextingTextBubble::prepareForBubbleAnimation() {
    hideTail(0);
    prepareEmojiForAnimation();
}

Action* TextingTextBubble::resizeToText(float duration) const {
    // The starting size is taken when the action is created, not when it first runs, so the bubble
    // must already have that size.
    return UpdateWithLambda::create(duration, [this, from = bubble().getContentSize()](float progress) {
        bubble().setContentSize(mix(from, bubbleSize_, progress));
    });
}
