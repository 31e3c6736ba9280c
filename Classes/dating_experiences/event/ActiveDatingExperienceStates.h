#pragma once

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The player's progress in each dating experience.
class ActiveDatingExperienceStates : public Saved<engine::Ref> {
public:
    static ActiveDatingExperienceStates& get();

    void listFields(FieldList& field) override;
};
