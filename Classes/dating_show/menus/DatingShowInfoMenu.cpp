/*
 * Hides the gems in the header before the base class does its entry work.
 */
#include "dating_show/menus/DatingShowInfoMenu.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"

void DatingShowInfoMenu::onEnter() {
    HudLayer::get().getHeader().hideGems(true);
    ScrollingInfoMenu::onEnter();
}
