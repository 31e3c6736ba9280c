/*
 * Shows a scrolling page of help on custom dates, which closes by its button or when the event's
 * feature ends.
 */
#include "custom_dates/ui/CustomDateInfoMenu.h"

#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/header/HudHeader.h"
#include "custom_dates/control/CustomDateController.h"
#include "platform/analytics/AnalyticsController.h"

CustomDateInfoMenu* CustomDateInfoMenu::create() {
    return engine::createObjectFunction<CustomDateInfoMenu>();
}

bool CustomDateInfoMenu::init() {
    if (!initScrolling("CustomDateLovePointsLockedInfoMenu.plist")) return false;
    // The page would otherwise stay open over an event that is gone.
    addObserver(kNotificationCustomDateFeatureEnded, [this] { exitMenu(); });
    return true;
}

Handler CustomDateInfoMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"closeClicked", &CustomDateInfoMenu::exitMenu}});
}

void CustomDateInfoMenu::onEnter() {
    // The gems go before the base class enters, and the opening is logged last.
    HudHeader::get().hideGems(/*animated=*/true, 0);
    ScrollingInfoMenu::onEnter();
    AnalyticsController::menuOpened("CustomDateInfo", "", "", MenuOpenCause::Direct);
}
