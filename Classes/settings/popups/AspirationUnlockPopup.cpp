#include "settings/popups/AspirationUnlockPopup.h"

AspirationUnlockPopup* AspirationUnlockPopup::create(engine::Node* icon, LocalizedText title, LocalizedText description,
                                                     LocalizedText buttonText) {
    return engine::createObjectFunction<AspirationUnlockPopup>(icon, std::move(title), std::move(description),
                                                               std::move(buttonText), Callback{},
                                                               LocalizedText::createEmpty(), Callback{}, /*fit=*/true);
}

void AspirationUnlockPopup::confirmButtonClicked() {
    // A copy, since closing the popup may drop the callback while it runs.
    if (const Callback callback = confirmCallback) callback();
}
