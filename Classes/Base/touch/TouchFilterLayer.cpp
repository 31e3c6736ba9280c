/*
 * Builds the layer with touch already on, in one-by-one mode, so that its `onTouchBegan` can claim
 * a touch.
 */
#include "Base/touch/TouchFilterLayer.h"

TouchFilterLayer* TouchFilterLayer::create() {
    return engine::createObjectFunction<TouchFilterLayer>();
}

bool TouchFilterLayer::init() {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setTag(kTag);
    return true;
}
