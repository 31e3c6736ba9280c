#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Base/touch/TouchableLayer.h"

/// Posted when a scrollable layer has coasted to rest, and when one is told where to scroll.
inline constexpr std::string_view kNotificationScrollStopped = "ce91289d-8375-4cbe-9da6-0bdb57baad8a";

/// A set of bits: the "scrollMask" of layouts and place files.
enum class ScrollDirection { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };

/// Content that follows the finger, coasts after it and stays within bounds. The layer itself is what moves: size it to
/// its content, and say with `setScrollableArea` how much of it shows. It does not clip.
///
/// Taps reach the buttons of its selectable menus, but a drag never does. A child with a vertex z moves by that much
/// of the layer's offset in addition, which gives parallax.
class ScrollableLayer : public TouchableLayer {
public:
    using Completion = std::function<void()>;

    static ScrollableLayer* create(ScrollDirection direction);
    bool init(ScrollDirection direction);

    /// These menus get their touches through this layer from now on, even after they are taken off the list.
    void setSelectableMenus(const std::vector<engine::Menu*>& menus);
    void addSelectableMenu(engine::Menu* menu);
    void removeSelectableMenu(engine::Menu* menu);

    /// Forgets the margins, and brings the content within the new bounds at once.
    void setScrollableArea(engine::Size area);
    /// The size of the window until it is set.
    engine::Size getScrollableArea() const;

    // The layer's position when it shows each edge of its content.
    float getLeftmostPositionX() const { return leftmostPositionX; }
    float getBottomPositionY() const { return bottomPositionY; }
    virtual float getRightmostPositionX() const;
    virtual float getTopPositionY() const;

    /// With `center`, the position is a point of the content to show in the middle of the window. With `clamp`, the
    /// result stays within the bounds; content that is smaller than the area sticks to its top and right.
    engine::Vec2 adjustPositionForLayer(engine::Vec2 position, bool center, bool clamp) const;

    /// Ends any drag. Without a duration it jumps, and calls `completion` before it returns.
    void scrollToPosition(float x, float y, float duration, bool center = false, bool clamp = true,
                          Completion completion = {});
    void scrollToTop(float duration, Completion completion = {});
    void scrollToBottom(float duration, Completion completion = {});
    /// Brings the content back within its bounds after they have changed.
    void refreshPosition(float duration = 0);

    /// How far the player can move the content up and down between its bounds; 0 for a layer that does not scroll so.
    float getVerticalTravel() const;

    bool isTouching() const { return touching_; }
    /// True until the latest touch has gone too far to be a tap.
    bool isTapCandidate() const { return tapCandidate_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    // Margins: the largest x and y that the layer may have. Set them after `setScrollableArea`.
    float leftmostPositionX = 0;
    float bottomPositionY = 0;

protected:
    void visitChild(engine::Node& child, engine::Renderer& renderer, const engine::Mat4& transform) override;

    engine::Size scrollableArea_;

private:
    bool scrolls(ScrollDirection direction) const;
    void dragUpdate(float dt);
    void stopDragging();

    std::vector<engine::AutoManagedPtr<engine::Menu>> selectableMenus_;
    engine::AutoManagedPtr<engine::Menu> touchedMenu_;
    engine::Vec2 velocity_;
    engine::Vec2 targetPosition_;
    bool touching_ = false;
    bool tapCandidate_ = true;
};
