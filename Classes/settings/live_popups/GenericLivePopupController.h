#pragma once

#include <set>

/// Shows the announcements that are configured on the server.
class GenericLivePopupController {
public:
    static GenericLivePopupController& get();

    void addDLCIds(std::set<int>& ids) const;
    /// Forgets that a popup was shown once its requirements have changed.
    void checkRequirementHashes();
    /// True when a popup is shown.
    bool tryToShowPopups();
};
