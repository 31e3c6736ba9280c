#pragma once

#include "Base/saving/Saved.h"

/// What this device has shown of the dating show.
class DatingShowUIState : public Saved<> {
public:
    static DatingShowUIState& get();

    void listFields(FieldList& field) override;

    bool announcementCardSwiped = false;
};
