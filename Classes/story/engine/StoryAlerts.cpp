/*
 * Shows the two story failure messages as native alerts through one helper, which translates the
 * title, message and button.
 */
#include "story/engine/StoryAlerts.h"

#include "Base/alerts/NativeAlertHandler.h"

namespace {

// The message is a translation key as well as the English text, so rewording it also needs its
// translations updated.
void showOops(std::string_view message, std::function<void()> onDismissed) {
    NativeAlertHandler::get().show({LocalizedText::createAndTranslate("Oops"),
                                    LocalizedText::createAndTranslate(message), LocalizedText::createAndTranslate("OK"),
                                    std::move(onDismissed)});
}

}  // namespace

void showConversationNotAvailableAlert(std::function<void()> onDismissed) {
    showOops("Something went wrong. This conversation is not available yet. Check again later!",
             std::move(onDismissed));
}

void showBrokenInstructionAlert() {
    showOops("Something went wrong. Please restart the game!", {});
}
