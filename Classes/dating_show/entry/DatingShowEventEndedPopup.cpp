/*
 * Sizes and places the popup's parts only once its layout has loaded.
 */
#include "dating_show/entry/DatingShowEventEndedPopup.h"

bool DatingShowEventEndedPopup::init() {
    if (!initLayout()) return false;
    setSizesAndPositions();
    return true;
}
