#pragma once

#include "Base/saving/Saved.h"

/// What this device has shown of the dating experiences.
class DatingExperienceUIState : public Saved<> {
public:
    static DatingExperienceUIState& get();

    void listFields(FieldList& field) override;
};
