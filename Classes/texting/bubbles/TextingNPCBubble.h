#pragma once

#include <array>

#include "texting/bubbles/TextingTextBubble.h"

/// A message of the NPC's. It enters as a thought with three dots, and grows into its text once that is typed; an empty
/// line fades away instead. The parameters choose between the classic look of this and a bouncier one.
class TextingNPCBubble : public TextingTextBubble {
public:
    /// Told how long the bubble takes to grow, just before it does.
    using SizeCallback = std::function<void(float duration)>;

    static TextingNPCBubble* create(Line& line, float typingSeconds, SizeCallback onSizeChanged);
    bool init(Line& line, float typingSeconds, SizeCallback onSizeChanged);

    BubblePosition getBubblePosition() const override { return BubblePosition::Left; }
    engine::Size getInitialSize() const override;
    void highlightAsNewMessage() override;
    void removeNewMessageHighlight() override;
    bool isFromNPC() const override { return true; }

private:
    static constexpr int kDotCount = 3;
    using Sprites = std::array<engine::Sprite*, kDotCount>;

    void prepareForBubbleAnimation() override;
    void createThinkingBubbles();
    void createTypingDots();

    void startBubbleAnimation() override;
    /// Returns how long it takes.
    float startEntrance();
    void startDotAnimation();
    void finishTypingAnimation();
    void growToText();
    void animateTextAppear();

    bool newAnimations_ = false;
    float typingSeconds_ = 0;
    SizeCallback onSizeChanged_;
    Sprites thinkingBubbles_{};
    Sprites typingDots_{};
};
