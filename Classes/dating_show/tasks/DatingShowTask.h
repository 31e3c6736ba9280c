#pragma once

#include "Base/saving/Saved.h"
#include "dating_show/tasks/DatingShowTaskProfile.h"
#include "engagement/objectives/Objective.h"

struct RewardData;

/// One task of a dating show: it counts its profile's progress events while it listens, tells the controller once
/// when the count reaches the amount, and is finished when its reward is collected.
class DatingShowTask : public Saved<Objective> {
public:
    /// Autoreleased.
    static DatingShowTask* create(int taskId);

    const DatingShowTaskProfile* getProfile() const override;
    int getNeeded() const override;
    bool isFinished() const override { return taskFinished; }
    void eventProcessedSuccesfully() override;

    /// Stops counting: the task is finished.
    void onCollect();
    RewardData getRewardData() const;

    void listFields(FieldList& field) override;

    int taskId = 0;
    /// The completion was noticed once.
    bool taskCompletedHandled = false;
    bool taskFinished = false;
};
