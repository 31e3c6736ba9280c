#pragma once

#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/core/Value.h"

/// Posted when the server has settled which account the device plays; the sign-in and restore popups close on it.
inline constexpr std::string_view kNotificationRestoreSaveMenusClosed = "restoreSaveMenusClosed";
/// Posted when the choice between two accounts' games opens.
inline constexpr std::string_view kNotificationRestorePopupShown = "restorePopupShown";

/// Offers to restore the saved game of another account that the player has signed in to. The chosen user name waits
/// in the settings store until the server confirms it, and survives a restart meanwhile.
class RestoreSaveController : public engine::Service<RestoreSaveController> {
public:
    /// The server's list of accounts that the signed-in ids belong to.
    void chooseCrossplayUsername(const engine::ValueMap& accounts);
    void showRestorePopup(std::string username, double lastActiveTime);
    void selectCurrentUsername();
    void selectOtherUsername(std::string_view username);
    /// The server has bound the accounts to the chosen name; another name than the current one reloads its game.
    void restoreSuccess();
};
