/*
 * Starts screens at once or from a queue, and keeps the open ones listed by slot. A screen goes
 * straight to activate(), or waits in queue_ until select() finds it at the front with its slot
 * empty; both ways end in onStart(), which adds it to one of the four areas. onMenuExit() takes a
 * screen off the list but starts nothing, so the next one in the queue waits for another select().
 */
#include "Base/hud/ExecutionController.h"

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/layout/QELLayer.h"

using namespace engine;

namespace {

bool contains(const auto& screens, const QELLayer& screen) {
    return std::ranges::find(screens, &screen, &AutoManagedPtr<QELLayer>::get) != screens.end();
}

}  // namespace

const ExecutionController::Screens ExecutionController::EMPTY_EXECUTION_OBJECT_VECTOR;

ExecutionController& ExecutionController::get() {
    return HudLayer::get().getExecutionController();
}

void ExecutionController::add(QELLayer* screen) {
    if (screen && !isDuplicate(*screen)) activate(*screen, false);
}

void ExecutionController::addToQueue(QELLayer* screen) {
    if (!screen) return;
    if (!isDuplicate(*screen)) queue_.emplace_back(screen);
    select();
}

// Compares addresses, so two screens of the same type are no duplicates of each other.
bool ExecutionController::isDuplicate(const QELLayer& screen) const {
    if (screen.allowDuplicate) return false;
    return contains(queue_, screen) || contains(getAllActiveObjects(screen.queueSlot), screen);
}

void ExecutionController::select() {
    // Only the front is tried: if it waits for slot 2, one behind it for a free slot 3 waits as
    // well.
    if (queue_.empty() || activeObjects_.contains(queue_.front()->queueSlot)) return;
    // Off the queue first: a screen that closes while it enters comes back here.
    const AutoManagedPtr<QELLayer> next = std::move(queue_.front());
    queue_.pop_front();
    activate(*next, true);
}

void ExecutionController::activate(QELLayer& screen, bool fromQueue) {
    // Listed before it enters the scene, so that a screen closing on entry is found by
    // onMenuExit() and leaves no stale entry.
    activeObjects_[screen.queueSlot].emplace_back(&screen);
    onStart(screen, fromQueue);
}

void ExecutionController::onStart(QELLayer& screen, bool fromQueue) {
    Node& area = screen.shownAsPopup          ? (screen.coversHeader ? areas_.overHeader : areas_.fullScreen)
                 : screen.getShowWithFooter() ? areas_.withFooter
                                              : areas_.withoutFooter;
    const Vec2 anchorPoint = screen.shownAsPopup ? anchor::kCenter : anchor::kTop;
    screen.startedFromQueue = fromQueue;
    screen.setIgnoreAnchorPointForPosition(false);
    screen.setAnchorPoint(anchorPoint);
    screen.setPosition(area.getContentSize().at(anchorPoint) + Vec2{0, screen.positionOffsetY});
    if (!screen.getParent()) area.addChild(&screen);  // An allowed duplicate is there already.
}

void ExecutionController::onMenuExit(const QELLayer& screen) {
    // Every slot is searched, since HudLayer can give a screen a new queueSlot while it is open,
    // and an allowed duplicate is listed more than once.
    for (auto& [slot, screens] : activeObjects_) {
        std::erase_if(screens, [&](const QELLayer* active) { return active == &screen; });
    }
    // select() takes a slot that is present as occupied, so an empty list left here would hold up
    // the queue.
    std::erase_if(activeObjects_, [](const auto& slot) { return slot.second.empty(); });
}

void ExecutionController::dropQueue() {
    postNotification("removingAllMenusStarted");
    queue_.clear();
}

void ExecutionController::removeAll() {
    dropQueue();
    while (const AutoManagedPtr<QELLayer> top = getActiveObject(getTopSlot())) {
        top->removeFromParent();
        // Leaving the scene has done this, unless the scene is not on stage yet.
        onMenuExit(*top);
    }
}

void ExecutionController::exitAll() {
    dropQueue();
    // Closing one screen can open or close others, so the stack is read anew each time.
    for (Screens asked;;) {
        const Screens open = getActiveObjectsFromTop();
        // Remembering who was asked ends the loop even if a screen stays open after exitMenu().
        const auto next = std::ranges::find_if(open, [&](const QELLayer* screen) { return !contains(asked, *screen); });
        if (next == open.end()) return;
        asked.push_back(*next);
        (*next)->exitMenu();
    }
}

// The reference dies when onMenuExit() erases the slot, so do not hold it while closing screens.
const ExecutionController::Screens& ExecutionController::getAllActiveObjects(int slot) const {
    const auto found = activeObjects_.find(slot);
    return found == activeObjects_.end() ? EMPTY_EXECUTION_OBJECT_VECTOR : found->second;
}

QELLayer* ExecutionController::getActiveObject(int slot) const {
    const Screens& screens = getAllActiveObjects(slot);
    return screens.empty() ? nullptr : screens.back().get();
}

ExecutionController::Screens ExecutionController::getActiveObjectsFromTop() const {
    Screens all;
    for (const auto& [slot, screens] : activeObjects_) all.insert(all.end(), screens.begin(), screens.end());
    // Slots ascend in the map: A and B in slot 1 and C in slot 3 come out as C, B, A.
    std::ranges::reverse(all);
    return all;
}

int ExecutionController::getActiveObjectCount(int slot) const {
    return static_cast<int>(getAllActiveObjects(slot).size());
}

int ExecutionController::getActivePopupCount(int slot) const {
    return static_cast<int>(std::ranges::count(getAllActiveObjects(slot), true, &QELLayer::isPopup));
}

int ExecutionController::getQueueCountForSlot(int slot) const {
    return static_cast<int>(std::ranges::count(queue_, slot, &QELLayer::queueSlot));
}

int ExecutionController::getTopSlot() const {
    return activeObjects_.empty() ? 0 : activeObjects_.rbegin()->first;
}
