/*
 * Reads one table record into the fields that the popup shows and the controller follows. Each
 * value is looked up by its key once, at construction.
 */
#include "settings/live_popups/GenericLivePopupProfile.h"

#include "Base/values/ValueAccessors.h"

using namespace engine;

GenericLivePopupProfile::GenericLivePopupProfile(const ValueMap& record)
    : Profile(record),
      bubbleText(stringForKey(record, "bubbleText")),
      bubbleTextColor(color3BForKey(record, "bubbleTextColor", colors::kWhite)),
      buttonText(stringForKey(record, "buttonText")),
      buttonTextColor(color3BForKey(record, "buttonTextColor", colors::kWhite)),
      showButtonIcon(boolForKey(record, "showButtonIcon")),
      link(stringForKey(record, "link")),
      openMenuType(stringForKey(record, "openMenuType")),
      analyticsName(stringForKey(record, "analyticsName")) {}
