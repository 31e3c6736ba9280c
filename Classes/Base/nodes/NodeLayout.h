#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

// Sizing, moving, stacking and scaling nodes at run time.

void setContentWidth(engine::Node& node, float width);
void setContentHeight(engine::Node& node, float height);
void updateContentWidthWithMultiplier(engine::Node& node, float multiplier);

/// Sets the anchor point and moves the node so that it stays where it is.
void changeAnchorPoint(engine::Node& node, engine::Vec2 anchorPoint);
void moveNodeByOffset(engine::Node& node, float dx, float dy);

/// Takes a horizontal band, from `top` down by `height` in the node's own space, out of a node whose content hangs from
/// its top: the node gets `height` shorter, what lies above the band or starts inside it moves down by `height`, what
/// lies below stays, and a child across the whole band (its bottom edge may be the band's) keeps its bottom edge and
/// loses the band in the same way. A popup anchored at its middle thus closes up around its middle.
void removeHorizontalBand(engine::Node& node, float top, float height);
/// The reverse: opens a band `height` tall at `at`. The node gets `height` taller, what starts at `at` or above moves
/// up by `height`, what lies below stays, and a child across `at` keeps its bottom edge and grows in the same way.
void insertHorizontalBand(engine::Node& node, float at, float height);

/// Stacks the visible children upward, the first at the bottom unless reversed. The node takes the stack's height,
/// which is returned.
float verticallyAlignVisibleChildrenAndUpdateHeight(engine::Node& node, bool reverse, float spacing);
/// The same from left to right.
float horizontallyAlignVisibleChildrenAndUpdateWidth(engine::Node& node, bool reverse, float spacing);

/// Spreads the visible children evenly over the node's height.
void verticallyAlignVisibleChildrenAndKeepHeight(engine::Node& node, bool reverse);
void horizontallyAlignVisibleChildrenAndKeepWidth(engine::Node& node, bool reverse);

// A node without width or without height is left as it is.

void scaleNodeToMatchSize(engine::Node& node, engine::Size size);
void scaleNodeToFitInsideSize(engine::Node& node, engine::Size size);
void scaleNodeToCoverSize(engine::Node& node, engine::Size size);
