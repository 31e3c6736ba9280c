#include "Base/hud/HudLayer.h"
#include "settings/menu/SettingsMenu.h"
#include "settings/profile/PlayerProfileController.h"

// The profile's settings button. The reworked profile is a page of its own, without the footer, and so is the
// settings page opened from it.
void PlayerProfileController::openSettings(bool throughProfile) {
    if (throughProfile) menuWillOpenThroughPlayerProfile();
    if (SettingsMenu* menu = SettingsMenu::create(!isProfileMenuReworkEnabled())) {
        HudLayer::get().showMenu(menu, Show::AtOnce);
    }
}
