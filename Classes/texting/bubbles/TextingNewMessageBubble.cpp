/*
 * Keeps the separator up for a second, then changes the opacity of its parts and folds it flat.
 * The wait may run out or be cut short, and both ways lead into the same closing steps. The wait
 * carries a tag, by which skipDelay can tell whether it is still pending.
 */
#include "texting/bubbles/TextingNewMessageBubble.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kDelayTag = 1;
constexpr float kShownFor = 1;
constexpr float kFadeDuration = 0.3f;
constexpr int kFadedOpacity = 127;
constexpr float kCollapseDuration = 0.25f;

}  // namespace

TextingNewMessageBubble* TextingNewMessageBubble::create() {
    return createObjectFunction<TextingNewMessageBubble>();
}

bool TextingNewMessageBubble::init() {
    return initBubble("TextingNewMessageBubble.plist");
}

void TextingNewMessageBubble::animateDisappear(std::function<void(float)> onCollapse, Callback finished) {
    onCollapse_ = std::move(onCollapse);
    onAnimationFinished_ = std::move(finished);
    rootNode().runAction(sequence(delay(kShownFor), call([this] { animateDisappearWithoutDelay(); })), kDelayTag);
}

void TextingNewMessageBubble::skipDelay() {
    // No tagged action means that the wait has not begun or is already over. Returning here keeps
    // the folding from running twice.
    if (!rootNode().getActionByTag(kDelayTag)) return;
    rootNode().stopActionByTag(kDelayTag);
    animateDisappearWithoutDelay();
}

void TextingNewMessageBubble::animateDisappearWithoutDelay() {
    node("backgroundNode").runAction(fadeIn(kFadeDuration));
    node("description").runAction(fadeTo(kFadeDuration, kFadedOpacity));

    const auto makeRoom = [this] {
        if (onCollapse_) onCollapse_(kCollapseDuration);
    };
    // Removal comes last, since it may free the bubble along with the callback that it holds.
    const auto finish = [this] {
        onBubbleAnimationFinished();
        removeFromParent();
    };
    // The thread hears of the folding after the 0.3 s fade, as the height starts to shrink, so
    // both move together.
    rootNode().runAction(sequence(delay(kFadeDuration), call(makeRoom),
                                  easeQuadraticInOut(scaleTo(kCollapseDuration, rootNode().getScaleX(), 0)),
                                  call(finish)));
}
