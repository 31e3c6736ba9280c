#pragma once

#include "Base/saving/Saved.h"

/// The player's streak of days and its uncollected rewards.
class DailyRewardState : public Saved<> {
public:
    static DailyRewardState& get();

    void listFields(FieldList& field) override;
};
