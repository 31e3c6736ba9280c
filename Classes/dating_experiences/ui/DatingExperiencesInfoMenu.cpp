/*
 * Hides the header's gems before the scrolling panel enters, and reports the opening to analytics
 * after that.
 */
#include "dating_experiences/ui/DatingExperiencesInfoMenu.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "platform/analytics/AnalyticsController.h"

void DatingExperiencesInfoMenu::onEnter() {
    HudLayer::get().getHeader().hideGems(true, 0);
    ScrollingInfoMenu::onEnter();
    AnalyticsController::menuOpened("ExperienceInfo");
}
