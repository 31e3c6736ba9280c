/*
 * Fills the layout's numbered holders with one cell for each active task, in order of task id,
 * then closes the gap that a small batch leaves. This happens once, in init. Entering the screen
 * records the showing, and leaving it hands over the close callback.
 */
#include "engagement/daily_tasks/DailyTasksMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/server/QRSTime.h"
#include "engagement/daily_tasks/DailyTask.h"
#include "engagement/daily_tasks/DailyTasksCell.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "engagement/once_a_day/OnceADayPopup.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/UIGameState.h"

DailyTasksMenu* DailyTasksMenu::create(Callback onClose) {
    return engine::createObjectFunction<DailyTasksMenu>(std::move(onClose));
}

bool DailyTasksMenu::init(Callback onClose) {
    if (!initPopup("DailyTasksMenu.plist", {.exit = Exit::Sinks})) return false;
    onClose_ = std::move(onClose);
    setAppearance();
    return true;
}

void DailyTasksMenu::setAppearance() {
    int index = 0;
    for (const auto& [id, task] : DailyTasksController::get().getActiveTasks()) {
        engine::Node* holder = findNode("cell_%d", index++);
        // With three holders and four tasks the loop stops here with the index at 4;
        // closeUpUnusedHolders then finds no "cell_3" and leaves the layout alone.
        if (!holder) break;
        DailyTasksCell* cell = DailyTasksCell::create(*task);
        // The holder stays empty but still counts as used.
        if (!cell) continue;
        cell->setAnchorPoint(engine::anchor::kCenter);
        cell->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(cell);
    }
    closeUpUnusedHolders(index);
    AnimationController::addRotatingObject(node("rotatingCheckmarkHolder"), "checkmark_rotation", false);
}

void DailyTasksMenu::closeUpUnusedHolders(int used) {
    // Without a used holder there is nothing to measure from, so the layout keeps its full height.
    if (used <= 0) return;
    const engine::Node* last = findNode("cell_%d", used - 1);
    const engine::Node* next = findNode("cell_%d", used);
    if (!last || !next) return;
    // The layout has a holder for each task that a batch can hold; a smaller batch leaves no empty room below it.
    const float step = last->getPositionY() - next->getPositionY();
    // Counting stops at the first missing number, so holders must be numbered without gaps, and
    // evenly spaced for one step to fit them all. With five holders, three used, and the third and
    // fourth at heights 300 and 200, the step is 100 and a band of 200 goes.
    int unused = 0;
    while (findNode("cell_%d", used + unused)) ++unused;
    removeHorizontalBand(rootNode(), last->getBoundingBox().minY(), static_cast<float>(unused) * step);
}

void DailyTasksMenu::onEnter() {
    QELLayer::onEnter();
    // Writes the same timestamp that the controller's tryToShowPopup tests.
    OnceADayPopup::recordShowing(UIGameState::get().dailyTasksPopupShownTimestamp, QRSTime::currentTimeServer());
    AnalyticsController::menuOpened("DailyTasks");
}

void DailyTasksMenu::exitMenu() {
    // The exchange leaves the member empty, so a second exit cannot pass the callback on again.
    exitMenuWithCallback(std::exchange(onClose_, {}));
}
