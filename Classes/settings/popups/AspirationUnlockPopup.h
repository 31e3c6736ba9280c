#pragma once

#include "settings/popups/IconGenericPopup.h"

/// Offers an aspiration. Its button does not close it: that is left to `confirmCallback`, which the creator sets.
class AspirationUnlockPopup : public IconGenericPopup {
public:
    static AspirationUnlockPopup* create(engine::Node* icon, LocalizedText title, LocalizedText description,
                                         LocalizedText buttonText);

    void confirmButtonClicked() override;
};
