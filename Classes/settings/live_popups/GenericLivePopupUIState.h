#pragma once

#include "Base/saving/Saved.h"

/// Which announcements this device has shown.
class GenericLivePopupUIState : public Saved<> {
public:
    static GenericLivePopupUIState& get();

    void listFields(FieldList& field) override;
};
