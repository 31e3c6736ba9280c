#include "minigames/fan_gifts/info/FanGiftsLogoPopup.h"

#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "settings/popups/IconGenericPopup.h"

using engine::Sprite;

namespace {

/// The logo's picture has room for its glow above the pill, which may stand out of the card by this much.
constexpr float kLogoOverhang = 16;

}  // namespace

IconGenericPopup* createFanGiftsLogoPopup(const FanGiftsLogoPopup& popup) {
    Sprite* logo = Sprite::create("logo_placeholder.webp");
    if (logo) logo->setScale(QELDeviceInfo::getDeviceScale());
    const auto translated = [](const std::string& text) {
        return text.empty() ? LocalizedText::createEmpty() : LocalizedText::createAndTranslate(text);
    };
    auto* dialog = IconGenericPopup::create(logo, LocalizedText::createEmpty(), translated(popup.text),
                                            translated(popup.confirm), popup.onConfirm, translated(popup.cancel), {},
                                            /*fit=*/false);
    if (!dialog) return nullptr;
    dialog->outsideTouchExits = popup.outsideTouchCloses;
    // Riding on the card's edge, the logo would lie over whatever is behind the popup.
    dialog->setIconInsideCard(kLogoOverhang);
    return dialog;
}
