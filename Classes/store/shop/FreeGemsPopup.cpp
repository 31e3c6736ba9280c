/*
 * Shows a popup as large as the main layer, with one button for the offer wall and one for
 * surveys. setAppearance sets both from the ad controller's present state, first in init and again
 * on each TapResearch placement notification after the popup has entered. Taps arrive by selector
 * name and go straight to the ad controller.
 */
#include "store/shop/FreeGemsPopup.h"

#include "Base/hud/MainLayer.h"
#include "Base/nodes/ShaderEffects.h"
#include "engine/scene/MenuItem.h"
#include "platform/ads/AdController.h"
#include "platform/bridge/TapResearchWrapper.h"

using namespace engine;

FreeGemsPopup* FreeGemsPopup::create() {
    return createObjectFunction<FreeGemsPopup>();
}

bool FreeGemsPopup::init() {
    if (!initPopup("FreeGemsPopup.plist", {.exit = Exit::AtOnce, .size = MainLayer::get().getContentSize()})) {
        return false;
    }
    setAppearance();
    return true;
}

void FreeGemsPopup::onEnter() {
    QELLayer::onEnter();
    addObserver(kNotificationTapResearchPlacementUpdated, &FreeGemsPopup::setAppearance);
}

Handler FreeGemsPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"offerwallClicked", &FreeGemsPopup::offerwallClicked},
                         {"surveyClicked", &FreeGemsPopup::surveyClicked}});
}

void FreeGemsPopup::setAppearance() {
    // A button and its icon change together, so an unavailable way is both disabled and grey.
    const auto offer = [this](std::string_view button, std::string_view icon, bool available) {
        node<MenuItem>(button).setEnabled(available);
        toggleGrayscaleShader(node(icon), !available);
    };
    const AdController& ads = AdController::get();
    offer("offerwallButton", "offerwallIcon", ads.isOfferWallAvailable());
    // A survey needs both: its conditions met and one available.
    offer("surveyButton", "surveyIcon", ads.areConditionsForSurveyMet() && ads.isSurveyAvailable());
}

void FreeGemsPopup::offerwallClicked() {
    AdController::get().showOfferWall();
}

void FreeGemsPopup::surveyClicked() {
    AdController::get().showSurvey();
}
