/*
 * Keeps the per-popup progress in a map and describes it, field by field, to the saving code. An
 * entry comes into being with the first stage shown, grows by one hash for each further stage, and
 * is erased when the progress is to start over.
 */
#include "settings/live_popups/GenericLivePopupUIState.h"

#include <algorithm>

#include "Base/saving/FieldList.h"

namespace {

// Both classes are registered by name during static initialisation.
const FactoryRegister<GenericLivePopupUIState> kStateRegistration("GenericLivePopupUIState");
const FactoryRegister<GenericLivePopupShownInfo> kShownInfoRegistration("GenericLivePopupShownInfo");

}  // namespace

void GenericLivePopupShownInfo::listFields(FieldList& field) {
    // These names are the keys of the saved data, so renaming one would lose touch with existing
    // saves.
    field("shownTimestamp", shownTimestamp);
    field("requirementsHashVector", requirementsHashVector);
}

const GenericLivePopupShownInfo* GenericLivePopupUIState::getPopupShownInfo(int popupId) const {
    const auto found = popupShownInfoMap.find(popupId);
    // The pointer leads into the map and is valid until that entry is erased.
    return found == popupShownInfoMap.end() ? nullptr : &found->second;
}

void GenericLivePopupUIState::addPopupShownInfo(int popupId, double time, std::string requirementsHash) {
    // The lookup creates an empty entry for a popup's first stage; later stages extend the same
    // one and replace its time.
    GenericLivePopupShownInfo& info = popupShownInfoMap[popupId];
    info.shownTimestamp = time;
    info.requirementsHashVector.push_back(std::move(requirementsHash));
}

void GenericLivePopupUIState::removePopupShownInfo(int popupId) {
    popupShownInfoMap.erase(popupId);
}

void GenericLivePopupUIState::clearRemovedPopups(const std::vector<int>& livePopupIds) {
    std::erase_if(popupShownInfoMap, [&](const auto& entry) {
        return std::ranges::find(livePopupIds, entry.first) == livePopupIds.end();
    });
}

bool GenericLivePopupUIState::wasPopupShownForRequirements(int popupId, int stageIndex) const {
    const GenericLivePopupShownInfo* info = getPopupShownInfo(popupId);
    // Indices start at 0: two hashes mean that stages 0 and 1 were shown and stage 2 was not.
    return info && std::ssize(info->requirementsHashVector) > stageIndex;
}

void GenericLivePopupUIState::listFields(FieldList& field) {
    field("popupShownInfoMap", popupShownInfoMap);
}
