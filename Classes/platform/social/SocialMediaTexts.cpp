/*
 * Looks up a menu's two texts in the parameters and lets each fall back on its own, so a map that
 * gives just a title keeps it and takes the default description.
 */
#include "platform/social/SocialMediaTexts.h"

#include "Base/content/Parameters.h"
#include "Base/values/ValueAccessors.h"

MenuTexts socialMediaMenuTexts(std::string_view menu, std::string_view defaultTitle,
                               std::string_view defaultDescription) {
    const engine::ValueMap& texts =
        valueMapForKey(valueMapForKey(Parameters::get().getParameters(), "socialMedia"), menu);
    MenuTexts result{stringForKey(texts, "title"), stringForKey(texts, "description")};
    if (result.title.empty()) result.title = defaultTitle;
    if (result.description.empty()) result.description = defaultDescription;
    return result;
}
