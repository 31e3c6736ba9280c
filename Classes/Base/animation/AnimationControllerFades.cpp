// Fades, and the black overlays that dim what lies behind a popup.

#include "Base/animation/AnimationController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

// Fades nodes and buttons, and lays black overlays over the window. The node and button fades stop
// whatever the node is doing and shorten the duration by the opacity already reached, so a fade
// reversed halfway takes half the time. The fades with a wait leave running actions alone and take
// their full duration. Overlays are plain sprites whose opacity goes through animateFadeTo.
float opaqueShare(const Node& node) {
    return static_cast<float>(node.getOpacity()) / Node::kOpaque;
}

/// Shows the node and returns what is left of its fade; null when nothing is.
Action* beginFadeIn(Node& node, float duration) {
    node.stopAllActions();
    if (duration <= 0) {
        node.setOpacity(Node::kOpaque);
    } else if (!node.isVisible()) {
        // A hidden node starts from transparent, while a visible one goes on from its present
        // opacity, so interrupting a fade-out causes no jump.
        node.setOpacity(0);
    }
    node.setVisible(true);
    // At three quarters of full opacity, a duration of 1 second leaves 0.25 seconds to fade.
    return node.getOpacity() == Node::kOpaque ? nullptr : fadeIn(duration * (1 - opaqueShare(node)));
}

}  // namespace

void AnimationController::animateNodeFade(bool in, Node& node, float duration) {
    in ? animateNodeFadeIn(node, duration) : animateNodeFadeOut(node, duration);
}

void AnimationController::animateNodeFadeIn(Node& node, float duration) {
    node.runAction(beginFadeIn(node, duration));
}

void AnimationController::animateNodeFadeOut(Node& node, float duration) {
    node.stopAllActions();
    // With no time given or nothing to see, the node goes straight to the end state, hidden and
    // transparent.
    if (duration > 0 && node.isVisible() && node.getOpacity() > 0) {
        node.runAction(getFadeOut(duration * opaqueShare(node)));
    } else {
        node.setVisible(false);
        node.setOpacity(0);
    }
}

void AnimationController::animateButtonFade(bool in, MenuItem& button, float duration) {
    in ? animateButtonFadeIn(button, duration) : animateButtonFadeOut(button, duration);
}

void AnimationController::animateButtonFadeIn(MenuItem& button, float duration) {
    Action* fade = beginFadeIn(button, duration);
    // A button that needs no fade is usable at once; otherwise it stays disabled until the
    // sequence ends.
    button.setEnabled(!fade);
    if (fade) button.runAction(sequence(fade, call([&button] { button.setEnabled(true); })));
}

void AnimationController::animateButtonFadeOut(MenuItem& button, float duration) {
    // The fade-out below also stops a fade-in still under way, whose last step would have enabled
    // the button again.
    button.setEnabled(false);
    animateNodeFadeOut(button, duration);
}

Action* AnimationController::getFadeIn(float duration, float wait) {
    return sequence(wait > 0 ? delay(wait) : nullptr, show(), fadeIn(duration));
}

Action* AnimationController::getFadeOut(float duration, float wait) {
    return sequence(wait > 0 ? delay(wait) : nullptr, fadeOut(duration), hide());
}

void AnimationController::animateFadeIn(Node& node, float duration, float wait) {
    node.setCascadeOpacityEnabled(true);
    // Opacity drops now, not after the wait, so a visible node doesn't show before its fade
    // starts.
    node.setOpacity(0);
    node.runAction(getFadeIn(duration, wait));
}

void AnimationController::animateFadeOut(Node& node, float duration, float wait) {
    node.runAction(getFadeOut(duration, wait));
}

void AnimationController::animateFadeTo(Node& node, float duration, int startOpacity, int endOpacity) {
    node.setVisible(true);
    // Without a duration the end opacity applies immediately. The node stays visible even if that
    // opacity is 0.
    node.setOpacity(duration > 0 ? startOpacity : endOpacity);
    if (duration > 0) node.runAction(fadeTo(duration, endOpacity));
}

void AnimationController::crossfadeNodes(Node& goingOut, Node& comingIn, float duration) {
    comingIn.setVisible(true);
    comingIn.setOpacity(0);
    comingIn.runAction(fadeIn(duration));
    goingOut.runAction(fadeOut(duration));
}

Action* AnimationController::getFlashAnimation(const Node&, const std::vector<FlashStep>& steps) {
    std::vector<Action*> fades;
    for (const FlashStep& step : steps) {
        // Step opacities are shares of full opacity, so 0.5 means half; the cast drops any
        // fraction.
        fades.push_back(fadeTo(static_cast<float>(step.duration), static_cast<int>(step.opacity * Node::kOpaque)));
    }
    return sequence(fades);
}

Sprite* AnimationController::createBlackOverlay(Node& parent, int zOrder) {
    const Size window = Director::get().getWinSize();
    Sprite* overlay = Sprite::create();
    overlay->setTextureRect({{}, window});
    overlay->setColor(colors::kBlack);
    // The window's center is converted because a child's position is in its parent's coordinates.
    overlay->setPosition(parent.convertToNodeSpace(window.center()));
    overlay->setGlobalZOrder(parent.getGlobalZOrder());
    parent.addChild(overlay, zOrder);
    return overlay;
}

void AnimationController::createAndFadeBlackOverlay(Node& parent, Sprite*& overlay, int startOpacity, int endOpacity,
                                                    int zOrder, float duration) {
    // The new overlay is written back to the caller's pointer, so later calls reuse it and ignore
    // the parent and z-order. The pointer must be null or point to a live sprite.
    if (!overlay) overlay = createBlackOverlay(parent, zOrder);
    animateFadeTo(*overlay, duration, startOpacity, endOpacity);
}
