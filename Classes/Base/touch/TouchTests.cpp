/*
 * Judges a touch by the straight line from where it began to where it is now, not by the path
 * between, so a finger that wanders off and returns counts as a click again.
 */
#include "Base/touch/TouchTests.h"

#include <cmath>

#include "Base/layout/QELDeviceInfo.h"
#include "engine/input/Touch.h"

using namespace engine;

namespace {

constexpr float kTapRadius = 50;

Vec2 travelOf(const Touch& touch) {
    return touch.getLocation() - touch.getStartLocation();
}

}  // namespace

bool calculateIfTouchIsClick(const Touch& touch) {
    // At a device scale of 1.5 the limit is 75, and a travel of exactly 75 is still a click.
    return travelOf(touch).length() <= std::trunc(kTapRadius * QELDeviceInfo::getDeviceScale());
}

bool calculateIfTouchMoved(const Touch& touch) {
    return !calculateIfTouchIsClick(touch);
}

bool calculateIfTouchMovedHorizontaly(const Touch& touch) {
    const Vec2 travel = travelOf(touch);
    return std::abs(travel.x) > std::abs(travel.y);
}
