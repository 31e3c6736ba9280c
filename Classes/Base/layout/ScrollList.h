#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"

class ScrollableLayer;

/// Makes a node of a layout scroll inside another, which clips it.
///
///     list_ = &ScrollList::install(node("scrollableArea"), node("scrollableContent"));
///
/// The list takes the touches that begin in the view, so its screen forwards none. A press reaches the button under it,
/// in whatever cell and whenever that was added, until it turns into a drag; a button that is scrolled out of sight
/// cannot be pressed. The content keeps its position: it hangs from the view's top edge, or starts at its left edge.
class ScrollList : public engine::Layer {
public:
    enum class Axis { Vertical, Horizontal };

    /// The length is at first the content's own.
    static ScrollList& install(engine::Node& view, engine::Node& content, Axis axis = Axis::Vertical);
    bool init(engine::Size size, engine::Node& content, Axis axis);

    /// How far the content reaches along the axis. Set it again when cells come or go.
    void setLength(float length);
    /// For scrolling from code.
    ScrollableLayer& getScrollLayer() const { return *scrollLayer_; }

    /// Called for a tap in the view that no button took.
    std::function<void(const engine::Touch&)> onTap;
    /// Called as a touch that began in the view ends after it moved too far for a tap, on a button or not.
    std::function<void(const engine::Touch&)> onDragEnded;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    ScrollableLayer* scrollLayer_ = nullptr;
    Axis axis_ = Axis::Vertical;
    bool pressedButton_ = false;
};
