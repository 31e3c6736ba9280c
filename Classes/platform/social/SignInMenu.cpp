/*
 * Builds the sign-in popup from its layout and connects its buttons to the provider controllers. A
 * click is reported to the analytics and then handed to the provider; the outcome does not return
 * to this class. For Google and Apple a flag in the settings marks that the sign-in began here.
 * The popup closes itself when the save-restore flow announces one of its two events.
 */
#include "platform/social/SignInMenu.h"

#include "Base/localization/LocalizedText.h"
#include "engine/core/Settings.h"
#include "engine/scene/Node.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/social/AppleSignInController.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GoogleSignInController.h"
#include "platform/social/SocialMediaTexts.h"
#include "settings/restore/RestoreSaveController.h"

using namespace engine;

namespace {

constexpr std::string_view kDefaultTitle = "Sign In";
constexpr std::string_view kDefaultDescription = "Sign in to your account to save your current game progress.";
constexpr std::string_view kCategory = "Social Media";
constexpr std::string_view kPlacement = "Settings";
constexpr const char* kGoogleLoginClicked = "googleLoginClicked";
constexpr const char* kAppleLoginClicked = "appleLoginClicked";
constexpr int kListenerPriority = 1;

}  // namespace

SignInMenu* SignInMenu::create() {
    return createObjectFunction<SignInMenu>();
}

bool SignInMenu::init() {
    if (!initPopup("SignInMenu.plist", {.backdrop = Backdrop::None})) return false;
    // The popup was opened without a backdrop, so this overlay is what dims the screen behind it.
    addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    backKeyAction = BackKeyAction::Ignore;
    // The save-restore flow that a sign-in may start takes the player's attention from here.
    for (const std::string_view event : {kNotificationRestoreSaveMenusClosed, kNotificationRestorePopupShown}) {
        addObserver(
            event, [this] { exitMenu(); }, kListenerPriority);
    }
    // Comes after `initPopup`, because it looks up nodes that the layout creates.
    setAppearance();
    return true;
}

Handler SignInMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"facebookButtonClicked", &SignInMenu::facebookClicked},
                   {"googleButtonClicked", &SignInMenu::googleClicked},
                   {"appleClicked", &SignInMenu::appleClicked}},
                  &SignInMenu::exitMenu);
}

void SignInMenu::setAppearance() {
    setTitleAndDescription();
    if (AppleSignInController::isSignInEnabled()) return;
    // Without the third button the other two close the gap that it leaves between them.
    node("appleButton").setVisible(false);
    // Each button moves by half its own height towards the other: with heights of 80, Facebook
    // goes from 300 to 260 and Google from 100 to 140. The moves are relative to the current
    // position, so running this twice on one layout would shift them twice.
    Node& facebook = node("facebookButton");
    facebook.setPositionY(facebook.getPositionY() - facebook.getBoundingBox().size.height / 2);
    Node& google = node("googleButton");
    google.setPositionY(google.getPositionY() + google.getBoundingBox().size.height / 2);
}

void SignInMenu::setTitleAndDescription() {
    // The defaults are passed along with the menu's key, and whichever texts come back are
    // translated afterwards, so the defaults serve as translation keys too.
    const MenuTexts texts = socialMediaMenuTexts("signInMenu", kDefaultTitle, kDefaultDescription);
    setLabel("title", LocalizedText::createAndTranslate(texts.title));
    setLabel("description", LocalizedText::createAndTranslate(texts.description));
}

void SignInMenu::facebookClicked() {
    // An open session ends the click here, before it is counted or a second login starts. The
    // Google button has no such check.
    if (FacebookCommunicator::isOpen()) return;
    AnalyticsController::buttonClicked("Facebook Sign In", kCategory, kPlacement);
    FacebookCommunicator::login();
}

void SignInMenu::googleClicked() {
    AnalyticsController::buttonClicked("Google Sign In", kCategory, kPlacement);
    GoogleSignInController::signIn();
    // The login is reported once the sign-in succeeds.
    Settings::get().setBool(kGoogleLoginClicked, true);
}

void SignInMenu::appleClicked() {
    AnalyticsController::buttonClicked("Apple Sign In", kCategory, kPlacement);
    // The click is counted before this check, so it is reported even where the provider is
    // disabled. The flag below is set only when a sign-in really starts.
    if (!AppleSignInController::isSignInEnabled()) return;
    AppleSignInController::signIn();
    Settings::get().setBool(kAppleLoginClicked, true);
}
