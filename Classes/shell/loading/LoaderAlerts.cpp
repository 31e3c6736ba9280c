// What the player is told when the game cannot simply go on.

#include "Base/alerts/NativeAlertHandler.h"
#include "Base/content/Parameters.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/app/GameApp.h"
#include "shell/loading/Loader.h"

namespace {

constexpr auto translated = LocalizedText::createAndTranslate;

void show(NativeAlert alert) {
    NativeAlertHandler::get().show(std::move(alert));
}

// Both update alerts report under this one name. "Yes" can come from either, "No" only from the
// one that can be declined.
void reportUpdateAnswer(std::string_view answer) {
    AnalyticsController::popupAnswered("Update game popup", "", answer);
}

void acceptUpdate() {
    reportUpdateAnswer("Yes");
    Loader::openStoreLink();
}

}  // namespace

void Loader::openStoreLink() {
    IosFunctions::openURL(stringForKey(Parameters::get().getParameters(), "appRateUrlAndroid"));
}

void Loader::connectionLost() {
    // The reload is already trying again while the alert shows.
    GameApp::get().reloadGame();
    showForceOnlineAlert();
}

void Loader::showForceOnlineAlert() {
    // An alert already on screen is left alone. The flag is set only past this point, so it stands
    // for the offline alert and not for another one.
    if (NativeAlertHandler::get().isAlertActive()) return;
    offlineAlertShown_ = true;
    // The button only clears the flag, as connectionLost has already started the reload.
    show({translated("Play online"), translated("To continue playing, you must be online!"), translated("Retry"),
          [this] { offlineAlertShown_ = false; }});
}

void Loader::connectionEstablished() {
    // Reads and clears the flag in one go. Without this test, each new connection would cancel
    // whatever alert is showing, such as the demand to update.
    if (std::exchange(offlineAlertShown_, false)) NativeAlertHandler::get().cancelActiveAlert();
}

void Loader::showNewVersionAvailableAlert() {
    // The server's notice alone is not enough; the parameters must also announce the version.
    if (!boolForKey(Parameters::get().getParameters(), "newVersionAvailable")) return;
    show({translated("New version"), translated("A new version of the game is available!"), translated("OK"),
          [] { reportUpdateAnswer("No"); }, translated("Update"), acceptUpdate});
}

// Has a single button, so unlike the notice of a new version it offers no way to decline.
void Loader::showUpdateGameAlert() {
    show({translated("Update game"), translated("To continue playing, you must update your game!"),
          translated("Update"), acceptUpdate});
}

// The reload waits for the tap here, which gives the player time to close the game on the other
// device first.
void Loader::showGameOpenedOnOtherDeviceAlert() {
    show({translated("Oops"),
          translated("You cannot run more than one game session using the same Orvalo ID at the same time. Please "
                     "close the game on the other device and try again!"),
          translated("Try again"), [] { GameApp::get().reloadGame(); }});
}

// OK has no handler, so the alert only informs; the reload named in the text is left to the
// player.
void Loader::showAccountDeletedAlert() {
    show({translated("Account Deleted"),
          translated("Your account, and all associated data, has been deleted.\n"
                     "You can create a new account by reloading the game."),
          translated("OK")});
}

// A tap on the button runs the whole loading again, and with it another attempt at the saved game.
void Loader::showSavedGameUnreadableAlert() {
    show({translated("Oops"), translated("Your game cannot be loaded right now. Please try again later!"),
          translated("Try again"), [] { GameApp::get().reloadGame(); }});
}
