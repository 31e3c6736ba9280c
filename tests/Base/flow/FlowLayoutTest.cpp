/*
 * Drives a scrolling grid with simulated touches and compares what it reports with a list of
 * words. The fixture is both data source and delegate: the layout asks it for counts, sizes and
 * cells, and its callbacks add entries such as "tapped 1 1" to the list. Row 0 is at the top,
 * while positions count upwards from the bottom left, so a fresh table at (0, 0) shows its last
 * rows. Tests set up a grid first, then move, touch or wait, and finally read the list and the
 * table's position.
 */
#include "Base/flow/CEFlowLayout.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A layout of 250 x 300 in the screen's corner. Its cells are 100 wide and white, with a button in their bottom left.
class FlowLayout : public SceneTest, public CEFlowLayoutDataSource, public CEFlowLayoutDelegate {
protected:
    void setGrid(std::vector<float> heights, int columns) {
        rowHeights = std::move(heights);
        columnCount = columns;
        // Rebuilds the cells from the new sizes. The log is emptied afterwards so that events from
        // the rebuilding don't count in a test.
        flow.forceUpdate();
        heard.clear();
    }
    void setGrid(int rows, int columns) { setGrid(std::vector<float>(rows, 100), columns); }

    Node* cellForRowColumn(CEFlowLayout&, int row, int column) override {
        auto* button = MenuItem::create([=, this](MenuItem*) { hear("clicked", row, column); });
        button->setContentSize({20, 20});
        button->setPosition(10, 10);
        auto* cell = Sprite::create();
        // The layout places a cell by its position, so the anchor goes to the bottom left corner
        // to make that position the cell's corner.
        cell->setAnchorPoint({});
        cell->setContentSize({100, rowHeights[row]});
        cell->addChild(button);
        ++cellsMade;
        return cell;
    }
    float heightForRow(CEFlowLayout&, int row) override { return rowHeights[row]; }
    float widthForColumn(CEFlowLayout&, int) override { return 100; }
    int numberOfColumns(CEFlowLayout&) override { return columnCount; }
    int numberOfRows(CEFlowLayout&) override { return static_cast<int>(rowHeights.size()); }

    void cellTouched(CEFlowLayout&, int row, int column, Node&, const Touch&, Vec2 within) override {
        hear("tapped", row, column);
        tappedAt = within;
    }
    void scrolledToBoundary(CEFlowLayout&, kCEFlowLayoutSide side) override { hear("reached", side); }
    void unscrolledFromBoundary(CEFlowLayout&, kCEFlowLayoutSide side) override { hear("left", side); }
    void cellWillBeRemoved(CEFlowLayout&, Node&) override { ++cellsRemoved; }
    void touchEnded(CEFlowLayout&, const Touch* touch) override {
        // Null stands for a touch that was ended without the finger lifting, as when touches are
        // switched off under it.
        if (!touch) hear("cut off");
    }
    void snappedToRow(CEFlowLayout&, int row) override { hear("snapped to row", row); }
    void snappedToColumn(CEFlowLayout&, int column) override { hear("snapped to column", column); }

    void hear(std::string what, auto... numbers) {
        ((what += " " + std::to_string(numbers)), ...);
        heard.push_back(what);
    }

    void tap(Vec2 point) {
        input.beginTouch(point);
        input.endTouch(point);
    }

    /// Takes hold of the table, beyond the tap radius, and moves it. The finger stays down.
    Vec2 pull(Vec2 way) {
        constexpr Vec2 kGrip{150, 150};
        // Starting 10 to the left and moving to the grip uses up the tap radius, so the table then
        // follows by the given way alone.
        input.beginTouch(kGrip - Vec2(10, 0));
        input.moveTouch(kGrip);
        input.moveTouch(kGrip + way);
        return kGrip + way;
    }

    MenuItem& buttonOf(int row, int column) {
        return static_cast<MenuItem&>(*flow.getNode(row, column)->getChildren()[0]);
    }

    std::vector<float> rowHeights;
    int columnCount = 0;
    int cellsMade = 0;
    int cellsRemoved = 0;
    Vec2 tappedAt;
    std::vector<std::string> heard;
    InputDispatcher& input = director.getInputDispatcher();
    // Declared last, so that the fields which the callbacks read already exist when the layout is
    // given this object.
    CEFlowLayout& flow = add(CEFlowLayout::create({250, 300}, this, this));
};

TEST_F(FlowLayout, MakesOnlyTheCellsInViewAndClipsThem) {
    setGrid(std::vector<float>(100, 80), 4);
    // A height of 300 needs four rows of 80, and a width of 250 needs three columns of 100.
    EXPECT_EQ(cellsMade, 4 * 3);
    // In view are columns 0 to 2 and rows 96 to 99. In this order the getters give the first
    // column, the bottom row, the last column and the top row.
    EXPECT_THAT(
        (std::array{flow.getCellIndexLeft(), flow.getCellIndexRight(), flow.getCellIndexUp(), flow.getCellIndexDown()}),
        ElementsAre(0, 99, 2, 96));
    EXPECT_EQ(flow.getNode(98, 1)->getPosition(), Vec2(100, 80));

    const Image screen = player.screenshot();
    // Image rows count from the top of a screen 1792 high. The cells reach to 300 across and 320
    // up, so the two black points would be white without clipping.
    EXPECT_EQ(screen.at(245, 1792 - 295), Color4B(colors::kWhite));
    EXPECT_EQ(screen.at(255, 1792 - 295), Color4B(colors::kBlack));
    EXPECT_EQ(screen.at(245, 1792 - 305), Color4B(colors::kBlack));

    flow.moveTableWithOffset({0, -90});
    // The view now spans 90 to 390 of the table: row 99, up to 80, drops out and row 95, from 320,
    // comes in.
    EXPECT_EQ(cellsMade, 5 * 3);
    EXPECT_EQ(cellsRemoved, 3);
    EXPECT_FALSE(flow.getNode(99, 0));
    EXPECT_THAT(heard, ElementsAre("left 4"));

    flow.setKeepInvisibleNodes(true);
    flow.moveTopRowTo(0);
    EXPECT_FALSE(flow.getNode(98, 0)->isVisible());
    EXPECT_THAT(heard, Contains("reached 3"));
}

TEST_F(FlowLayout, WithoutADataSourceItClampsItsCounts) {
    CEFlowLayout& plain = add(CEFlowLayout::create({100, 100}, nullptr, nullptr));
    plain.setDimensions(20000, -3);
    plain.setCellSize({10, 2});
    // The rows are cut to 10000 and the negative column count to 0, which gives a size of 0 by
    // 10000 * 2.
    EXPECT_EQ(plain.getTotalRows(), 10000);
    EXPECT_EQ(plain.getTotalSize(), Size(0, 20000));
}

TEST_F(FlowLayout, MovesToFractionalRowsAndColumnsAndKeepsThemOverAReload) {
    setGrid({50, 200, 100, 100, 100}, 5);
    flow.moveTopRowTo(1.5f);
    flow.moveLeftColumnTo(99);
    // Row 1.5 begins 50 + 100 below the top of a table 550 high, so the view's lower edge is at
    // 550 - 150 - 300 = 100. Column 99 is limited to the last full view, 500 - 250.
    EXPECT_EQ(flow.getTablePosition(), Vec2(-250, -100));
    EXPECT_EQ(flow.leftColumnPosition(), 2.5f);

    rowHeights.push_back(500);
    flow.reload(kCEFlowLayoutSideUp, false);
    // The table grew by 500 at its bottom, so keeping row 1.5 on top means a different table
    // position.
    EXPECT_EQ(flow.topRowPosition(), 1.5f);

    // A bottom row of 4 means that row 4's lower edge is on the view's. Another half goes 250 into
    // row 5, which is 500 high.
    flow.moveBottomRowTo(4.5f);
    flow.reload(kCEFlowLayoutSideRight, false);
    EXPECT_EQ(flow.getTablePosition(), Vec2(150, -250));

    Node* replacement = Node::create();
    flow.updateCell(4, 0, replacement);
    EXPECT_EQ(replacement->getPosition(), Vec2(0, 500));
    EXPECT_EQ(flow.getNode(4, 0), replacement);
}

TEST_F(FlowLayout, ATapFindsItsCellAmongRowsOfUnequalHeight) {
    setGrid({200, 60, 40}, 2);
    // From the bottom the rows span 0 to 40, 40 to 100 and 100 to 300, so this hits row 1. The
    // third tap is right of both columns and hits nothing.
    tap({125, 85});
    tap({50, 150});
    tap({225, 150});
    EXPECT_THAT(heard, ElementsAre("tapped 1 1", "tapped 0 0"));
    // The position is a fraction of the cell: 50 of 100 across, and 150 - 100 = 50 of 200 up.
    EXPECT_EQ(tappedAt, Vec2(0.5f, 0.25f));
}

TEST_F(FlowLayout, AButtonShowsPressedAfterAMomentAndADragLetsGoOfIt) {
    setGrid(10, 1);
    input.beginTouch({5, 5});
    EXPECT_FALSE(buttonOf(9, 0).isSelected());
    player.wait(0.1);
    EXPECT_TRUE(buttonOf(9, 0).isSelected());
    // A move of 7 is still a tap, while the move of 9 further down is a drag.
    input.moveTouch({12, 5});
    input.endTouch({12, 5});
    EXPECT_FALSE(buttonOf(9, 0).isSelected());
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("clicked 9 0"));

    input.beginTouch({5, 5});
    player.wait(0.1);
    input.moveTouch({14, 5});
    EXPECT_FALSE(buttonOf(9, 0).isSelected());
    input.endTouch({14, 5});
    EXPECT_THAT(heard, IsEmpty());

    input.beginTouch({5, 5});
    flow.setTouchEnabled(false);
    input.endTouch({5, 5});
    EXPECT_THAT(heard, ElementsAre("cut off"));
}

TEST_F(FlowLayout, WhileLockedOnlyTheEnabledCellsAnswer) {
    setGrid(10, 2);
    flow.setLock(true);
    flow.setLockEnabledElements({{8, 1}});
    // These are, in turn, a button and the bare part of cell (9, 0), then the same in cell (8, 1),
    // which alone is enabled.
    for (const Vec2 point : {Vec2(5, 5), Vec2(50, 50), Vec2(105, 105), Vec2(150, 150)}) tap(point);
    input.endTouch(pull({0, -100}));
    player.wait(1);
    EXPECT_EQ(flow.getTablePosition(), Vec2());
    EXPECT_THAT(heard, ElementsAre("clicked 8 1", "tapped 8 1"));
}

TEST_F(FlowLayout, SpringsBackExactlyOntoItsBound) {
    setGrid(10, 3);
    const Vec2 finger = pull({0, 140});
    // Beyond its bound the table follows the finger only in part, here 50 of 140.
    EXPECT_EQ(flow.getTablePosition().y, 50);
    input.endTouch(finger);
    player.until([&] { return !flow.isScrolling(); });
    EXPECT_EQ(flow.getTablePosition(), Vec2());
}

TEST_F(FlowLayout, AFlingAfterAPauseIsDampedAlikeOnBothAxes) {
    setGrid(50, 50);
    const Vec2 finger = pull({-100, -100});
    player.wait(1.1);
    input.endTouch(finger);
    player.until([&] { return !flow.isScrolling(); });

    EXPECT_EQ(flow.getTablePosition().x, flow.getTablePosition().y);
    // The release adds about 73.6 to the 100 already dragged, despite the pause.
    EXPECT_NEAR(flow.getTablePosition().x, -100 - 2 * 100 / std::exp(1.f), 1);
}

TEST_F(FlowLayout, TurnsOnePageASwipeAlsoWhenATouchInterruptsTheTurn) {
    setGrid(3, 6);
    flow.setSwipeAction(kCEFlowLayoutSwipeActionPage);
    flow.setPagingTreshold({20, 20});
    const auto swipe = [&](float way) {
        input.endTouch(pull({way, 0}));
        player.wait(0.3);
        // Touches the table while the page is still turning. The turn must finish all the same.
        tap({150, 150});
        player.wait(1);
        return flow.getTablePosition().x;
    };
    EXPECT_EQ(swipe(-15), 0);
    EXPECT_NEAR(swipe(-30), -250, 0.01f);
    // A second full page would end at -500, but six columns of 100 in a view of 250 allow no more
    // than -350. Turning back from there gives -100.
    EXPECT_NEAR(swipe(-30), -350, 0.01f);
    EXPECT_NEAR(swipe(30), -100, 0.01f);
}

TEST_F(FlowLayout, SnapsToTheNearestRowWhenItComesToRest) {
    setGrid(10, 3);
    flow.setShouldSnapVertically(true);
    flow.setSnapOffset({7, 0});
    flow.moveTableWithOffset({0, -260});
    flow.scheduleScrolling();
    player.wait(1);
    // From -260 the nearest row edge is -300, which puts row 6 at the bottom of the view. The
    // horizontal snap offset plays no part.
    EXPECT_EQ(flow.getTablePosition(), Vec2(0, -300));
    EXPECT_THAT(heard, Contains("snapped to row 6").Times(1));
}

TEST_F(FlowLayout, ASnapEndsWhenItsTargetIsOutOfReachAndAnEmptyGridHasNone) {
    setGrid(3, 6);
    // Column 5 at the left edge would need -500, beyond the bound of -350. The snap must still end
    // and be announced, or it would run on forever.
    flow.animateSnapHorizontallyToColumn(5);
    player.wait(1);
    EXPECT_THAT(heard, Contains("snapped to column 5"));

    setGrid(0, 0);
    flow.setShouldSnapVertically(true);
    flow.setDataSource(this);
    flow.scheduleScrolling();
    player.wait(5);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(flow.isScrolling());
}

}  // namespace
