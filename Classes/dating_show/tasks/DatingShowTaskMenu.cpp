/*
 * Lists the tasks of a show as rows and handles the collecting of their rewards. The order comes
 * from the active show's profile, while the tasks themselves come from the saved state under
 * showId_. Each row gets a callback that collects through the controller and then flips the row to
 * its new look. Touches are watched so that the end of a drag is not taken for a tap.
 */
#include "dating_show/tasks/DatingShowTaskMenu.h"

#include <utility>

#include "Base/animation/AnimationController.h"
#include "Base/layout/ScrollList.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/Haptics.h"
#include "Base/touch/TouchTests.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/tasks/DatingShowTask.h"
#include "dating_show/tasks/DatingShowTaskCell.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr float kBottomMargin = 14;
constexpr float kGap = 12;
constexpr float kTopMargin = 49;

}  // namespace

DatingShowTaskMenu* DatingShowTaskMenu::create(int showId) {
    return createObjectFunction<DatingShowTaskMenu>(showId);
}

bool DatingShowTaskMenu::init(int showId) {
    if (!initPopup("DatingShowTaskMenu.plist")) return false;
    // Set before addCells, which looks the tasks up by it.
    showId_ = showId;
    addCells();
    ScrollList::install(node("scrollableArea"), node("scrollableContent"));
    return true;
}

void DatingShowTaskMenu::addCells() {
    const DatingShowProfile* show = DatingShowController::get().getActiveDatingShowProfile();
    if (!show) return;
    Node& content = node("scrollableContent");
    float y = scaled(kBottomMargin);
    // Rows are placed from the bottom up, so the ids are read backwards to put the first task at
    // the top.
    for (auto id = show->taskIds.rbegin(); id != show->taskIds.rend(); ++id) {
        DatingShowTask* task = DatingShowState::get().getDatingShowTaskWithIdForShow(showId_, *id);
        DatingShowTaskCell* cell = task ? DatingShowTaskCell::create(*task) : nullptr;
        // A task missing from the state, or a row that fails to load, takes no room.
        if (!cell) continue;
        setCellCollectCallback(*cell, *task);
        const float height = cell->getContentSize().height;
        cell->setAnchorPoint({0.5f, 0.5f});
        // Each row sits in the middle of its height plus gap. Before scaling, a row of 100
        // starting at 14 takes 112, so its centre is at 14 + 56 = 70.
        cell->setPosition({node("scrollableArea").getContentSize().width / 2, y + (height + scaled(kGap)) / 2});
        content.addChild(cell);
        y += height + scaled(kGap);
    }
    setContentHeight(content, y + scaled(kTopMargin));
    // The popup is as tall as the screen allows; a short list leaves no empty room under it.
    Node& area = node("scrollableArea");
    // An area 400 high over content of 300 leaves 100 to cut; longer lists give zero or less and
    // keep the full height.
    const float spare = area.getContentSize().height - content.getContentSize().height;
    if (spare > 0 && area.getParent()) {
        removeHorizontalBand(*area.getParent(), area.getBoundingBox().minY() + spare, spare);
    }
}

void DatingShowTaskMenu::setCellCollectCallback(DatingShowTaskCell& cell, DatingShowTask& task) {
    cell.onCollect = [this, row = &cell, held = AutoManagedPtr<DatingShowTask>(&task)] {
        // The reward is collected before the flip, because the redraw inside the flip reads the
        // task's state again.
        DatingShowController::get().collectReward(showId_, held.get());
        AnimationController::animateCellFlipping(*this, *row, [row, held] { row->setAppearance(*held); });
        triggerHapticFeedbackForEvent("onCollectButtonPressed", 1);
    };
}

void DatingShowTaskMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::menuOpened("DatingShow", {}, "TaskMenu");
}

void DatingShowTaskMenu::onTouchMoved(const Touch& touch) {
    // Once a touch has moved it stays marked, even if it comes back to where it began.
    moved_ = moved_ || calculateIfTouchMoved(touch);
}

void DatingShowTaskMenu::onTouchEnded(const Touch& touch) {
    // Reads the mark and clears it in one step, so the next touch starts as a tap.
    if (!std::exchange(moved_, false)) QELLayer::onTouchEnded(touch);
}
