/*
 * Gives a screen one shared link on first use and lets later WeakScreens share it; a null screen
 * leaves the link empty.
 */
#include "Base/layout/WeakScreen.h"

#include "Base/layout/QELLayer.h"

WeakScreen::WeakScreen(QELLayer* screen) {
    if (!screen) return;
    if (!screen->weakLink_) screen->weakLink_ = std::make_shared<QELLayer*>(screen);
    link_ = screen->weakLink_;
}
