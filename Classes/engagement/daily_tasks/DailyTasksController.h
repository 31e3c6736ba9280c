#pragma once

#include <functional>
#include <map>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class AnimatedGift;
class DailyTask;
class DailyTasksState;

/// Sets the player a few tasks a day, for gems.
///
/// Once its requirements hold, a new batch replaces the old whenever a day of server time has passed since the last
/// was made, at game start or when the feature starts after a conversation. The first batches are the parameters'
/// "initialTasks" lists, the later ones are drawn from pools, separately for players who have paid and who have not.
class DailyTasksController : public engine::Ref {
public:
    static DailyTasksController& get();

    void importParameters();
    void onGameStarted();
    /// Starts the feature if its requirements have come to hold.
    void onConversationFinished();

    /// Makes a new batch when it is due; else has the saved tasks count again. Tells the server either way.
    void updateActiveTasks();
    void generateNewTasks(double now);
    /// Pays a complete task through a gift popup, which it returns; null, doing nothing, for any other task.
    AnimatedGift* collectReward(DailyTask* task);

    const std::map<int, engine::AutoManagedPtr<DailyTask>>& getActiveTasks() const;
    /// A complete task waits to be collected.
    bool hasUncollectedRewards() const;

    /// Shows the tasks by themselves at most once a server day, over the main menu, and says whether it did.
    bool tryToShowPopup(std::function<void()> onClose);
    void showPopup(std::function<void()> onClose);

    bool featureEnabled = false;

private:
    void startIfRequirementsHold();

    engine::ValueMap requirements_;
    DailyTasksState* state_ = nullptr;
};
