/*
 * Walks the list of lengths to turn distances into entries and entries into distances.
 */
#include "Base/flow/FlowTrack.h"

#include <algorithm>
#include <numeric>

float FlowTrack::startOf(int index) const {
    return std::accumulate(lengths.begin(), lengths.begin() + std::clamp(index, 0, count()), 0.f);
}

// In three entries of 40, a distance of 80 gives entry 1 at fraction 1, where indexAfter() gives
// entry 2.
FlowTrack::Spot FlowTrack::spotAt(float distance) const {
    int index = 0;
    while (index + 1 < count() && distance > lengths[index]) distance -= lengths[index++];
    return {index, lengthOf(index) > 0 ? distance / lengths[index] : 0};
}

int FlowTrack::indexAfter(float distance) const {
    int index = 0;
    while (index + 1 < count() && distance >= lengths[index]) distance -= lengths[index++];
    return index;
}

FlowTrack::Spot FlowTrack::split(float index) const {
    // The outer max yields 0 for an empty track, where count() - 1 is -1.
    const float held = std::max(0.f, std::min(index, static_cast<float>(count() - 1)));
    const int whole = static_cast<int>(held);
    return {whole, held - static_cast<float>(whole)};
}
