#pragma once

#include <deque>

#include "engine/Forward.h"

class TextingBubble;

/// The geometry of a thread: bubbles stacked from the oldest down to the newest, with their margins and tails.
///
/// The bubbles hang below the origin of the holder, which is raised by their total height. So the newest always rests
/// on the bottom edge of the holder's parent, and only the holder moves when one is added.
class BubbleStack {
public:
    /// `scrollLayer` is kept as high as the stack reaches. The holder's parent is a child of it.
    BubbleStack(engine::Node& holder, engine::Node& scrollLayer) : holder_(holder), scrollLayer_(scrollLayer) {}

    bool empty() const { return slots_.empty(); }
    int size() const { return static_cast<int>(slots_.size()); }
    /// The oldest is at 0.
    TextingBubble& operator[](int index) const { return *slots_[index].bubble; }
    /// -1 for a bubble that is not in the stack.
    int indexOf(const TextingBubble& bubble) const;

    /// Adds the newest bubble and gives it `height`. The one before hands over its tail within `tailDuration`. With
    /// `before`, a bubble of the stack that stays last, the new one goes just above that one.
    void append(TextingBubble& bubble, float height, float moveDuration, float tailDuration,
                const TextingBubble* before = nullptr);
    /// Adds an older bubble than all others. Call `arrange` after the last of them.
    void prepend(TextingBubble& bubble);
    /// Gives a bubble the room of its whole content.
    void expand(TextingBubble& bubble, float duration);
    /// Closes the gap of a bubble, which stays on screen for its own exit.
    void release(TextingBubble& bubble, float duration);
    /// Takes a bubble off the screen at once. If it was the newest, the one before gets its tail back.
    void remove(TextingBubble& bubble, float duration);
    void clear();

    /// Moves every bubble that is not where it belongs, and the holder with them.
    void arrange(float duration = 0);
    /// For when the holder's parent has moved.
    void adjustTextingLayerHeight();

private:
    struct Slot {
        TextingBubble* bubble;
        float height;
        /// Where it is, or is going to. A new bubble has no place yet.
        float y = 0;
    };

    /// The gap above that bubble, which is wider where the speaker changes.
    float getMarginY(int index) const;
    void addToBubbleNode(TextingBubble& bubble);

    engine::Node& holder_;
    engine::Node& scrollLayer_;
    std::deque<Slot> slots_;
};
