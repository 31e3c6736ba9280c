/*
 * Shows the banner in one of two states, picked from the controller's featureRunning flag when the
 * banner is built. While the show runs, the clock starts at once; otherwise the banner listens for
 * the start notification, and onEventStart swaps the label for the buttons and starts the clock
 * then. Taps on the buttons go straight to the controller, which opens the menus.
 */
#include "dating_show/entry/DatingShowBanner.h"

#include "Base/animation/AnimationController.h"
#include "dating_show/DatingShowController.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "minigames/tab/MiniGameBanner.h"

using namespace engine;

namespace {

constexpr float kFade = 0.2f;
constexpr float kPopOvershoot = 0.1f;
constexpr float kPop = 0.15f;

}  // namespace

DatingShowBanner* DatingShowBanner::create(bool big) {
    return createObjectFunction<DatingShowBanner>(big);
}

bool DatingShowBanner::init(bool big) {
    if (!initMiniGameBanner(*this, "DatingShowBanner", big)) return false;
    acceptTouches = big;
    setAppearance();
    return true;
}

void DatingShowBanner::setAppearance() {
    const bool running = DatingShowController::get().featureRunning;
    for (const std::string_view name : {"infoMenu", "playMenu", "timerBackground"}) node(name).setVisible(running);
    node("comingSoonLabel").setVisible(!running);
    // The observer below is added only while the show is not running, so a banner built during the
    // show never plays the reveal.
    if (running) return startClock();
    addObserver(kNotificationDatingShowFeatureStarted, &DatingShowBanner::onEventStart);
}

void DatingShowBanner::startClock() {
    // The time is passed as a function, so the timer gets it from the controller instead of a
    // value fixed when the clock starts.
    AnimationController::scheduleLongTimer(node<Label>("clockString"),
                                           [] { return DatingShowController::get().getRemainingEventTime(); });
}

void DatingShowBanner::onEventStart() {
    // Removed first, so that a second notification cannot replay the reveal and start the clock
    // again.
    removeObserver(kNotificationDatingShowFeatureStarted);
    AnimationController::animateParticles(node("sparkleHolder"), "dating_show_unlock_sparkle.plist", false);
    node("comingSoonLabel").setVisible(true);
    AnimationController::animateFadeOut(node("comingSoonLabel"), kFade);
    // The wait equals the label's fade-out, so the buttons pop in as the label finishes fading.
    // setAppearance hid these nodes, so each is made visible before it animates.
    runAction(sequence(delay(kFade), call([this] {
                           for (const std::string_view name : {"infoMenu", "playMenu"}) {
                               node(name).setVisible(true);
                               AnimationController::animateAppearWithBounce(node(name), kPopOvershoot, kPop);
                           }
                           node("timerBackground").setVisible(true);
                           AnimationController::animateFadeIn(node("timerBackground"), kFade);
                           startClock();
                       })));
}

Handler DatingShowBanner::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"playClicked", &DatingShowBanner::playClicked}, {"infoClicked", &DatingShowBanner::infoClicked}});
}

void DatingShowBanner::playClicked() {
    DatingShowController::get().openIntroMenu();
}

void DatingShowBanner::infoClicked() {
    DatingShowController::get().openInfoMenu();
}
