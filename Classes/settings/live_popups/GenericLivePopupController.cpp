/*
 * Picks the announcement that is due by walking the live list against the stages saved on this
 * device. checkRequirementHashes first drops saved progress that no longer matches the parameters;
 * tryToShowPopups then takes the number of saved hashes as the index of the next stage, tests its
 * delay and requirements, and queues the popup through showPopup. Progress is written only by the
 * callback that the popup runs on entering the screen.
 */
#include "settings/live_popups/GenericLivePopupController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/content/Tables.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/server/QRSTime.h"
#include "Base/util/CityHash.h"
#include "Base/util/TimeHelpers.h"
#include "engine/core/PropertyList.h"
#include "platform/bridge/IosFunctions.h"
#include "settings/live_popups/GenericLivePopup.h"
#include "settings/live_popups/GenericLivePopupProfile.h"
#include "settings/live_popups/GenericLivePopupUIState.h"
#include "shell/app/GameApp.h"

using namespace engine;

namespace {

int popupIdOf(const Value& entry) {
    return intForKey(entry.asValueMap(), "profileId");
}

const ValueVector& stagesOf(const Value& entry) {
    return valueVectorForKey(entry.asValueMap(), "requirementsArray");
}

std::string hashText(const Value& stage) {
    return std::to_string(GenericLivePopupController::getPopupShowRequirementsHash(stage));
}

}  // namespace

// The whole stage is printed and hashed, "delayDays" included, so a changed delay counts as an
// edit just as a changed requirement does.
std::uint64_t GenericLivePopupController::getPopupShowRequirementsHash(const Value& stage) {
    return cityHash64(printPropertyList(stage));
}

void GenericLivePopupController::addDLCIds(std::set<int>& ids) const {
    for (const Value& entry : getPopupParameters()) {
        if (entry.isMap()) ids.insert(popupIdOf(entry));
    }
}

const ValueVector& GenericLivePopupController::getPopupParameters() const {
    return valueVectorForKey(Parameters::get().getParameters(), "genericLivePopups");
}

void GenericLivePopupController::checkRequirementHashes() {
    GenericLivePopupUIState& state = GenericLivePopupUIState::get();
    std::vector<int> liveIds;
    for (const Value& entry : getPopupParameters()) {
        if (!entry.isMap()) continue;
        const int popupId = popupIdOf(entry);
        liveIds.push_back(popupId);
        const GenericLivePopupShownInfo* info = state.getPopupShownInfo(popupId);
        if (!info) continue;

        // Stages that were cut from the list keep their count, so the popup stays finished.
        const ValueVector& stages = stagesOf(entry);
        // Only stages present on both sides are compared. With 2 saved hashes and 3 listed stages,
        // the first 2 are checked and the appended third is left to be shown.
        const size_t checked = std::min(info->requirementsHashVector.size(), stages.size());
        for (size_t stage = 0; stage < checked; ++stage) {
            if (hashText(stages[stage]) != info->requirementsHashVector[stage]) {
                // The removal destroys the entry that info points to, so the loop must end here
                // without reading it again.
                state.removePopupShownInfo(popupId);
                break;
            }
        }
    }
    state.clearRemovedPopups(liveIds);
}

bool GenericLivePopupController::tryToShowPopups() {
    return tryToShowPopups(QRSTime::currentTimeServer());
}

bool GenericLivePopupController::tryToShowPopups(double serverTime) {
    for (const Value& entry : getPopupParameters()) {
        if (!entry.isMap()) continue;
        const int popupId = popupIdOf(entry);
        const ValueVector& stages = stagesOf(entry);
        const GenericLivePopupShownInfo* info = GenericLivePopupUIState::get().getPopupShownInfo(popupId);
        // Two saved hashes make stage 2, the third, the next one. A popup with no saved entry
        // starts at stage 0, and one whose count reaches the list's size is finished.
        const int next = info ? static_cast<int>(info->requirementsHashVector.size()) : 0;
        if (next >= std::ssize(stages) || !stages[next].isMap()) continue;

        const ValueMap& stage = stages[next].asValueMap();
        // If the last stage was shown at second 1000000 and delayDays is 2, the next is due from
        // second 1172800. The first stage has no predecessor, so its delay counts from 0; info is
        // read only when next is above 0, which implies an entry.
        const double delay = intForKey(valueMapForKey(stage, "delayDays"), "value") * kSecondsPerDay;
        const double since = next == 0 ? 0 : info->shownTimestamp;
        if (serverTime < since + delay) continue;
        if (!RequirementsChecker::get().checkIfSatisfied(stage)) continue;

        // The stage counts once the popup is on screen: one that waits in the queue while the game closes is not.
        std::string hash = hashText(stages[next]);
        // The hash is taken now and kept by the callback, so what gets saved describes the stage
        // that was tested. When the popup cannot be made, the loop moves on to the next entry.
        if (showPopup(popupId, [popupId, hash = std::move(hash)] {
                GenericLivePopupUIState::get().addPopupShownInfo(popupId, QRSTime::currentTimeServer(), hash);
            })) {
            return true;
        }
    }
    return false;
}

bool GenericLivePopupController::showPopup(int popupId, std::function<void()> onShown) {
    // Both an unknown record and a failed creation return false before anything is queued, so
    // onShown never runs for them.
    const GenericLivePopupProfile* profile = GameProfile::get().getProfile(popupId, tables::kGenericLivePopups);
    if (!profile) return false;
    GenericLivePopup* popup = GenericLivePopup::create(*profile, std::move(onShown));
    if (!popup) return false;
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    return true;
}

void GenericLivePopupController::openPopupDestination(const GenericLivePopupProfile& profile) {
    if (!profile.link.empty()) {
        IosFunctions::openURL(profile.link);
    } else if (!profile.openMenuType.empty()) {
        GameApp::get().openMenu(profile.openMenuType, MenuOpenCause::Direct);
    }
}
