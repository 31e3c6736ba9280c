#pragma once

#include "settings/popups/BaseGenericPopup.h"

/// The large generic dialog with a picture above its texts.
class IconGenericPopup : public BaseGenericPopup {
public:
    /// With `fit`, the icon is scaled to its frame.
    static IconGenericPopup* create(engine::Node* icon, LocalizedText title, LocalizedText description,
                                    LocalizedText confirm, Callback onConfirm, LocalizedText cancel, Callback onCancel,
                                    bool fit);
    using BaseGenericPopup::init;
    bool init(engine::Node* icon, LocalizedText title, LocalizedText description, LocalizedText confirm,
              Callback onConfirm, LocalizedText cancel, Callback onCancel, bool fit);

    /// Moves the icon to these fractions of its frame.
    void setIconRelativePosition(engine::Vec2 fractions);
    /// Lowers the icon until its top edge is `overhang` design points above the card's, and lengthens the card above
    /// the texts to make room, so that an icon wider than the card's edge can carry hides nothing behind the popup.
    void setIconInsideCard(float overhang);

protected:
    std::string getPlistName() const override { return "LargeGenericPopup.plist"; }
    void setText() override;

private:
    void setIcon(bool fit);
    void setTitleLabelDimensions();

    engine::Node* icon_ = nullptr;
};
