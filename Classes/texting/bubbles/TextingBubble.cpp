/*
 * Gives the items of a thread their shared behaviour: loading the layout, skipping the drawing of
 * what is out of sight, and running the entrance. An entrance goes through preparing, an optional
 * delay, starting and reporting the end, and subclasses fill in the preparing and the starting.
 * The callback waits in a member until the end is reported.
 */
#include "texting/bubbles/TextingBubble.h"

#include <utility>

#include "Base/layout/QELWidget.h"
#include "engine/actions/Actions.h"
#include "engine/core/Mat4.h"
#include "engine/render/Renderer.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

void TextingBubble::playTextSent() {
    WwiseWrapper::get().playUISoundEffect("uisfx_textsend");
}

void TextingBubble::playTextReceived() {
    WwiseWrapper::get().playUISoundEffect("uisfx_textreceive");
}

bool TextingBubble::initBubble(std::string_view layoutFile, Size size) {
    if (!QELLayer::init(layoutFile, /*blackBackground=*/false, size) || !getQelManager()->isLoaded()) return false;
    if (size == Size{}) setContentSize(rootNode().getBoundingBox().size);
    attachLayout();
    setCascadeOpacityEnabled(true);
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void TextingBubble::visit(Renderer& renderer, const Mat4& parentTransform) {
    const float reach = scaled(kReachPastTheBox);
    // The box grows by the reach on all four sides: with a reach of 160, a width of 400 runs from
    // -160 to 560.
    const Rect box({-reach, -reach}, getContentSize() + Size(reach, reach) * 2);
    if (renderer.isRecording() && !renderer.wouldShow(box, parentTransform * getNodeToParentTransform())) return;
    QELLayer::visit(renderer, parentTransform);
}

void TextingBubble::animateBubble(float delaySeconds, Callback finished) {
    onAnimationFinished_ = std::move(finished);
    // Preparing comes before the delay, so that the bubble waits in its starting state and does
    // not show its finished look first.
    prepareForBubbleAnimation();
    if (delaySeconds <= 0) return startBubbleAnimation();
    runAction(sequence(delay(delaySeconds), call([this] { startBubbleAnimation(); })));
}

void TextingBubble::onBubbleAnimationFinished() {
    // The callback leaves the member before it runs, so that it runs once and may itself begin
    // another animation without losing the new callback.
    if (const Callback finished = std::exchange(onAnimationFinished_, nullptr)) finished();
}
