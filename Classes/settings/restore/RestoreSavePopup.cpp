/*
 * Puts two choices before the player and follows each with a yes/no confirmation, so that neither
 * save is given up on a single tap. Nothing is decided here: the confirmation callbacks pass the
 * answer to RestoreSaveController. The restore path leaves this popup open under its confirmation,
 * while the continue path closes it first and has the controller show it again on "No".
 */
#include "settings/restore/RestoreSavePopup.h"

#include "Base/hud/HudLayer.h"
#include "Base/layout/WeakScreen.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/TouchableLayer.h"
#include "Base/util/TimeHelpers.h"
#include "settings/popups/LargeGenericPopup.h"
#include "settings/restore/RestoreSaveController.h"

using namespace engine;

namespace {

constexpr std::string_view kRestoreText =
    "By restoring your old save game progress, you will permanently lose all current progress including all the "
    "currencies and other account information. If you accept, all other devices connected to this social account "
    "will have their progress shared with this device. Are you sure you want to proceed?";
constexpr std::string_view kKeepText =
    "By keeping your current save game progress you will permanently lose the old information and progress (from "
    "[date]) connected with this social account. Current save game progress will replace the old one on ALL devices "
    "connected to this social account and all future progress will be shared between those devices. Are you sure "
    "you want to proceed?";

LocalizedText translated(std::string_view english) {
    return LocalizedText::createAndTranslate(english);
}

}  // namespace

RestoreSavePopup* RestoreSavePopup::create(std::string username, double lastActiveTime) {
    return createObjectFunction<RestoreSavePopup>(std::move(username), lastActiveTime);
}

bool RestoreSavePopup::init(std::string username, double lastActiveTime) {
    if (!initPopup("RestoreSavePopup.plist")) return false;
    addObserver(
        kNotificationRestoreSaveMenusClosed, [this] { exitMenu(); }, 1);
    username_ = std::move(username);
    lastActiveTime_ = lastActiveTime;
    return true;
}

// A selector other than the two in the table falls back to exitMenu, which leaves without choosing
// a save.
Handler RestoreSavePopup::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"restoreButtonClicked", &RestoreSavePopup::restoreClicked},
                   {"continueButtonClicked", &RestoreSavePopup::continueClicked}},
                  &RestoreSavePopup::exitMenu);
}

void RestoreSavePopup::onTouchEnded(const Touch& touch) {
    if (!TouchableLayer::isTouchWithinNode(touch, node("touchAreaNode"))) restoreClicked();
}

void RestoreSavePopup::restoreClicked() {
    // The popup can go away while the confirmation is up, for instance through the observer set in
    // init. The callback therefore holds a weak reference to it and its own copy of the name.
    WeakScreen self(this);
    LargeGenericPopup* confirmation = LargeGenericPopup::create(
        translated("Restore progress"), translated(kRestoreText), translated("Yes"),
        [self, username = username_] {
            RestoreSaveController::get().selectOtherUsername(username);
            // Looked up after the selection, so that if that call has already closed the popup,
            // the result is null and exitMenu is skipped.
            if (QELLayer* screen = self.get()) screen->exitMenu();
        },
        translated("No"));
    if (confirmation) HudLayer::get().showPopup(confirmation, Show::AtOnce);
}

void RestoreSavePopup::continueClicked() {
    // Copied before exitMenu, which may let go of this popup; no member is touched after that
    // call.
    const std::string username = username_;
    const double lastActiveTime = lastActiveTime_;
    exitMenu();
    // The placeholder is filled in after translation, so each translated text must keep "[date]"
    // exactly as it stands. The format gives dates such as 2024-03-09.
    LocalizedText text = translated(kKeepText).with("[date]", customStringFromTimestamp(lastActiveTime, "%Y-%m-%d"));
    LargeGenericPopup* confirmation = LargeGenericPopup::create(
        translated("Current game"), std::move(text), translated("Yes"),
        [] { RestoreSaveController::get().selectCurrentUsername(); }, translated("No"),
        [username, lastActiveTime] { RestoreSaveController::get().showRestorePopup(username, lastActiveTime); });
    if (confirmation) HudLayer::get().showPopup(confirmation, Show::AtOnce);
}
