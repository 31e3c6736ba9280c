#pragma once

#include "engine/Forward.h"

class CEFlowLayout;

/// Tells a flow layout how large its grid is, and makes each cell when it comes into view. Row 0 is at the top.
class CEFlowLayoutDataSource {
public:
    /// The cell's position is its offset within its place. Null leaves a hole, which is asked for again.
    virtual engine::Node* cellForRowColumn(CEFlowLayout& layout, int row, int column) = 0;
    virtual float heightForRow(CEFlowLayout& layout, int row) = 0;
    virtual float widthForColumn(CEFlowLayout& layout, int column) = 0;
    virtual int numberOfColumns(CEFlowLayout& layout) = 0;
    virtual int numberOfRows(CEFlowLayout& layout) = 0;

protected:
    ~CEFlowLayoutDataSource() = default;
};
