/*
 * Ties the shared walk from the closet to the date to custom dates: the closet is closed through
 * CustomDateController, and the interstitial asked for is the one for a started custom date.
 */
#include "custom_dates/ui/CustomDateClosetCompletedTransitionMenu.h"

#include "custom_dates/control/CustomDateController.h"
#include "platform/marketing/AdPlacements.h"

CustomDateClosetCompletedTransitionMenu* CustomDateClosetCompletedTransitionMenu::create(int conversationId,
                                                                                         const DateCouple& couple,
                                                                                         Callback onFinished) {
    return engine::createObjectFunction<CustomDateClosetCompletedTransitionMenu>(conversationId, couple,
                                                                                 std::move(onFinished));
}

void CustomDateClosetCompletedTransitionMenu::closeClosetMenu() {
    CustomDateController::get().closeClosetMenu();
}

std::optional<InterstitialPlacement> CustomDateClosetCompletedTransitionMenu::getInterstitialPlacement() const {
    // A value here gives this transition an ad placement; the return type would also allow none.
    return InterstitialPlacement::CustomDateStarted;
}
