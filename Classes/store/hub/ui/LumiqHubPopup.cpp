/*
 * Builds a popup in one of two looks and holds two callbacks that each run at most once per
 * setting. One runs on entering; the other goes along with the exit that the go button starts, so
 * closing the popup in another way does not run it.
 */
#include "store/hub/ui/LumiqHubPopup.h"

#include "Base/values/ValueAccessors.h"
#include "engine/render/Sprite.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/ui/LumiqHubTexts.h"

using namespace engine;

LumiqHubPopup* LumiqHubPopup::create(Callback onGo) {
    return createObjectFunction<LumiqHubPopup>(std::move(onGo));
}

bool LumiqHubPopup::init(Callback onGo) {
    if (!initPopup("LumiqHubPopup.plist")) return false;
    onGo_ = std::move(onGo);

    const LumiqHubController& hub = LumiqHubController::get();
    const bool promoted = hub.isPromoUnlocked();
    setLabelsFromTexts(*this, valueMapForKey(hub.getUIParameters(), promoted ? "lumiqHubPopupUIUS" : "lumiqHubPopupUI"),
                       {{"speechBubbleText", "bubbleLabel"}, {"infoTopText", "topText"}, {"goButtonText", "goLabel"}});
    // Texts and pictures follow the same flag, so they have to be switched together.
    if (promoted) {
        node<Sprite>("background").setTexture("111_popup_background_us.webp");
        node<Sprite>("infoBackground").setTexture("111_lumiq_hub_content_us.webp");
        node("lumiqHubLogo").setVisible(false);
    }
    return true;
}

void LumiqHubPopup::onEnter() {
    QELLayer::onEnter();
    // Emptied before it runs, so entering the scene again does not repeat it. It has to be set
    // before the popup enters.
    if (onEnter_) std::exchange(onEnter_, {})();
}

Handler LumiqHubPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"goClicked", &LumiqHubPopup::onGoButtonClicked}});
}

void LumiqHubPopup::onGoButtonClicked() {
    exitMenuWithCallback(std::exchange(onGo_, {}));
}
