#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"

class TextingBubble;

/// The geometry of a thread: bubbles stacked from the oldest down to the newest, with their margins and tails.
///
/// The bubbles hang below the origin of the holder, which is raised by their total height. So the newest always rests
/// on the bottom edge of the holder's parent, and only the holder moves when one is added.
///
/// A frame, and a touch, go only through the bubbles near the screen, whatever the length of the thread: the stack
/// picks them from their places.
class BubbleStack {
public:
    /// `scrollLayer` is kept as high as the stack reaches. The holder's parent is a child of it. The holder holds the
    /// stack's bubbles alone.
    BubbleStack(engine::Node& holder, engine::Node& scrollLayer);
    BubbleStack(const BubbleStack&) = delete;
    BubbleStack& operator=(const BubbleStack&) = delete;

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
    void moveBubble(TextingBubble& bubble, float y, float duration);
    /// The bubbles that may show in that area of the holder, for the holder's frame and touches.
    bool pickInSight(const engine::Rect& area, std::vector<engine::Node*>& found);

    engine::Node& holder_;
    engine::Node& scrollLayer_;
    std::deque<Slot> slots_;
    /// Until `arrange` has given the older bubbles their places.
    bool arranged_ = true;
    /// On their way to their places, wherever they are now.
    std::vector<engine::AutoManagedPtr<TextingBubble>> moving_;
    /// Out of the stack, but on the holder until their exit ends.
    std::vector<engine::AutoManagedPtr<TextingBubble>> leaving_;
    /// Tells the holder's picker that the stack is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
