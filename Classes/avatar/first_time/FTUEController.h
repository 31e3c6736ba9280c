#pragma once

#include <string_view>

/// Posted when the welcome gift's popup closes, which ends the first-time flow.
inline constexpr std::string_view kNotificationWelcomeBundleCollected = "welcomeBundleCollected";

/// Posted once the genres of the first matches are picked, before the profile is made.
inline constexpr std::string_view kNotificationFTUECompleted = "ftueCompleted";

/// Leads a new player from the privacy policy to the welcome gift.
///
/// It alone knows the order of the steps: each screen is given a callback that stores its result and opens the next.
/// All that survives a restart is four flags of the session state.
class FTUEController {
public:
    FTUEController() = delete;

    /// At game start, opens the first step that the player has not finished, if any.
    static void checkFTUECompletion(bool firstSession);

private:
    static void showPrivacyPolicy();
    static void acceptPrivacyPolicy();
    static void requestIDFATracking();
    static void playIntroCutScene();
    static void openFTUEChooseNameMenu(bool afterIntro);
    static void openFTUEChooseAvatarMenu();
    static void openFTUEPickZodiacMenu();
    static void openFTUEPickTraitMenu();
    static void openFTUEPickStoryGenreMenu();
    static void openFTUEProfileCreatingMenu();
    static void openWelcomeBundle();
};
