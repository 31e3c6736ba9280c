#pragma once

#include "texting/bubbles/TextingBubble.h"

/// The separator above the messages that came while the player was away. It shows for a moment and folds away.
class TextingNewMessageBubble : public TextingBubble {
public:
    static TextingNewMessageBubble* create();
    bool init();

    /// `onCollapse` is told how long the folding takes, as it begins. After `finished` the bubble removes itself.
    void animateDisappear(std::function<void(float duration)> onCollapse, Callback finished);
    /// Cuts the moment short.
    void skipDelay();

private:
    void animateDisappearWithoutDelay();

    std::function<void(float duration)> onCollapse_;
};
