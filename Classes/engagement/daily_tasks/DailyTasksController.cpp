/*
 * Hands out batches of daily tasks and pays for the complete ones. Game start and the end of a
 * conversation both lead to startIfRequirementsHold, which tests the requirements that
 * importParameters copied, so the import has to come first. Once they hold, it binds the saved
 * state, and updateActiveTasks makes a batch or wakes the saved one. Until then `state_` is null
 * and getActiveTasks answers with an empty map.
 */
#include "engagement/daily_tasks/DailyTasksController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Shuffle.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/daily_tasks/DailyTask.h"
#include "engagement/daily_tasks/DailyTasksMenu.h"
#include "engagement/daily_tasks/DailyTasksState.h"
#include "engagement/daily_tasks/QRSDailyTasks.h"
#include "engagement/once_a_day/OnceADayPopup.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/UIGameState.h"
#include "store/gifts/AnimatedGift.h"

using engine::ValueMap;

namespace {

const ValueMap& getParameters() {
    return Parameters::get().getSection("dailyTasks");
}

/// Players who have paid and those who have not get batches of their own.
const ValueMap& playersBlock() {
    const bool payer = static_cast<int>(UserPurchaseState::get().totalMoneySpent) > 0;
    return valueMapForKey(getParameters(), payer ? "payers" : "nonPayers");
}

/// Picks `count` ids of the pool, each set of them as likely as any other, and keeps the pool's order.
std::vector<int> drawFrom(const engine::ValueVector& pool, int count) {
    std::vector<int> drawn;
    int wanted = std::min(static_cast<int>(pool.size()), count);
    int left = static_cast<int>(pool.size());
    for (const engine::Value& id : pool) {
        if (wanted <= 0) break;
        // Takes an id with the chance wanted / left. For 2 of 4 ids the first has 2/4; if it is
        // taken the next has 1/3, otherwise 2/3. Once as many are wanted as are left, each
        // remaining id is taken, so the draw cannot fall short.
        if (std::uniform_int_distribution<int>(0, left - 1)(getRandomEngine()) < wanted) {
            drawn.push_back(id.asInt());
            --wanted;
        }
        --left;
    }
    return drawn;
}

}  // namespace

void DailyTasksController::importParameters() {
    requirements_ = valueMapForKey(getParameters(), "requirements");
}

void DailyTasksController::onGameStarted() {
    startIfRequirementsHold();
}

void DailyTasksController::onConversationFinished() {
    // Without this check each later conversation would have the saved tasks observe again and send
    // the server another update.
    if (!featureEnabled) startIfRequirementsHold();
}

void DailyTasksController::startIfRequirementsHold() {
    if (!RequirementsChecker::get().checkIfSatisfied(requirements_)) return;
    featureEnabled = true;
    // Must be set before the update below, which does nothing while it is null.
    state_ = &DailyTasksState::get();
    updateActiveTasks();
}

void DailyTasksController::updateActiveTasks() {
    if (!state_) return;
    const double now = QRSTime::currentTimeServer();
    // The day runs from the batch's own time, not from midnight: one made at 18:00 is replaced
    // from 18:00 the next day. A new state holds time 0, so its first batch is due at once.
    if (now - state_->lastBatchGeneratedTimestamp >= kSecondsPerDay) {
        generateNewTasks(now);
    } else {
        // New tasks start observing as they are added, but saved ones have to be started here.
        // Collected ones stay silent.
        for (const auto& [id, task] : state_->activeTasks) {
            if (!task->isFinished()) task->addObservers();
        }
    }
    std::vector<int> ids;
    for (const auto& [id, task] : state_->activeTasks) ids.push_back(id);
    QRSDailyTasks::get().updateActiveTasks(now, ids);
}

void DailyTasksController::generateNewTasks(double now) {
    if (!state_) return;
    // Set whatever the parameters yield, so an empty batch also lasts its day.
    state_->lastBatchGeneratedTimestamp = now;
    const ValueMap& block = playersBlock();
    // This also raises the batch number, so it has to come before the index is worked out below.
    state_->clearActiveTasks();

    const engine::ValueVector& initial = valueVectorForKey(block, "initialTasks");
    // Batch 1 uses list 0. With three lists, batch 4 gives index 3 and goes on to the pools. A
    // number below 1 would wrap to a huge index and go there too.
    if (const auto index = static_cast<std::size_t>(state_->currentBatchNumber - 1); index < initial.size()) {
        if (initial[index].isVector()) {
            for (const engine::Value& id : initial[index].asValueVector()) state_->addActiveTask(id.asInt());
        }
        // An entry that is not a list leaves the batch empty instead of falling back on the pools.
        return;
    }
    const ValueMap& pools = valueMapForKey(block, "randomTaskPools");
    for (const auto& [pool, count] : valueMapForKey(block, "randomTasks")) {
        // An id drawn from two pools is added once, so counts of 2 and 1 can give a batch of two
        // tasks.
        for (const int id : drawFrom(valueVectorForKey(pools, pool), count.asInt())) state_->addActiveTask(id);
    }
}

AnimatedGift* DailyTasksController::collectReward(DailyTask* task) {
    if (!task || !task->isRewardWaiting()) return nullptr;
    QRSDailyTasks::get().collectReward(QRSTime::currentTimeServer(), task->taskId);
    AnimatedGift* gift = AnimatedGift::create(task->getRewardData(), /*withGiftBox=*/false);
    HudLayer::get().showCollectPopup(gift, Show::AtOnce);
    // Marks the task finished, so a second call for it stops at the first check and pays nothing.
    task->onCollect();
    return gift;
}

const std::map<int, engine::AutoManagedPtr<DailyTask>>& DailyTasksController::getActiveTasks() const {
    // The map is returned by reference, so the empty one has to outlive the call.
    static const std::map<int, engine::AutoManagedPtr<DailyTask>> kNone;
    return state_ ? state_->activeTasks : kNone;
}

bool DailyTasksController::hasUncollectedRewards() const {
    return std::ranges::any_of(getActiveTasks(), [](const auto& entry) { return entry.second->isRewardWaiting(); });
}

bool DailyTasksController::tryToShowPopup(std::function<void()> onClose) {
    // Whenever this method returns false, `onClose` has not been run, and the caller has to carry
    // on by itself.
    if (!featureEnabled) return false;
    // The menu records every opening itself, also those that the player asks for.
    if (!OnceADayPopup::isDue(UIGameState::get().dailyTasksPopupShownTimestamp, QRSTime::currentTimeServer()))
        return false;
    showPopup(std::move(onClose));
    return true;
}

void DailyTasksController::showPopup(std::function<void()> onClose) {
    HudLayer::get().showPopup(DailyTasksMenu::create(std::move(onClose)), Show::AtOnce, Duplicate::Allow);
}
