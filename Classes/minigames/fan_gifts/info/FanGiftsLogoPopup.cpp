#include "minigames/fan_gifts/info/FanGiftsLogoPopup.h"

#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "settings/popups/IconGenericPopup.h"

using engine::Sprite;

IconGenericPopup* createFanGiftsLogoPopup(const FanGiftsLogoPopup& popup) {
    Sprite* logo = Sprite::create("logo_placeholder.webp");
    if (logo) logo->setScale(QELDeviceInfo::getDeviceScale());
    const auto translated = [](const std::string& text) {
        return text.empty() ? LocalizedText::createEmpty() : LocalizedText::createAndTranslate(text);
    };
    auto* dialog = IconGenericPopup::create(logo, LocalizedText::createEmpty(), translated(popup.text),
                                            translated(popup.confirm), popup.onConfirm, translated(popup.cancel), {},
                                            /*fit=*/false);
    if (dialog) dialog->outsideTouchExits = popup.outsideTouchCloses;
    return dialog;
}
