/*
 * Shows the card and, on a tap, runs the stored callback and then leaves. When the feature's end
 * event closes the card instead, the callback is not run.
 */
#include "story/dating_common/PCToNPCClosetTransitionMenu.h"

PCToNPCClosetTransitionMenu* PCToNPCClosetTransitionMenu::create(Callback onContinue,
                                                                 std::string_view featureEndedEvent) {
    return engine::createObjectFunction<PCToNPCClosetTransitionMenu>(std::move(onContinue), featureEndedEvent);
}

bool PCToNPCClosetTransitionMenu::init(Callback onContinue, std::string_view featureEndedEvent) {
    if (!initScreen("PCToNPCClosetTransitionMenu.plist")) return false;
    shownAsPopup = true;
    backKeyAction = BackKeyAction::Ignore;
    onContinue_ = std::move(onContinue);
    if (!featureEndedEvent.empty()) addObserver(featureEndedEvent, [this] { exitMenu(); });
    return true;
}

void PCToNPCClosetTransitionMenu::onTouchEnded(const engine::Touch&) {
    // Taken once: the card is on its way out.
    setTouchEnabled(false);
    // Emptying the member first means the callback cannot run twice, and the local copy keeps it
    // alive during the call. It runs before the card starts to leave.
    if (const Callback next = std::exchange(onContinue_, {})) next();
    exitMenu();
}
