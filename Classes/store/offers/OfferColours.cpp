/*
 * Applies optional colours from an offer's parameters to a label's text and shadow.
 */
#include "store/offers/OfferColours.h"

#include "Base/values/ValueAccessors.h"
#include "engine/text/Label.h"

using namespace engine;

void tintOfferLabel(Label& label, const ValueMap& colours, std::string_view key) {
    if (tryGetString(colours, key)) label.setTextColor(color3BForKey(colours, key, colors::kWhite));
}

void shadeOfferLabel(Label& label, const ValueMap& colours, std::string_view key) {
    // Without a shadow of its own the label gets one with no offset, directly behind the text.
    const auto& own = label.getStyle().shadow;
    label.enableShadow(color3BForKey(colours, key, colors::kWhite), own ? own->offset : Size{}, 0);
}
