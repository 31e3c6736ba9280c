#pragma once

#include "texting/bubbles/TextingTextBubble.h"

/// A message of the player's. It enters by flying from the reply button to its place in the thread.
class TextingPlayerBubble : public TextingTextBubble {
public:
    static TextingPlayerBubble* create(Line& line);
    bool init(Line& line);

    /// Names the node that the message flies from. Without one it just appears.
    void setAnimationVariables(engine::Node& source) { source_ = &source; }

    BubblePosition getBubblePosition() const override { return BubblePosition::Right; }
    bool isFromNPC() const override { return false; }
    void onExit() override;

private:
    void prepareForBubbleAnimation() override;
    void startBubbleAnimation() override;
    void land();
    /// What is left for the text in a bubble of that size.
    engine::Size getTextRoom(engine::Size bubbleSize) const;

    engine::AutoManagedPtr<engine::Node> source_;
};
