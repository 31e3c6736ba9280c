#pragma once

#include <vector>

/// The columns of a grid from the left, or its rows from the top: their lengths, laid end to end.
struct FlowTrack {
    /// A distance along the track, as an entry and how far through it.
    struct Spot {
        int index = 0;
        float fraction = 0;
    };

    int count() const { return static_cast<int>(lengths.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    /// 0 outside the track.
    float lengthOf(int index) const { return contains(index) ? lengths[index] : 0; }
    /// The sum of the lengths before `index`.
    float startOf(int index) const;

    /// A border belongs to the entry before it, and whatever lies past the end to the last one.
    Spot spotAt(float distance) const;
    /// The same, with a border belonging to the entry after it.
    int indexAfter(float distance) const;
    /// Splits a fractional index, held within the track.
    Spot split(float index) const;
    float distanceTo(Spot spot) const { return startOf(spot.index) + spot.fraction * lengthOf(spot.index); }

    std::vector<float> lengths;
};
