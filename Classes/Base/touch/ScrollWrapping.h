#pragma once

#include "engine/Forward.h"

class ScrollableLayer;

/// Moves the content into a new scrollable layer and adds that to the holder. The layer is as high as `height`, or as
/// the content when that is 0. It neither clips nor looks where a touch begins: `ScrollList` does both.
ScrollableLayer* createScrollableLayer(engine::Node& holder, engine::Node& content, float height, bool vertical);
