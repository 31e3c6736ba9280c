#pragma once

#include "engine/Forward.h"

/// Stacks rows from the bottom of a holder upwards, each centred across it, so that the first row added ends lowest.
/// Lists that read top-down add their rows from last to first.
class RowStack {
public:
    /// `start` is the room below the first row; `gap` lies between rows and above the last.
    RowStack(engine::Node& holder, float start, float gap);

    /// Places the row by the middle of its bottom edge and adds it to the holder.
    void add(engine::Node& row);
    /// How high the rows reach, with the gap above the last.
    float height() const { return y_; }

private:
    engine::Node* holder_;
    float y_;
    float gap_;
};
