/*
 * Builds the generic dialog on the large layout and sizes its card to the description, both steps
 * running inside the base initialisation.
 */
#include "settings/popups/LargeGenericPopup.h"

LargeGenericPopup* LargeGenericPopup::create(LocalizedText title, LocalizedText description, LocalizedText confirm,
                                             Callback onConfirm, LocalizedText cancel, Callback onCancel) {
    return engine::createObjectFunction<LargeGenericPopup>(std::move(title), std::move(description), std::move(confirm),
                                                           std::move(onConfirm), std::move(cancel),
                                                           std::move(onCancel));
}

void LargeGenericPopup::setText() {
    BaseGenericPopup::setText();
    // Must follow the base call, since it measures the text that call has just set.
    fitCardToDescription();
}
