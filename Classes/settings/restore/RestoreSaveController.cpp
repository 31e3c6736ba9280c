/*
 * Settles which account's saved game the device goes on with. The server's account list leads
 * either straight to the current user name or to a popup that offers the other one. Both choices
 * are written to the settings and handed to the social data in the same way. The server's
 * confirmation arrives later and is compared with the stored name, which is then removed.
 */
#include "settings/restore/RestoreSaveController.h"

#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSDataManager.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/core/Settings.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/social/QRSSocial.h"
#include "settings/restore/RestoreSavePopup.h"
#include "shell/app/GameApp.h"

using namespace engine;

namespace {

constexpr const char* kChosenUsername = "kUserDefaultNewCrossplayUsername";

void choose(std::string_view username) {
    Settings::get().setString(kChosenUsername, username);
    QRSSocial::get().setUsernameForSocialData(username);
}

}  // namespace

// Only the first account in the list is considered. No accounts, a blank name or the device's own
// name choose the current user without asking, while a first entry that is not a map, or is an
// empty one, ends the method with no choice made. Without a HUD nothing happens at all, not even
// the notification.
void RestoreSaveController::chooseCrossplayUsername(const ValueMap& accounts) {
    if (!HudLayer::exists()) return;
    postNotification(kNotificationRestoreSaveMenusClosed);
    const ValueVector& users = valueVectorForKey(accounts, "users");
    if (users.empty()) return selectCurrentUsername();
    if (!users.front().isMap()) return;
    const ValueMap& first = users.front().asValueMap();
    if (first.empty()) return;
    std::string username = stringForKey(first, "username");
    if (username.empty() || username == QRSDataManager::getUsername()) return selectCurrentUsername();
    showRestorePopup(std::move(username), doubleForKey(first, "lastActiveTime"));
}

void RestoreSaveController::showRestorePopup(std::string username, double lastActiveTime) {
    postNotification(kNotificationRestorePopupShown);
    if (RestoreSavePopup* popup = RestoreSavePopup::create(std::move(username), lastActiveTime)) {
        HudLayer::get().showPopup(popup, Show::Queued);
    }
    AnalyticsController::existingAccountPopupShown();
}

// Keeping the current game is also recorded as a choice, so that the confirmation finds a name
// equal to the current one and reloads nothing.
void RestoreSaveController::selectCurrentUsername() {
    choose(QRSDataManager::getUsername());
}

void RestoreSaveController::selectOtherUsername(std::string_view username) {
    choose(username);
}

void RestoreSaveController::restoreSuccess() {
    postNotification(kNotificationRestoreSaveMenusClosed);
    const std::string chosen = Settings::get().getString(kChosenUsername);
    // Only a stored name that differs from the current one restores a game; with no stored choice
    // there is nothing to switch to.
    if (!chosen.empty() && chosen != QRSDataManager::getUsername()) {
        AnalyticsController::saveGameRestored();
        // The pictures are drawn again only when missing, and would show this device's face.
        AvatarCreator::deletePlayerImages();
        GameApp::get().restoreSaveGame();
    }
    // Removed in either case, so that a later confirmation does not act on an old choice.
    Settings::get().remove(kChosenUsername);
}
