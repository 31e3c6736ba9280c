/*
 * A BaseGenericPopup with a layout of its own, which closes up around a hidden title and fits its
 * card to the description once the texts are set.
 */
#pragma once

#include "settings/popups/BaseGenericPopup.h"

/// The generic dialog for a sentence or two.
class SmallGenericPopup : public BaseGenericPopup {
public:
    static SmallGenericPopup* create(LocalizedText title, LocalizedText description, LocalizedText confirm,
                                     Callback onConfirm = {}, LocalizedText cancel = {}, Callback onCancel = {});

protected:
    std::string getPlistName() const override { return "SmallGenericPopup.plist"; }
    void setText() override;
};
