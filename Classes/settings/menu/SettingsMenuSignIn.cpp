// Signing in and out from the settings page.

#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "engine/core/Settings.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/social/SignInMenu.h"
#include "platform/social/SignedInProvider.h"
#include "platform/social/SocialMediaTexts.h"
#include "settings/menu/SettingsMenu.h"
#include "settings/popups/SmallGenericPopup.h"

using namespace engine;

namespace {

// These texts are the defaults passed along with the "signOutMenu" key, and both results go
// through translation before they are shown.
constexpr std::string_view kDefaultTitle = "Sign Out";
constexpr std::string_view kDefaultDescription =
    "By signing out, your game progress up to this point will be restarted on this device until your next sign in. "
    "Are you sure you want to proceed?";
constexpr const char* kRestoreSaveReceived = "kRestoreSaveReceived";

}  // namespace

// One button serves both directions. With no provider signed in it opens the sign-in menu;
// otherwise it asks first and signs out of the one provider that was found.
void SettingsMenu::signInButtonClicked() {
    const SignInProvider provider = firstSignedInProvider();
    if (provider == SignInProvider::None) {
        AnalyticsController::buttonClicked("Sign In", "Social Media", "Settings");
        if (SignInMenu* menu = SignInMenu::create()) HudLayer::get().showPopup(menu, Show::Queued);
        return;
    }
    // The last branch takes every provider that is neither Facebook nor Google, so a provider
    // added to the enum would be logged as Apple until it gets its own case.
    const std::string_view logOut = provider == SignInProvider::Facebook ? "Facebook Log Out"
                                    : provider == SignInProvider::Google ? "Google Log Out"
                                                                         : "Apple Log Out";
    AnalyticsController::buttonClicked(logOut, "Social Media", "Settings");

    const MenuTexts texts = socialMediaMenuTexts("signOutMenu", kDefaultTitle, kDefaultDescription);
    SmallGenericPopup* popup = SmallGenericPopup::create(
        LocalizedText::createAndTranslate(texts.title), LocalizedText::createAndTranslate(texts.description),
        LocalizedText::createAndTranslate("YES"),
        [provider] {
            // The provider is captured by value because this runs after the click handler has
            // returned. It is the same one that was logged above.
            signOut(provider);
            // Cleared only on YES. The NO button is given no callback here.
            Settings::get().setBool(kRestoreSaveReceived, false);
        },
        LocalizedText::createAndTranslate("NO"));
    if (popup) HudLayer::get().showPopup(popup, Show::Queued);
}
