#pragma once

#include <map>
#include <string>
#include <vector>

#include "Base/saving/Saved.h"
#include "settings/live_popups/GenericLivePopupShownInfo.h"

/// Which stages of which announcements this device has shown, by popup id. It lives in the device's UI save.
class GenericLivePopupUIState : public Saved<> {
public:
    static GenericLivePopupUIState& get();

    /// Null when nothing of the popup was shown.
    const GenericLivePopupShownInfo* getPopupShownInfo(int popupId) const;
    /// Counts one more stage as shown, at `time`.
    void addPopupShownInfo(int popupId, double time, std::string requirementsHash);
    void removePopupShownInfo(int popupId);
    /// Forgets every popup whose id is not in the list.
    void clearRemovedPopups(const std::vector<int>& livePopupIds);
    bool wasPopupShownForRequirements(int popupId, int stageIndex) const;

    void listFields(FieldList& field) override;

    std::map<int, GenericLivePopupShownInfo> popupShownInfoMap;
};
