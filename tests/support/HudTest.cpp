/*
 * Clears a returning player's game of its popups, and builds bare screens that answer from fields
 * a test sets.
 */
#include "tests/support/HudTest.h"

#include "host/java/classes/MmpController.h"

void HudTest::SetUp() {
    start(returningPlayer());
    hud().clearAllPopups();
    settle();
    // Comes last, so that analytics() leaves out the events of loading and of clearing the popups.
    java.forgetCalls();
}

std::vector<engine::ValueMap> HudTest::analytics(std::string_view event) const {
    return java.get<host::java::MmpController>().events(event);
}

BlankScreen* BlankScreen::create(ReturnButtonType button) {
    auto* screen = engine::createObjectFunction<BlankScreen>("");
    screen->returnButton = button;
    screen->acceptTouches = false;
    return screen;
}

BlankScreen* BlankScreen::createPopup() {
    BlankScreen* popup = create();
    popup->isPopup = true;
    return popup;
}

float BlankScreen::animatePopupDisappear() {
    ++timesAskedToExit;
    return exitDuration;
}
