#pragma once

#include "Base/saving/Saved.h"

/// Today's tasks and how far they have come.
class DailyTasksState : public Saved<> {
public:
    static DailyTasksState& get();

    void listFields(FieldList& field) override;
};
