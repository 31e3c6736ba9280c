/*
 * Fills the gallery header with the number of collected postcards out of the total. The layout's
 * subtitle serves as a template whose two placeholders are replaced once in init, so a header
 * keeps the counts from the moment it was created.
 */
#include "dating_experiences/ui/DatingExperiencesHeader.h"

#include "Base/localization/LocalizedText.h"
#include "Base/util/StringHelpers.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"

using namespace engine;

DatingExperiencesHeader* DatingExperiencesHeader::create(Size size) {
    return createObjectFunction<DatingExperiencesHeader>(size);
}

bool DatingExperiencesHeader::init(Size size) {
    if (!initScreen("DatingExperiencesHeader.plist", {.size = size})) return false;
    auto& subtitle = node<Label>("subtitle");
    std::string text = subtitle.getString();
    const auto [collected, total] = DatingExperiencesController::get().getCollectedAndTotalPostcardsCount();
    stringReplaceAllOriginal(text, "[collectedCount]", std::to_string(collected));
    stringReplaceAllOriginal(text, "[totalCount]", std::to_string(total));
    // The text already holds the final numbers, so it is set as it stands and not looked up as a
    // translation key.
    subtitle.setString(LocalizedText::createWithoutTranslating(text));
    return true;
}

bool DatingExperiencesHeader::onTouchBegan(const Touch& touch) {
    return isTouchWithinNode(touch, rootNode());
}
