// The account deletion that the settings page starts: two confirmations, one request, and either a wipe and reload
// or a failure notice that leaves everything as it was.

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSTime.h"
#include "Base/server/connection/QRSCacheManager.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "Base/server/requests/QRSGame.h"
#include "Base/threads/ThreadController.h"
#include "platform/bridge/DidomiController.h"
#include "platform/social/SignedInProvider.h"
#include "settings/account/LocalWipe.h"
#include "settings/menu/SettingsMenu.h"
#include "settings/popups/SmallGenericPopup.h"
#include "shell/app/GameApp.h"
#include "shell/state/SaveGameController.h"

namespace {

// How long startAccountDeletion waits for an answer before the request counts as failed.
constexpr float kDeletionTimeout = 10;
// Names the timer, so that stopWaitingForDeletion can cancel it.
constexpr std::string_view kTimeoutKey = "accountDeletionTimeout";
constexpr std::string_view kMenuQueueMoved = "executionControllerRefreshed";
constexpr int kListenerPriority = 1;

constexpr std::string_view kTitle = "Delete Account";
constexpr std::string_view kFirstQuestion =
    "By selecting \"Confirm\", you will trigger the process of account deletion. All the stored information about "
    "your account will be deleted, including your game progress. Please be careful as this process cannot be "
    "reversed.";
constexpr std::string_view kSecondQuestion =
    "Are you sure you want to proceed with deleting your account and all of your game progress?\nPlease select "
    "\"Yes\" if you want to proceed with deletion, or \"No\" if you want to keep your account. This process is "
    "irreversible.";
constexpr std::string_view kFailure = "Account deletion failed!\nPlease try again in a few moments.";

LocalizedText translated(std::string_view english) {
    return LocalizedText::createAndTranslate(english);
}

void enableShopButtons() {
    HudHeader::get().setTouchEnabledOnInAppButtons(true);
}

}  // namespace

// Asks the first question and blocks the shop buttons for the rest of the flow. Every later path
// that ends without a deletion has to unblock them: a closed popup, a "No", a popup that could not
// be created, or the failure notice.
void SettingsMenu::deleteAccountButtonClicked() {
    SmallGenericPopup* popup = SmallGenericPopup::create(
        translated(kTitle), translated(kFirstQuestion), translated("Confirm"), [this] { confirmDeletionClicked(); },
        LocalizedText(), nullptr);
    // The buttons are still enabled at this point, so there is nothing to undo.
    if (!popup) return;
    popup->ignoreOutsideTouch = true;
    // Any road out but "Confirm" leaves the flow, and gives the shop buttons back.
    popup->closedCallback = [popup] {
        // A confirm callback that is still set is read as "Confirm" not having been chosen. This
        // relies on the popup dropping the callback before it closes when the button is pressed.
        if (popup->confirmCallback) enableShopButtons();
    };
    HudLayer::get().showPopup(popup, Show::AtOnce);
    HudHeader::get().setTouchEnabledOnInAppButtons(false);
}

// Asks the second question. "Yes" sends nothing yet: it only registers an observer, and the next
// move of the menu queue starts the request.
void SettingsMenu::confirmDeletionClicked() {
    SmallGenericPopup* popup = SmallGenericPopup::create(
        translated(kTitle), translated(kSecondQuestion), translated("Yes"),
        [this] {
            // Starts once this popup has left the screen.
            addObserver(
                kMenuQueueMoved, [this] { startAccountDeletion(); }, kListenerPriority);
        },
        translated("No"), enableShopButtons);
    // Unlike in the first step, the shop buttons are already off here and must be given back.
    if (!popup) return enableShopButtons();
    popup->ignoreOutsideTouch = true;
    popup->showExitButton = false;
    // The back key closes it without a choice, which counts as "No".
    popup->cancelOnExit = true;
    HudLayer::get().showPopup(popup, Show::AtOnce);
}

void SettingsMenu::startAccountDeletion() {
    // The queue can move again while the request is running, and an observer left in place would
    // then send a second one.
    removeObserver(kMenuQueueMoved);
    AnimationController::animateLoading();
    // onDeletionFailed takes this flag back, while the success path leaves it set through the
    // reload.
    QRSManager::get().accountDeletionInProgress = true;
    QRSGame::get().deleteUserAccount(QRSTime::currentTimeServer());
    addObserver(
        kNotificationUserDeleted, [this] { onDeletionSuccessfull(); }, kListenerPriority);
    addObserver(
        kNotificationUserDeletionFailed, [this] { onDeletionFailed(); }, kListenerPriority);
    // Three things can now end the wait: the success notice, the failure notice or this timer.
    // Silence from the server is handled just like a refusal.
    scheduleOnce(kTimeoutKey, kDeletionTimeout, [this](float) { onDeletionFailed(); });
}

// Both outcomes call this first, so whichever arrives first shuts out the others. With a timeout
// of 10, an answer at 4 cancels the timer, and an answer at 12 finds no observer left.
void SettingsMenu::stopWaitingForDeletion() {
    removeObserver(kNotificationUserDeleted);
    removeObserver(kNotificationUserDeletionFailed);
    unschedule(kTimeoutKey);
}

// Signs the player out and removes the stored data here, then leaves the game states to the GL
// thread.
void SettingsMenu::onDeletionSuccessfull() {
    stopWaitingForDeletion();
    signOut(firstSignedInProvider());
    if (DidomiController::m_consentRequired) DidomiController::resetConsentPreferences();
    AnimationController::stopLoadingAnimation();
    wipeLocalPlayerData();
    // The task captures nothing from this page, so it does not depend on the page still being
    // there when it runs.
    runOnGLThread([] {
        // Messages still waiting belong to the deleted account and are removed before the new
        // states exist.
        QRSManager::get().getConnectionManager().getCacheManager().removeMessagesFromCacheAndQueue();
        GameApp& app = GameApp::get();
        app.accountDeleted = true;
        app.createGameStates();
        // The order matters: saving after createGameStates writes the fresh states, and doing it
        // before reloadGame keeps the reload from finding the old progress.
        SaveGameController::get().save();
        app.reloadGame();
    });
}

// Serves the server's refusal and the timeout alike. No local data has been touched by then, so
// the player can go on playing or start the deletion again.
void SettingsMenu::onDeletionFailed() {
    stopWaitingForDeletion();
    AnimationController::stopLoadingAnimation();
    QRSManager::get().accountDeletionInProgress = false;
    SmallGenericPopup* popup = SmallGenericPopup::create(translated(kTitle), translated(kFailure),
                                                         translated("Confirm"), nullptr, LocalizedText(), nullptr);
    if (!popup) return enableShopButtons();
    // "Confirm" has no callback of its own in this notice, so the buttons come back through its
    // closing.
    popup->closedCallback = enableShopButtons;
    HudLayer::get().showPopup(popup, Show::AtOnce);
}
