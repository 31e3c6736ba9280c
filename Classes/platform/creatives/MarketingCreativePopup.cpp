/*
 * Fills the popup from a level and turns the player's way out into one call of the callback handed
 * to create. Both ways out, confirming and leaving, first go through answer, which empties the
 * stored callback, and then close the layer through QELLayer.
 */
#include "platform/creatives/MarketingCreativePopup.h"

#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"

using namespace engine;

MarketingCreativePopup* MarketingCreativePopup::create(Answer answer, const MarketingCreativeLevel& level) {
    return createObjectFunction<MarketingCreativePopup>(std::move(answer), level);
}

bool MarketingCreativePopup::init(Answer answer, const MarketingCreativeLevel& level) {
    if (!initPopup("MarketingCreativePopup.plist", {.backdrop = Backdrop::FadesIn})) return false;
    answer_ = std::move(answer);
    setAppearance(level);
    return true;
}

void MarketingCreativePopup::setAppearance(const MarketingCreativeLevel& level) {
    // Without its picture the icon keeps the layout's.
    if (!level.popupIconFileName.empty()) node<Sprite>("icon").setTexture(level.popupIconFileName);
    setLabel("title", LocalizedText::createAndTranslate(level.popupTitle));
    setLabel("description", LocalizedText::createAndTranslate(level.popupDescription));
    setLabel("rewardAmount", LocalizedText::createFromInteger<int>(level.gemsReward, "", ""));
}

Handler MarketingCreativePopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"confirmClicked", &MarketingCreativePopup::confirmClicked},
                         {"cancelClicked", &MarketingCreativePopup::exitMenu}});
}

void MarketingCreativePopup::confirmClicked() {
    answer(true);
    // The base version is called because this class's own exitMenu stands for a refusal.
    QELLayer::exitMenu();
}

void MarketingCreativePopup::exitMenu() {
    answer(false);
    QELLayer::exitMenu();
}

void MarketingCreativePopup::answer(bool accepted) {
    // The callback is taken out before it runs, so a second way out, or one reached from inside
    // the callback, finds it empty and does nothing.
    if (auto answer = std::exchange(answer_, nullptr)) answer(accepted);
}
