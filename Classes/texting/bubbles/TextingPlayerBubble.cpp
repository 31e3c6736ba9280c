/*
 * Lends the inner "bubble" to a source node for its flight and takes it back on landing. The
 * source must be named before the animation is prepared, because preparing shrinks the bubble to
 * the source's size. With no source, the message lands at once.
 */
#include "texting/bubbles/TextingPlayerBubble.h"

#include "Base/layout/TextColors.h"
#include "Base/nodes/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/actions/UpdateWithLambda.h"
#include "engine/text/Label.h"

using namespace engine;

TextingPlayerBubble* TextingPlayerBubble::create(Line& line) {
    return createObjectFunction<TextingPlayerBubble>(line);
}

bool TextingPlayerBubble::init(Line& line) {
    return initText("TextingPlayerBubble.plist", line, DEFAULT_LIGHT_TEXT_COLOR4B);
}

Size TextingPlayerBubble::getTextRoom(Size bubbleSize) const {
    // The label's offset from the corner is its margin, and the far side gets the same: a width of
    // 256 with a margin of 28 leaves 200.
    return bubbleSize - Size{label_->getPositionX(), label_->getPositionY()} * 2;
}

void TextingPlayerBubble::prepareForBubbleAnimation() {
    TextingTextBubble::prepareForBubbleAnimation();
    if (!source_) return;
    bubble().setOpacity(0);
    // Dividing by the scale makes the bubble look as large as the source: at a scale of 2, a box
    // 300 wide needs a content width of 150.
    bubble().setContentSize(source_->getBoundingBox().size / bubble().getScale());
}

void TextingPlayerBubble::startBubbleAnimation() {
    playTextSent();
    if (!source_) return land();

    // The text flows anew as the bubble narrows, and ends as it was set, so that no word slips to another line.
    const Size dimensions = label_->getDimensions();
    Action* reflow = UpdateWithLambda::create(kSettleDuration, [this, dimensions](float progress) {
        label_->setDimensions(progress < 1 ? getTextRoom(bubble().getContentSize()) : dimensions);
    });

    // The target is worked out while the bubble still hangs in the thread, as its world position
    // is the place to fly to.
    const Vec2 target = source_->convertToNodeSpace(bubble().getWorldPosition());
    changeNodeParent(bubble(), *source_);
    Action* flight =
        together(fadeIn(kSettleDuration), resizeToText(kSettleDuration), reflow, moveTo(kSettleDuration, target));
    bubble().runAction(sequence(easeQuadraticOut(flight), call([this] { land(); })));
}

void TextingPlayerBubble::land() {
    bubble().setPosition({});
    changeNodeParent(bubble(), *this);
    showTail(kSettleDuration);
    animateEmojiAppear();
    onBubbleAnimationFinished();
}

void TextingPlayerBubble::onExit() {
    // In flight, the bubble is a child of the reply button.
    if (bubble().getParent() != this) bubble().removeFromParent();
    TextingTextBubble::onExit();
}
