#pragma once

#include <string>

#include "Base/layout/QELLayer.h"

/// Where a bubble sits across the thread.
enum class BubblePosition { Left = 0, Center = 1, Right = 2 };

/// Anything that takes a place in a text thread: a message, or a separator between messages.
/// The thread handles the touches; only a bubble's buttons take their own.
class TextingBubble : public QELLayer {
public:
    /// In design points: how far a bubble's avatar, tail and reactions may reach past its box.
    static constexpr float kReachPastTheBox = 160;

    static void playTextSent();
    static void playTextReceived();

    /// Plays the bubble's entrance after `delaySeconds`, and calls back at its end. A second call replaces the
    /// callback.
    void animateBubble(float delaySeconds, Callback finished);

    /// What the chat list shows of it.
    virtual std::string getBubbleDescription() const { return {}; }
    virtual BubblePosition getBubblePosition() const { return BubblePosition::Center; }
    /// The room that it needs when its entrance begins.
    virtual engine::Size getInitialSize() const { return getContentSize(); }

    // Of several messages in a row from one side, only the last has a tail.
    virtual void hideTail(float /*duration*/) {}
    virtual void showTail(float /*duration*/) {}

    // The mark of a message that came while the player was away
    virtual void highlightAsNewMessage() {}
    virtual void removeNewMessageHighlight() {}

    /// Skips the bubble while it is far out of sight: a long thread holds thousands, of which a screenful shows.
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;

protected:
    /// Of the NPC's bubbles.
    static constexpr engine::Color3B kReceivedColor{229, 235, 241};

    /// Loads the layout, and makes the layer fit to be placed in a thread. A zero size stands for that of its root.
    bool initBubble(std::string_view layoutFile, engine::Size size = {});

    virtual void prepareForBubbleAnimation() {}
    /// An override ends by calling `onBubbleAnimationFinished`.
    virtual void startBubbleAnimation() { onBubbleAnimationFinished(); }
    void onBubbleAnimationFinished();

    Callback onAnimationFinished_;
};
