/*
 * Plays an incoming message as a chain of timed steps: an entrance, dots that move while the NPC
 * types, then growth into the text, or a fade if there is none. Preparing sets the starting sizes
 * and creates the sprites that the later steps animate, so it must run first. One flag, read at
 * creation, picks the look for the whole chain. In the bouncy look a separate "dotsBubble" carries
 * the dots while "bubble" waits at scale zero; in the classic look "bubble" carries them itself.
 */
#include "texting/bubbles/TextingNPCBubble.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/layout/TextColors.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Size kTypingSize{164, 100};
constexpr Color3B kHighlightColor{197, 234, 245};

// Two full pulses of the classic dots: four half cycles of 7/30 s make 14/15 s.
constexpr float kShortestTyping = 14.f / 15;
// Long enough for the last dot to land once: it waits 1/3 s, then goes up and down in 1/6 s each,
// which makes 2/3 s.
constexpr float kShortestNewTyping = 2.f / 3;
constexpr float kClassicEntrance = 0.4f;
constexpr float kClassicStartScale = 0.6f;
/// Each half of the new look's bounce.
constexpr float kBounce = 0.1f;
constexpr float kFadeAway = 0.15f;
/// After the message is whole, before the story goes on.
constexpr float kRest = 0.2f;

constexpr std::array kThoughtOffsets{-24.f, -21.f, -15.f};
constexpr std::array kDotPlaces{0.38f, 0.5f, 0.62f};
constexpr float kDotHeight = 0.46f;

Action* bounce() {
    return sequence(scaleTo(kBounce, QELLayer::scaled(1.1f)), scaleTo(kBounce, QELLayer::scaled(1)));
}

/// The dots hop one after another.
Action* hop(int dot) {
    constexpr float kStep = 1.f / 6;
    constexpr float kPause = 0.5f;
    const Vec2 up = QELLayer::scaled(Vec2{0, 8});
    const float turn = static_cast<float>(dot) * kStep;
    // The closing pause shrinks by what the dot waited at the start, so all dots share a cycle of
    // 5/6 s and stay in step when repeated. Dot 2 waits 1/3 s, hops for 1/3 s and rests for 1/6 s.
    return sequence(delay(turn), moveBy(kStep, up), moveBy(kStep, -up), delay(kPause - turn));
}

/// Each dot starts a quarter dimmer than the one before, so that a wave runs through them.
Action* pulse(int dot) {
    constexpr float kHalfCycle = 7.f / 30;
    constexpr int kDim = 127;
    constexpr int kMiddle = 191;
    // Each branch ends at the opacity that it starts from, and lasts two half cycles, so the loop
    // repeats without a jump or a drift between dots. Dot 1, for example, starts at 191, brightens
    // to full, dims to 127 and comes back to 191.
    if (dot == 0) return sequence(fadeTo(kHalfCycle, kDim), fadeIn(kHalfCycle));
    if (dot == 1) return sequence(fadeIn(kHalfCycle / 2), fadeTo(kHalfCycle, kDim), fadeTo(kHalfCycle / 2, kMiddle));
    return sequence(fadeIn(kHalfCycle), fadeTo(kHalfCycle, kDim));
}

Action* vanish(float duration) {
    return sequence(easeQuadraticIn(fadeOut(duration)), removeSelf());
}

}  // namespace

TextingNPCBubble* TextingNPCBubble::create(Line& line, float typingSeconds, SizeCallback onSizeChanged) {
    return createObjectFunction<TextingNPCBubble>(line, typingSeconds, std::move(onSizeChanged));
}

bool TextingNPCBubble::init(Line& line, float typingSeconds, SizeCallback onSizeChanged) {
    newAnimations_ = AnimationController::areNewBubbleAnimationsEnabled();
    // A short typing time is raised to the minimum of the chosen look: 0.1 s becomes 14/15 s in
    // the classic one. A longer time is kept.
    typingSeconds_ = std::max(typingSeconds, newAnimations_ ? kShortestNewTyping : kShortestTyping);
    onSizeChanged_ = std::move(onSizeChanged);
    return initText("TextingNPCBubble.plist", line, DEFAULT_DARK_TEXT_COLOR4B);
}

Size TextingNPCBubble::getInitialSize() const {
    return scaled(kTypingSize);
}

void TextingNPCBubble::highlightAsNewMessage() {
    for (const auto* name : {"bubble", "tail"}) node(name).setColor(kHighlightColor);
}

void TextingNPCBubble::removeNewMessageHighlight() {
    for (const auto* name : {"bubble", "tail"}) node(name).runAction(tintTo(kSettleDuration, kReceivedColor));
}

void TextingNPCBubble::prepareForBubbleAnimation() {
    TextingTextBubble::prepareForBubbleAnimation();
    // The sizes are set before the dots are created, because createTypingDots places them by
    // shares of the holder's size.
    bubble().setContentSize(kTypingSize);
    label_->setOpacity(0);
    if (newAnimations_) {
        Node& dotsBubble = node("dotsBubble");
        dotsBubble.setContentSize(kTypingSize);
        dotsBubble.setVisible(true);
        dotsBubble.setScale(0);
        bubble().setScale(0);
    } else {
        // The larger ratio wins, so that the start is no smaller than the smallest bubble in
        // either direction: 124/164 is about 0.76 and 80/100 is 0.8, so 0.8 is taken. Times 0.6,
        // the bubble starts at 0.48 of its scale.
        const float fit = std::max(kSmallestSize.width / kTypingSize.width, kSmallestSize.height / kTypingSize.height);
        bubble().setScale(fit * kClassicStartScale * bubble().getScale());
        rootNode().setOpacity(0);
    }
    createThinkingBubbles();
    createTypingDots();
}

void TextingNPCBubble::createThinkingBubbles() {
    for (int i = 0; i < kDotCount; ++i) {
        Sprite* thought = thinkingBubbles_[i] = Sprite::create();
        thought->setTexture("texting_bubble_think_" + std::to_string(i + 1) + ".webp");
        thought->setAnchorPoint(anchor::kBottomLeft);
        thought->setColor(kReceivedColor);
        thought->setScale(newAnimations_ ? 0 : scaled(1));
        // The classic thoughts start down and to the left of their place, and the entrance slides
        // them to zero. The bouncy ones stay in place and grow from nothing.
        if (!newAnimations_) thought->setPosition(scaled(Vec2{kThoughtOffsets[i], kThoughtOffsets[i]}));
        rootNode().addChild(thought, -1);
    }
}

void TextingNPCBubble::createTypingDots() {
    Node& holder = newAnimations_ ? node("dotsBubble") : bubble();
    for (int i = 0; i < kDotCount; ++i) {
        Sprite* dot = typingDots_[i] = Sprite::create();
        dot->setTexture("texting_dot.webp");
        dot->setName("typingDot");
        // In a holder of 164 by 100, the dots sit at about 62, 82 and 102 across, and 46 up.
        dot->setPosition(holder.getContentSize().at({kDotPlaces[i], kDotHeight}));
        dot->setColor(DEFAULT_DARK_TEXT_COLOR3B);
        // Gives the starting opacities that pulse relies on: full, three quarters and half.
        if (!newAnimations_) dot->setOpacity(kOpaque * (4 - i) / 4);
        holder.addChild(dot);
    }
}

void TextingNPCBubble::startBubbleAnimation() {
    playTextReceived();
    const float entrance = startEntrance();
    // The typing time counts from the end of the entrance, not from its start, so the dots get all
    // of it.
    bubble().runAction(sequence(delay(entrance), call([this] { startDotAnimation(); }), delay(typingSeconds_),
                                call([this] { finishTypingAnimation(); })));
}

float TextingNPCBubble::startEntrance() {
    if (newAnimations_) {
        node("dotsBubble").runAction(bounce());
        for (Sprite* thought : thinkingBubbles_) thought->runAction(easeQuadraticOut(scaleTo(2 * kBounce, scaled(1))));
        // The thoughts grow for as long as both halves of the bounce take together, 0.2 s, so the
        // dots start once everything is in place.
        return 2 * kBounce;
    }
    rootNode().runAction(easeQuadraticOut(fadeIn(kClassicEntrance)));
    bubble().runAction(easeQuadraticOut(scaleTo(kClassicEntrance, scaled(1))));
    for (Sprite* thought : thinkingBubbles_) thought->runAction(easeQuadraticOut(moveTo(kClassicEntrance, {})));
    return kClassicEntrance;
}

void TextingNPCBubble::startDotAnimation() {
    for (int i = 0; i < kDotCount; ++i) typingDots_[i]->runAction(repeatForever(newAnimations_ ? hop(i) : pulse(i)));
}

void TextingNPCBubble::finishTypingAnimation() {
    if (newAnimations_) node("dotsBubble").runAction(scaleTo(kBounce, 0));
    // The endless hop or pulse has to stop before the dots fade, or the pulse would go on setting
    // the opacity against the fade.
    for (Sprite* dot : typingDots_) dot->stopAllActions();

    // An empty line fades as a whole. It never grows, so the size callback is not called and no
    // tail appears, but the end is still reported so that the story can go on.
    if (label_->getString().empty()) {
        rootNode().runAction(sequence(easeQuadraticInOut(fadeOut(kFadeAway)), delay(kRest),
                                      call([this] { onBubbleAnimationFinished(); })));
        return;
    }
    for (Sprite* dot : typingDots_) dot->runAction(vanish(kSettleDuration));
    for (Sprite* thought : thinkingBubbles_) thought->runAction(vanish(newAnimations_ ? kBounce : kSettleDuration));
    growToText();
}

void TextingNPCBubble::growToText() {
    // The callback comes before the growth starts, so that the thread can make room over the same
    // 0.25 s.
    if (onSizeChanged_) onSizeChanged_(kSettleDuration);
    // In the bouncy look the bubble takes its final size at once, unseen at scale zero, and then
    // bounces in while the text fades in. In the classic look it grows for 0.25 s and the text
    // follows.
    bubble().runAction(sequence(easeQuadraticInOut(resizeToText(newAnimations_ ? 0 : kSettleDuration)),
                                call([this] { animateTextAppear(); }), newAnimations_ ? bounce() : nullptr));
}

void TextingNPCBubble::animateTextAppear() {
    // The reaction waits for the text to be readable, and the end is reported after a further
    // rest: 0.25 s and 0.2 s make 0.45 s from here. The tail slides out alongside the text.
    label_->runAction(sequence(easeQuadraticIn(fadeIn(kSettleDuration)), call([this] { animateEmojiAppear(); }),
                               delay(kRest), call([this] { onBubbleAnimationFinished(); })));
    showTail(kSettleDuration);
}
