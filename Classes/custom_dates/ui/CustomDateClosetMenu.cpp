/*
 * Picks out the event offer's outfit in the closet; without an offer controller, or for look 0, no
 * look is special.
 */
#include "custom_dates/ui/CustomDateClosetMenu.h"

#include "custom_dates/offer/CustomDateOfferController.h"

CustomDateClosetMenu* CustomDateClosetMenu::create() {
    return engine::createObjectFunction<CustomDateClosetMenu>();
}

bool CustomDateClosetMenu::isSpecialOutfit(int lookId) const {
    const CustomDateOfferController* offer = CustomDateOfferController::get();
    return offer && lookId != 0 && lookId == offer->getSpecialOutfitId();
}
