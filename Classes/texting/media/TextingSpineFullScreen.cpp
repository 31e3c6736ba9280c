/*
 * Zooms a borrowed ClippingNode to the width of the screen, holds it for the clip's duration and
 * zooms it back. init() notes where the node sits, so it must still be in its bubble then.
 * onEnter() takes it over and starts the clock; that clock or exitMenu() begins the collapse,
 * which ends by closing the popup. The node is returned in onExit(), so this also happens when the
 * screen goes without a collapse.
 */
#include "texting/media/TextingSpineFullScreen.h"

#include "Base/animation/AnimationController.h"
#include "Base/nodes/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"

using namespace engine;

namespace {

constexpr float kZoomDuration = 0.3f;
constexpr float kBackgroundFadeOut = 0.1f;
/// Pushes the rounded corners and the tail out of the picture.
constexpr float kOpenStencilScale = 1.2f;

}  // namespace

TextingSpineFullScreen* TextingSpineFullScreen::create(ClippingNode& clip, Size bubbleSize, float duration,
                                                       Callback onClosed) {
    return createObjectFunction<TextingSpineFullScreen>(clip, bubbleSize, duration, std::move(onClosed));
}

bool TextingSpineFullScreen::init(ClippingNode& clip, Size bubbleSize, float duration, Callback onClosed) {
    isPopup = true;
    clip_ = &clip;
    bubbleSize_ = bubbleSize;
    duration_ = duration;
    onClosed_ = std::move(onClosed);
    homeParent_ = clip.getParent();
    homePosition_ = clip.getPosition();
    worldScale_ = clip.getWorldScale().x;
    stencilScale_ = clip.getStencil()->getScale();
    return initScreen("TextingSpineFullScreen.plist");
}

void TextingSpineFullScreen::onEnter() {
    QELLayer::onEnter();
    AnimationController::animateFadeTo(node("bg"), kZoomDuration, 0, kOpaque);

    const Size screen = rootNode().getContentSize();
    changeNodeParentAndKeepPosition(*clip_, rootNode());
    // On a screen 750 wide, a clip at scale 1 from a bubble 300 wide grows to 2.5. Its height
    // follows.
    animateClip(screen.center(), clip_->getScale() * screen.width / bubbleSize_.width, scaled(kOpenStencilScale));
    // The zoom's 0.3 s count towards the duration, as the clip is already playing.
    runAction(sequence(delay(duration_), call([this] { animateCollapse(); })));
}

void TextingSpineFullScreen::animateClip(Vec2 position, float scale, float stencilScale) {
    clip_->stopAllActions();
    clip_->runAction(easeIn(together(scaleTo(kZoomDuration, scale), moveTo(kZoomDuration, position)), 2));
    clip_->getStencil()->stopAllActions();
    clip_->getStencil()->runAction(scaleTo(kZoomDuration, stencilScale));
}

void TextingSpineFullScreen::exitMenu() {
    // Later calls do nothing. The first one may interrupt a collapse begun by the clock: its
    // pending close is cancelled, and the collapse starts again from where the clip is.
    if (std::exchange(exiting_, true)) return;
    stopAllActions();
    animateCollapse();
}

void TextingSpineFullScreen::animateCollapse() {
    Node& background = node("bg");
    background.stopAllActions();
    AnimationController::animateFadeOut(background, kBackgroundFadeOut, kZoomDuration - kBackgroundFadeOut);

    // Converted now rather than in init(), since the bubble may have moved meanwhile. The scale
    // allows for the root's own: a world scale of 0.5 under a root at 0.25 needs 2.
    animateClip(homeParent_->convertToOtherNodeSpace(rootNode(), homePosition_),
                worldScale_ / rootNode().getWorldScale().x, stencilScale_);
    runAction(sequence(delay(kZoomDuration), call([this] { exitMenuWithCallback({}); })));
}

void TextingSpineFullScreen::giveClipBack() {
    // The screen may go in mid-zoom, so the running actions are stopped and the end values set
    // outright.
    clip_->stopAllActions();
    clip_->setPosition(homePosition_);
    clip_->setScale(1);
    clip_->getStencil()->stopAllActions();
    clip_->getStencil()->setScale(stencilScale_);
    changeNodeParent(*clip_, *homeParent_);
    if (const Callback onClosed = std::exchange(onClosed_, nullptr)) onClosed();
}

void TextingSpineFullScreen::onExit() {
    // Comes before the notification, whose listeners expect the clip in its bubble.
    giveClipBack();
    QELLayer::onExit();
    postNotification(kNotificationTextingVideoFinished);
}
