/*
 * Builds the popup from three translated texts; the empty text and the empty arguments leave the
 * remaining slots of the generic popup unused.
 */
#include "story/dating_common/TimesUpPopup.h"

#include "Base/localization/LocalizedText.h"
#include "settings/popups/SmallGenericPopup.h"

SmallGenericPopup* createTimesUpPopup(std::string_view description) {
    return SmallGenericPopup::create(LocalizedText::createAndTranslate("Time’s up!"),
                                     LocalizedText::createAndTranslate(description),
                                     LocalizedText::createAndTranslate("Ok"), {}, LocalizedText::createEmpty(), {});
}
