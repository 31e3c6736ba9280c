#pragma once

#include <memory>

#include "Base/saving/Saved.h"
#include "engagement/daily_tasks/DailyTaskProfile.h"
#include "engagement/objectives/Objective.h"

class GameResource;

/// One of the day's tasks: in progress until its count reaches the profile's amount, then complete until the player
/// collects its gems, and then collected (`isFinished`).
class DailyTask : public Saved<Objective> {
public:
    /// Autoreleased, counting from 0.
    static DailyTask* create(int taskId);

    void eventProcessedSuccesfully() override;
    int getNeeded() const override;
    bool isFinished() const override { return taskFinished; }
    const DailyTaskProfile* getProfile() const override;

    /// The profile's gems.
    std::shared_ptr<GameResource> getRewardData() const;
    /// Collected: it stops counting.
    void onCollect();

    void listFields(FieldList& field) override;

    int taskId = 0;
    /// The count reached the amount once.
    bool taskCompletedHandled = false;
    bool taskFinished = false;
};
