#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "Base/flow/CEFlowLayoutDataSource.h"
#include "Base/flow/CEFlowLayoutDelegate.h"
#include "Base/flow/FlowTrack.h"
#include "Base/touch/TouchableLayer.h"

enum kCEFlowLayoutSwipeAction { kCEFlowLayoutSwipeActionScroll = 1, kCEFlowLayoutSwipeActionPage };

/// A clipped grid that makes only the cells in view. The grid, called the table, follows the finger, coasts, springs
/// back within its bounds and can snap to whole rows or columns; or it turns page by page.
///
/// Row 0 is at the top and column 0 at the left. Table space has its origin at the grid's bottom left, and a new layout
/// shows that corner. The data source and the delegate are optional, and not owned.
class CEFlowLayout : public TouchableLayer {
public:
    struct Index {
        int row = -1;
        int column = -1;

        bool operator==(const Index&) const = default;
    };

    static constexpr int kMaxCount = 10000;

    static CEFlowLayout* create(engine::Size size, CEFlowLayoutDataSource* dataSource, CEFlowLayoutDelegate* delegate);
    bool init(engine::Size size, CEFlowLayoutDataSource* dataSource, CEFlowLayoutDelegate* delegate);

    void setDataSource(CEFlowLayoutDataSource* dataSource);
    void setDelegate(CEFlowLayoutDelegate* delegate) { delegate_ = delegate; }

    // The grid. A data source overrules the counts and the cell size that are set here.

    void setDimensions(int rows, int columns);
    void setTotalRows(int rows) { setDimensions(rows, getTotalColumns()); }
    void setTotalColumns(int columns) { setDimensions(getTotalRows(), columns); }
    int getTotalRows() const { return rows_.count(); }
    int getTotalColumns() const { return columns_.count(); }
    void setCellSize(engine::Size size);
    engine::Size geCellSize() const { return cellSize_; }
    /// These two recompute nothing.
    void setColumnWidth(int column, float width);
    void setRowHeight(int row, float height);
    /// Measures the rows and columns anew.
    void updateDimensions();

    engine::Size getTotalSize() const { return totalSize_; }
    bool isContentsWidthSmall() const { return totalSize_.width < getContentSize().width; }
    bool isContentsHeightSmall() const { return totalSize_.height < getContentSize().height; }
    engine::Size getCellSizeForCell(int row, int column) const {
        return {columns_.lengthOf(column), rows_.lengthOf(row)};
    }
    /// The bottom left of a cell's place, in table space.
    engine::Vec2 positionForRowColumn(int row, int column) const;
    /// -1, -1 beside the grid. `within` receives the place in the cell, as fractions from its bottom left.
    Index indexInTableSpace(engine::Vec2 point, engine::Vec2* within = nullptr) const;

    // Cells

    /// Null unless the cell is loaded.
    engine::Node* getNode(int row, int column) const;
    engine::Node* getNodeByTag(int tag) const { return table_->getChildByTag(tag); }
    /// Replaces a loaded cell with `cell`, or with a new one from the data source.
    void updateCell(int row, int column, engine::Node* cell = nullptr);
    /// Loads the cells in view and lets go of the others.
    void updateContent();

    /// These build all cells anew. Up and Left keep what is at that side in place; Right and Down go to index 0.
    void reload(kCEFlowLayoutSide side, bool cancelTouch);
    /// Unlike `reload`, these also stop the table.
    void forceUpdateRememberPosition(kCEFlowLayoutSide side);
    void forceUpdate() { forceUpdateRememberPosition(kCEFlowLayoutSideNone); }

    void setKeepInvisibleNodes(bool keep) { keepInvisibleNodes_ = keep; }
    bool getKeepInvisibleNodes() const { return keepInvisibleNodes_; }
    void setHideInvisibleNodes(bool hide) { hideInvisibleNodes_ = hide; }
    bool getHideInvisibleNodes() const { return hideInvisibleNodes_; }
    void setLoadAll(bool all) { loadAll_ = all; }
    bool getLoadAll() const { return loadAll_; }

    // The cells in view. Mind the names: Right is the bottom row, Up the last column and Down the top row.
    int getCellIndexLeft() const { return topLeftInView_.column; }
    int getCellIndexRight() const { return bottomRightInView_.row; }
    int getCellIndexUp() const { return bottomRightInView_.column; }
    int getCellIndexDown() const { return topLeftInView_.row; }

    // Position, as the fractional index of the row or column at a side of the view

    void moveTopRowTo(float row);
    void moveBottomRowTo(float row);
    void moveLeftColumnTo(float column);
    void moveRightColumnTo(float column);
    void sideMoveToPosition(kCEFlowLayoutSide side, float position);
    float topRowPosition() const;
    float leftColumnPosition() const;
    /// 0 for any side but Up and Left.
    float sidePosition(kCEFlowLayoutSide side) const;

    /// Where the table's origin is in the view.
    engine::Vec2 getTablePosition() const { return table_->getPosition(); }
    /// The move that would bring the table back within its bounds.
    engine::Vec2 getTableOffset() const;
    engine::Vec2 getAnchorOffset() const;

    bool getBoundTouchedUp() const { return boundTouched_[kCEFlowLayoutSideUp]; }
    bool getBoundTouchedDown() const { return boundTouched_[kCEFlowLayoutSideDown]; }
    bool getBoundTouchedLeft() const { return boundTouched_[kCEFlowLayoutSideLeft]; }
    bool getBoundTouchedRight() const { return boundTouched_[kCEFlowLayoutSideRight]; }

    // Scrolling

    /// Moves at once, but no further past a bound than the border offset.
    void moveTableWithOffset(engine::Vec2 offset);
    void moveWithImpulse(engine::Vec2 impulse);
    void scheduleScrolling();
    void unscheduleScrolling();
    /// Stops the table, and ignores the rest of the touch.
    void forceUnscheduleScrolling();
    bool isScrolling() const;

    /// A finger that moves no more than this in a step flings nothing. From 1 to 100.
    void setScrollSensitivity(float sensitivity);
    float getScrollSensitivity() const { return scrollSensitivity_; }
    /// How fast a fling runs, and how fast it is braked. From 0.001 to 1.
    void setScrollSmoothness(float smoothness);
    float getScrollSmoothness() const { return scrollSmoothness_; }
    void setScrollStopFactor(float factor);
    float getScrollStopFactor() const { return scrollStopFactor_; }
    /// Whether the table can be pulled past its bounds on an axis, and how far.
    void setEaseLeftRight(bool ease) { easeLeftRight_ = ease; }
    bool getEaseLeftRight() const { return easeLeftRight_; }
    void setEaseUpDown(bool ease) { easeUpDown_ = ease; }
    bool getEaseUpDown() const { return easeUpDown_; }
    void setBorderOffset(engine::Vec2 offset) { borderOffset_ = offset; }
    engine::Vec2 getBorderOffset() const { return borderOffset_; }

    // Paging

    /// Slides the view this far over the table, but not past its ends.
    void page(float dx, float dy);
    void page(kCEFlowLayoutSide side);
    void pageForContentSize(int across, int up);
    void schedulePaging();
    void unschedulePaging();
    bool isPaging() const;

    void setSwipeAction(kCEFlowLayoutSwipeAction action) { swipeAction_ = action; }
    kCEFlowLayoutSwipeAction getSwipeAction() const { return swipeAction_; }
    void setPagingTreshold(engine::Vec2 threshold) { pagingThreshold_ = threshold; }
    engine::Vec2 getPagingTreshold() const { return pagingThreshold_; }
    void setPageSpeed(engine::Vec2 speed) { pageSpeed_ = speed; }
    engine::Vec2 getPageSpeed() const { return pageSpeed_; }
    /// Setting the content size sets this too.
    void setPageSize(engine::Size size) { pageSize_ = size; }
    engine::Size getPageSize() const { return pageSize_; }

    // Snapping puts a row on the view's bottom edge, or a column on its left edge. It takes all to be like the first.

    int calculateRowForSnap() const;
    int calculateColumnForSnap() const;
    void snapVerticallyToRow(int row);
    void snapHorizontallyToColumn(int column);
    void animateSnapVerticallyToRow(int row);
    void animateSnapHorizontallyToColumn(int column);

    void setShouldSnapVertically(bool snap) { shouldSnapVertically_ = snap; }
    bool getShouldSnapVertically() const { return shouldSnapVertically_; }
    void setShouldSnapHorizontally(bool snap) { shouldSnapHorizontally_ = snap; }
    bool getShouldSnapHorizontally() const { return shouldSnapHorizontally_; }
    void setSnapOffset(engine::Vec2 offset) { snapOffset_ = offset; }
    engine::Vec2 getSnapOffset() const { return snapOffset_; }
    void setSnapSpeed(engine::Vec2 speed) { snapSpeed_ = speed; }
    engine::Vec2 getSnapSpeed() const { return snapSpeed_; }

    // Touches

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void setTouchEnabled(bool enabled) override;
    /// Lets go of the pressed button; the rest of the touch only reaches the delegate.
    void forceTouchEnd();

    void setAllowMoveLR(bool allow) { allowMoveLR_ = allow; }
    bool getAllowMoveLR() const { return allowMoveLR_; }
    void setAllowMoveUD(bool allow) { allowMoveUD_ = allow; }
    bool getAllowMoveUD() const { return allowMoveUD_; }
    /// How far a finger may move and still tap.
    void setToucRadiusTreshold(float radius) { touchRadius_ = radius; }
    float getToucRadiusTreshold() const { return touchRadius_; }
    void setTouchedMenuItemSelectDelay(float seconds) { selectDelay_ = seconds; }
    float getTouchedMenuItemSelectDelay() const { return selectDelay_; }
    void setActivateTouchedMenuItems(bool activate) { activateTouchedMenuItems_ = activate; }
    bool getActivateTouchedMenuItems() const { return activateTouchedMenuItems_; }

    /// While locked, the table cannot be dragged, only the enabled cells can be tapped, and the delegate hears of no
    /// bounds and no removed cells.
    void setLock(bool lock) { lock_ = lock; }
    bool getLock() const { return lock_; }
    void setLockEnabledElements(const std::vector<Index>& cells);
    void addLockEnabledElement(int row, int column) { lockEnabledElements_.push_back(keyOf({row, column})); }
    void clearLockEnabledElements() { lockEnabledElements_.clear(); }
    bool indexIsLockValid(Index index) const;

    void setContentSize(engine::Size size) override;
    bool showsChildrenAt(engine::Vec2 worldPoint) const override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;
    void onExit() override;

private:
    /// What lasts for one touch.
    struct Finger {
        bool down = false;
        bool moved = false;
        bool ignored = false;  ///< Ended by force.
        Index index;
        engine::AutoManagedPtr<engine::MenuItem> item;
        bool itemWasSelected = false;
        engine::Vec2 lastPoint;
        double lastMoveSecond = 0;
    };

    /// A snap under way on one axis.
    struct Snap {
        int index = 0;
        float target = 0;
    };

    int keyOf(Index index) const { return getTotalRows() * index.column + index.row; }
    bool isGridEmpty() const { return getTotalRows() == 0 || getTotalColumns() == 0; }
    engine::Rect getViewRect() const { return {getAnchorOffset(), getContentSize()}; }
    /// The delegate, unless the layout is locked.
    CEFlowLayoutDelegate* getUnlockedDelegate() const { return lock_ ? nullptr : delegate_; }

    void findCellsInView();
    void loadCell(Index index, engine::Vec2 origin);
    void dropCell(int key);
    void rebuild(kCEFlowLayoutSide side, bool cleanup);
    void setTablePosition(engine::Vec2 position);
    void updateBoundaryStates();
    void setBoundTouched(kCEFlowLayoutSide side, bool touched);

    engine::Vec2 keepWithinReach(engine::Vec2 tablePosition) const;
    void updateForScrolling(float dt);
    void updateForPaging(float dt);
    void updateForSnap(float dt);
    void startSnapping();
    engine::Vec2 snapPositionOf(Index index) const;

    /// The cell under a point of the screen, which also becomes the finger's index.
    engine::Node* detectNodeAndIndex(engine::Vec2 worldPoint);
    void selectTouchedMenuItem();
    void letGoOfMenuItem();
    bool isSlow(engine::Vec2 movement) const;
    void dragTable(engine::Vec2 point, engine::Vec2 delta);
    void swipePage(engine::Vec2 point, engine::Vec2 delta);
    void releaseFinger(const engine::Touch& touch);
    void reportTap(const engine::Touch& touch);
    void settle();
    void endTouch(const engine::Touch* touch);

    CEFlowLayoutDataSource* dataSource_ = nullptr;
    CEFlowLayoutDelegate* delegate_ = nullptr;

    engine::Node* table_ = nullptr;
    std::map<int, engine::AutoManagedPtr<engine::Node>> cells_;  ///< The loaded ones, by key.
    FlowTrack rows_;
    FlowTrack columns_;
    engine::Size totalSize_;
    engine::Size cellSize_;
    Index topLeftInView_{0, 0};
    Index bottomRightInView_{0, 0};
    std::array<bool, kCEFlowLayoutSideNone> boundTouched_{};
    bool keepInvisibleNodes_ = false;
    bool hideInvisibleNodes_ = true;
    bool loadAll_ = false;

    Finger finger_;
    float touchRadius_ = 8;
    float selectDelay_ = 0.05f;
    bool activateTouchedMenuItems_ = true;
    bool allowMoveLR_ = true;
    bool allowMoveUD_ = true;
    bool lock_ = false;
    std::vector<int> lockEnabledElements_;

    engine::Vec2 velocity_;
    bool settlePending_ = false;  ///< Scrolling has begun and has not come to rest.
    float scrollSensitivity_ = 4;
    float scrollSmoothness_ = 0.5f;
    float scrollStopFactor_ = 0.5f;
    engine::Vec2 borderOffset_{50, 50};
    bool easeLeftRight_ = true;
    bool easeUpDown_ = true;

    kCEFlowLayoutSwipeAction swipeAction_ = kCEFlowLayoutSwipeActionScroll;
    engine::Vec2 pagingThreshold_;
    engine::Size pageSize_;
    engine::Vec2 pageSpeed_{300, 300};
    engine::Vec2 pageRemaining_;

    std::optional<Snap> rowSnap_;
    std::optional<Snap> columnSnap_;
    engine::Vec2 snapOffset_;
    engine::Vec2 snapSpeed_{2000, 2000};
    bool shouldSnapVertically_ = false;
    bool shouldSnapHorizontally_ = false;
};

/// The topmost visible, enabled menu item under a point of the screen: the node itself, or one below it.
engine::MenuItem* findTouchedMenuItem(engine::Node& node, engine::Vec2 worldPoint);
