#pragma once

#include <string>
#include <vector>

#include "Base/saving/Saved.h"

/// What this device has shown of one announcement: when it last entered the screen, and the requirement hash of each
/// stage shown so far, in order. The number of hashes is the index of the next stage.
class GenericLivePopupShownInfo : public Saved<> {
public:
    void listFields(FieldList& field) override;

    /// Server seconds.
    double shownTimestamp = 0;
    /// Unsigned decimal text.
    std::vector<std::string> requirementsHashVector;
};
