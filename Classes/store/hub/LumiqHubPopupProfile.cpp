/*
 * Builds a popup's profile from its content record, keeping the requirements map unevaluated.
 */
#include "store/hub/LumiqHubPopupProfile.h"

#include "Base/values/ValueAccessors.h"

LumiqHubPopupProfile::LumiqHubPopupProfile(const engine::ValueMap& record)
    : Profile(record), requirements(valueMapForKey(record, "requirements")) {}
