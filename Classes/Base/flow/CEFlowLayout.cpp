// The grid, its cells and the clipping.

#include "Base/flow/CEFlowLayout.h"

#include <algorithm>

#include "engine/render/Renderer.h"

using namespace engine;

CEFlowLayout* CEFlowLayout::create(Size size, CEFlowLayoutDataSource* dataSource, CEFlowLayoutDelegate* delegate) {
    return createObjectFunction<CEFlowLayout>(size, dataSource, delegate);
}

bool CEFlowLayout::init(Size size, CEFlowLayoutDataSource* dataSource, CEFlowLayoutDelegate* delegate) {
    setAnchorPoint(anchor::kBottomLeft);
    table_ = Node::create();
    addChild(table_);
    setContentSize(size);
    setDataSource(dataSource);
    setDelegate(delegate);
    setTouchEnabled(true);
    return true;
}

void CEFlowLayout::setDataSource(CEFlowLayoutDataSource* dataSource) {
    dataSource_ = dataSource;
    if (!dataSource_) return;

    updateDimensions();
    updateContent();
    if (shouldSnapHorizontally_) snapHorizontallyToColumn(calculateColumnForSnap());
    if (shouldSnapVertically_) snapVerticallyToRow(calculateRowForSnap());
}

void CEFlowLayout::setDimensions(int rows, int columns) {
    rows_.lengths.resize(std::clamp(rows, 0, kMaxCount));
    columns_.lengths.resize(std::clamp(columns, 0, kMaxCount));
    updateDimensions();
    updateContent();
}

void CEFlowLayout::setCellSize(Size size) {
    cellSize_ = size;
    updateDimensions();
    updateContent();
}

void CEFlowLayout::setColumnWidth(int column, float width) {
    if (columns_.contains(column)) columns_.lengths[column] = width;
}

void CEFlowLayout::setRowHeight(int row, float height) {
    if (rows_.contains(row)) rows_.lengths[row] = height;
}

void CEFlowLayout::updateDimensions() {
    const int columns = dataSource_ ? dataSource_->numberOfColumns(*this) : getTotalColumns();
    const int rows = dataSource_ ? dataSource_->numberOfRows(*this) : getTotalRows();
    if (columns < 0 || rows < 0) return;

    columns_.lengths.assign(std::min(columns, kMaxCount), cellSize_.width);
    rows_.lengths.assign(std::min(rows, kMaxCount), cellSize_.height);
    if (dataSource_) {
        for (int column = 0; column < getTotalColumns(); ++column) {
            setColumnWidth(column, dataSource_->widthForColumn(*this, column));
        }
        for (int row = 0; row < getTotalRows(); ++row) setRowHeight(row, dataSource_->heightForRow(*this, row));
    }
    totalSize_ = {columns_.startOf(getTotalColumns()), rows_.startOf(getTotalRows())};
}

Vec2 CEFlowLayout::positionForRowColumn(int row, int column) const {
    return {columns_.startOf(column), totalSize_.height - rows_.startOf(row + 1)};
}

CEFlowLayout::Index CEFlowLayout::indexInTableSpace(Vec2 point, Vec2* within) const {
    if (isGridEmpty() || !Rect({}, totalSize_).contains(point)) return {};

    const FlowTrack::Spot column = columns_.spotAt(point.x);
    const FlowTrack::Spot row = rows_.spotAt(totalSize_.height - point.y);
    if (within) *within = {column.fraction, 1 - row.fraction};
    return {row.index, column.index};
}

Node* CEFlowLayout::getNode(int row, int column) const {
    if (!rows_.contains(row) || !columns_.contains(column)) return nullptr;
    const auto found = cells_.find(keyOf({row, column}));
    return found == cells_.end() ? nullptr : found->second.get();
}

void CEFlowLayout::updateCell(int row, int column, Node* cell) {
    Node* old = getNode(row, column);
    if (old && !cell && dataSource_) cell = dataSource_->cellForRowColumn(*this, row, column);
    if (!old || !cell || cell == old) return;

    cell->setPosition(cell->getPosition() + positionForRowColumn(row, column));
    table_->removeChild(old);
    table_->addChild(cell);
    cells_[keyOf({row, column})] = cell;
}

void CEFlowLayout::updateContent() {
    if (!table_) return;
    if (isGridEmpty()) {
        table_->removeAllChildren();
        cells_.clear();
        return;
    }

    findCellsInView();
    updateBoundaryStates();

    const Index first = topLeftInView_;
    const Index last = bottomRightInView_;
    const Vec2 start = positionForRowColumn(last.row, first.column) + getAnchorOffset();
    Vec2 origin = start;
    for (int row = last.row; row >= first.row; --row) {
        for (int column = first.column; column <= last.column; ++column) {
            loadCell({row, column}, origin);
            origin.x += columns_.lengthOf(column);
        }
        origin = {start.x, origin.y + rows_.lengthOf(row)};
    }

    // By key and not by iterator: the delegate may change the grid when it hears of a cell.
    for (auto next = cells_.begin(); next != cells_.end() && !isGridEmpty();) {
        const int key = next->first;
        const int row = key % getTotalRows();
        const int column = key / getTotalRows();
        if (row < first.row || row > last.row || column < first.column || column > last.column) dropCell(key);
        next = cells_.upper_bound(key);
    }
}

void CEFlowLayout::reload(kCEFlowLayoutSide side, bool cancelTouch) {
    rebuild(side, false);
    if (cancelTouch && finger_.down) {
        forceTouchEnd();
        finger_.down = false;
    }
}

void CEFlowLayout::forceUpdateRememberPosition(kCEFlowLayoutSide side) {
    unscheduleScrolling();
    unschedulePaging();
    pageRemaining_ = {};
    rebuild(side, true);
}

void CEFlowLayout::setContentSize(Size size) {
    if (!table_) return;
    Layer::setContentSize(size);
    pageSize_ = size;
    updateContent();
}

bool CEFlowLayout::showsChildrenAt(Vec2 worldPoint) const {
    return getViewRect().contains(convertToNodeSpace(worldPoint));
}

void CEFlowLayout::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!isVisible()) return;
    renderer.clipToRect(getViewRect(), parentTransform * getNodeToParentTransform(),
                        [&] { Layer::visit(renderer, parentTransform); });
}

void CEFlowLayout::findCellsInView() {
    if (loadAll_ || (keepInvisibleNodes_ && !hideInvisibleNodes_)) {
        topLeftInView_ = {0, 0};
        bottomRightInView_ = {getTotalRows() - 1, getTotalColumns() - 1};
        return;
    }

    // Both tracks are measured from the grid's top left. A cell that only touches the view counts as in it.
    const Size view = getContentSize();
    const float left = -getTablePosition().x;
    const float bottom = totalSize_.height + getTablePosition().y;
    topLeftInView_ = {rows_.spotAt(bottom - view.height).index, columns_.spotAt(left).index};
    bottomRightInView_ = {rows_.spotAt(bottom).index, columns_.indexAfter(left + view.width)};
}

void CEFlowLayout::loadCell(Index index, Vec2 origin) {
    Node* cell = getNode(index.row, index.column);
    if (!cell) {
        cell = dataSource_ ? dataSource_->cellForRowColumn(*this, index.row, index.column) : nullptr;
        if (!cell) return;
        cell->setPosition(origin + cell->getPosition());
        table_->addChild(cell);
        cells_[keyOf(index)] = cell;
    }
    cell->setVisible(true);
}

void CEFlowLayout::dropCell(int key) {
    if (keepInvisibleNodes_) {
        if (hideInvisibleNodes_) cells_[key]->setVisible(false);
        return;
    }
    const AutoManagedPtr<Node> cell = cells_[key];
    if (auto* delegate = getUnlockedDelegate()) delegate->cellWillBeRemoved(*this, *cell);
    cell->removeFromParent();
    cells_.erase(key);
}

void CEFlowLayout::rebuild(kCEFlowLayoutSide side, bool cleanup) {
    const float position = sidePosition(side);
    table_->removeAllChildrenWithCleanup(cleanup);
    cells_.clear();
    updateDimensions();
    updateContent();
    sideMoveToPosition(side, position);
}
