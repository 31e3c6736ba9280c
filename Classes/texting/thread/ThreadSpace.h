#pragma once

#include <optional>

#include "engine/Forward.h"

class BubbleStack;
class QELLayer;
class ScrollableLayer;

/// The space in which a thread's bubbles scroll, as every thread screen builds it from its layout: the layout's
/// "bubbleSpace" and its holder move into a vertical scroll layer, clipped below the header, inside "textingSpace".
/// The screen hands the layer its touches; the bubbles are stacked by a BubbleStack on "bubbleSpace".
struct ThreadSpace {
    /// The screen's layout must hold "textingSpace" and "bubbleSpace".
    static ThreadSpace build(QELLayer& screen);
    /// Puts the season's picture, if one runs, in the middle of the holder.
    static void addSeasonalBackground(engine::Node& holder);

    /// The area below the header, for when the header may have changed. The thread keeps its place.
    void refreshScrollableArea(const QELLayer& screen) const;
    /// Bubbles go out of sight this far above the screen's foot, so that they never pass behind what stands there.
    void setFloor(const QELLayer& screen, float height);
    /// Bubbles go out of sight at this height in the screen, where it is below the header, so that none stands under a
    /// card that lies over the thread; the thread keeps its newest bubble in place and scrolls the others below it.
    void setCeiling(const QELLayer& screen, float height);
    void removeCeiling(const QELLayer& screen);
    bool hasCeiling() const { return ceiling_.has_value(); }
    /// While the thread rests at its newest bubble under a ceiling, a bubble whose text or button the ceiling would
    /// cut, so that its first lines seem to lie under the card, goes out of sight whole until the thread is scrolled.
    /// For every frame while a ceiling stands.
    void showWholeBubblesBelowCeiling(const QELLayer& screen, const BubbleStack& bubbles);

    engine::ClippingRectangleNode* clip = nullptr;
    ScrollableLayer* scrollLayer = nullptr;

private:
    void clipBelowHeader(const QELLayer& screen) const;
    /// The top of the area in which the bubbles show, in the screen's space.
    float top() const;

    float floor_ = 0;
    std::optional<float> ceiling_;
    /// Where the bubbles go out of sight below the ceiling, at the foot of one that it would cut.
    std::optional<float> wholeTop_;
};
