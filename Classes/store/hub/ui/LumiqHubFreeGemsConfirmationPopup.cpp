/*
 * Shows a gem amount with texts from the controller's UI parameters, then hands control back to
 * whoever opened it. The confirm button is bound to exitMenu itself, so a tap and a call to
 * exitMenu take the same path to the callback.
 */
#include "store/hub/ui/LumiqHubFreeGemsConfirmationPopup.h"

#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/ui/LumiqHubTexts.h"

using namespace engine;

LumiqHubFreeGemsConfirmationPopup* LumiqHubFreeGemsConfirmationPopup::create(int gems, Callback onClosed) {
    return createObjectFunction<LumiqHubFreeGemsConfirmationPopup>(gems, std::move(onClosed));
}

bool LumiqHubFreeGemsConfirmationPopup::init(int gems, Callback onClosed) {
    if (!initPopup("LumiqHubFreeGemsConfirmationPopup.plist")) return false;
    backKeyAction = BackKeyAction::Ignore;
    onClosed_ = std::move(onClosed);
    setLabelsFromTexts(
        *this, valueMapForKey(LumiqHubController::get().getUIParameters(), "lumiqHubFreeGemsPopupUI"),
        {{"title", "titleLabel"}, {"description", "descriptionLabel"}, {"buttonText", "confirmBtnLabel"}});
    setLabel("rewardAmountLabel", LocalizedText::createFromInteger(gems, "+"));
    return true;
}

Handler LumiqHubFreeGemsConfirmationPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"confirmBtnClicked", &LumiqHubFreeGemsConfirmationPopup::exitMenu}});
}

// The callback is moved out of the member before the exit starts, so a second call while the popup
// is leaving passes on an empty one and the caller hears of the closing once.
void LumiqHubFreeGemsConfirmationPopup::exitMenu() {
    exitMenuWithCallback(std::exchange(onClosed_, {}));
}
