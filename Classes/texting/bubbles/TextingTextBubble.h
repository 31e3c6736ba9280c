#pragma once

#include "texting/bubbles/EmojiBubble.h"
#include "texting/bubbles/TextingBubble.h"

class StoryInstructionProfileDialogueLineTexting;

/// A message in words: a bubble cut to the size of its text, with a tail that slides in and out.
class TextingTextBubble : public TextingBubble, public EmojiBubble {
public:
    using Line = StoryInstructionProfileDialogueLineTexting;

    TextingTextBubble();
    ~TextingTextBubble() override;

    std::string getBubbleDescription() const override;
    void hideTail(float duration) override;
    void showTail(float duration) override;

    EmojiChoice& getEmojiChoice() const override;
    int getInstructionId() const override;
    engine::Node& getEmojiParent() const override { return bubble(); }

protected:
    /// In design points, as is everything inside "bubble".
    static constexpr engine::Size kSmallestSize{124, 80};
    /// How long a bubble takes to reach its size and place, and its text and tail to appear.
    static constexpr float kSettleDuration = 0.25f;

    bool initText(std::string_view layoutFile, Line& line, engine::Color4B textColor);
    void prepareForBubbleAnimation() override;
    engine::Node& bubble() const { return node("bubble"); }
    /// Takes "bubble" from its present size to that of the text.
    engine::Action* resizeToText(float duration) const;

    engine::Label* label_ = nullptr;
    engine::Size bubbleSize_;

private:
    /// Where the tail is when it sticks out by `reach`.
    engine::Vec2 getTailPosition(float reach) const;

    engine::AutoManagedPtr<Line> line_;
};
