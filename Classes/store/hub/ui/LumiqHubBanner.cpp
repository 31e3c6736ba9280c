/*
 * Builds a banner from its layout, fills its two labels from the controller's quick purchase texts
 * and reports taps. The layout names its tap handler as text, which getHandleForSelector turns
 * into the method that opens the web shop and logs the click.
 */
#include "store/hub/ui/LumiqHubBanner.h"

#include "platform/analytics/AnalyticsController.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/ui/LumiqHubTexts.h"

using namespace engine;

LumiqHubBanner* LumiqHubBanner::create() {
    return createObjectFunction<LumiqHubBanner>();
}

bool LumiqHubBanner::init() {
    if (!QELLayer::init("LumiqHubBanner.plist")) return false;
    setContentSize(rootNode().getContentSize());
    attachLayout();
    // With a centred anchor that is not ignored, the position that the menu sets is the banner's
    // middle.
    setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorPointForPosition(false);
    acceptTouches = false;
    setLabelsFromTexts(*this, LumiqHubController::get().getQuickPurchaseParameters(),
                       {{"bubbleText", "bubbleLabel"}, {"buttonText", "buttonLabel"}});
    return true;
}

Handler LumiqHubBanner::getHandleForSelector(std::string_view name) {
    return select(name, {{"openLumiqHub", &LumiqHubBanner::openLumiqHub}});
}

void LumiqHubBanner::openLumiqHub() {
    LumiqHubController::get().openLumiqHub("QPPopUp");
    AnalyticsController::buttonClicked("LumiqHub", "", "QuickPurchase");
}
