/*
 * Looks up, translates and sets one label after another, in the order of the pairs.
 */
#include "store/hub/ui/LumiqHubTexts.h"

#include "Base/layout/QELLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"

void setLabelsFromTexts(QELLayer& screen, const engine::ValueMap& texts,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> keysToLabels) {
    for (const auto& [key, label] : keysToLabels) {
        const std::string text = stringForKey(texts, key);
        // An empty text skips the translation but is still set, so the layout's placeholder does
        // not stay visible.
        screen.setLabel(label, text.empty() ? LocalizedText::createEmpty() : LocalizedText::createAndTranslate(text));
    }
}
