#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "engine/core/Value.h"

class GenericLivePopupProfile;

/// Shows the announcements that the operators configure on the server. The parameter list "genericLivePopups" says
/// which records of the table "genericLivePopups" are live, in the order in which they are tried, and the stages of
/// each: a stage shows once, when its requirements hold and its "delayDays" have passed since the stage before.
///
/// The device keeps the requirement hash of each stage that it has shown (`GenericLivePopupUIState`), so that an
/// edited stage starts its popup over, while appended stages carry on. Times are server seconds.
class GenericLivePopupController {
public:
    static GenericLivePopupController& get();

    /// The hash that stands for a stage's requirements in the saved state.
    static std::uint64_t getPopupShowRequirementsHash(const engine::Value& stage);

    /// Every live popup's pictures come with its download.
    void addDLCIds(std::set<int>& ids) const;
    /// Empty when the parameters have none.
    const engine::ValueVector& getPopupParameters() const;
    /// Forgets what was shown of a popup whose shown stages have changed, or that is no longer live. At game start.
    void checkRequirementHashes();
    /// Shows the first live popup that is due, if any. True when one is queued.
    bool tryToShowPopups();
    bool tryToShowPopups(double serverTime);
    /// Queues the popup of that record; `onShown` runs when it enters the screen. Nothing for an unknown id.
    bool showPopup(int popupId, std::function<void()> onShown);
    /// Opens the popup's link in the browser, or else its menu.
    static void openPopupDestination(const GenericLivePopupProfile& profile);
};
