/*
 * Shows a scrollable info page and reports its opening and closing to analytics as the start and
 * end of a tutorial, under one shared name so that the two events belong together.
 */
#include "platform/creator_codes/CreatorCodesInfoMenu.h"

#include "Base/hud/header/HudHeader.h"
#include "platform/analytics/AnalyticsController.h"

namespace {

constexpr std::string_view kTutorialName = "CreatorCodes";

}  // namespace

CreatorCodesInfoMenu* CreatorCodesInfoMenu::create() {
    return engine::createObjectFunction<CreatorCodesInfoMenu>();
}

bool CreatorCodesInfoMenu::init() {
    if (!BaseInfoMenu::init("CreatorCodesInfoMenu.plist")) return false;
    setScrollableLayer();
    return true;
}

void CreatorCodesInfoMenu::onEnter() {
    BaseInfoMenu::onEnter();
    HudHeader::get().hideGems(/*animated=*/false);
    AnalyticsController::tutorialStarted(kTutorialName);
}

void CreatorCodesInfoMenu::exitMenu() {
    // The close button is bound to this method too, so leaving through it is also reported.
    AnalyticsController::tutorialCompleted(kTutorialName, 1);
    exitMenuWithCallback({});
}

Handler CreatorCodesInfoMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"closeClicked", &CreatorCodesInfoMenu::exitMenu}});
}
