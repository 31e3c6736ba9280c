/*
 * Declares a generic dialog that differs from its base in the layout it loads and in fitting the
 * card to its text.
 */
#pragma once

#include "settings/popups/BaseGenericPopup.h"

/// The generic dialog for a longer text.
class LargeGenericPopup : public BaseGenericPopup {
public:
    // Leaving out the cancel text gives a dialog with a single, centred button.
    static LargeGenericPopup* create(LocalizedText title, LocalizedText description, LocalizedText confirm,
                                     Callback onConfirm = {}, LocalizedText cancel = {}, Callback onCancel = {});

protected:
    std::string getPlistName() const override { return "LargeGenericPopup.plist"; }
    void setText() override;
};
