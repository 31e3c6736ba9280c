/*
 * Builds the popup for chapters that lack the player's language, with one button to continue and
 * one to change language, and hands it to the HUD to show at once. Its texts are translated as it
 * is built.
 */
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizationController.h"
#include "settings/popups/SmallGenericPopup.h"

void LocalizationController::showNotLocalizedChapterPopup(std::function<void()> onContinue,
                                                          std::function<void()> onLanguage) {
    SmallGenericPopup* popup = SmallGenericPopup::create(
        LocalizedText::createAndTranslate("Coming Soon"),
        LocalizedText::createAndTranslate(
            "These chapters are not yet available in this language! Continue the story in English or read other "
            "stories available in your selected language!"),
        LocalizedText::createAndTranslate("Continue"), std::move(onContinue),
        LocalizedText::createAndTranslate("Language"), std::move(onLanguage));
    // Without a popup nothing is shown and neither callback is run from here.
    if (!popup) return;
    popup->outsideTouchExits = true;
    HudLayer::get().showPopup(popup, Show::AtOnce);
}
