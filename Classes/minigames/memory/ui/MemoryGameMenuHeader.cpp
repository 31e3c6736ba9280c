/*
 * Shows the game counter and the countdown, taking the time from MemoryGameController and not
 * keeping a clock of its own. resetMiniGameTimer prepares a full ring, startMiniGameTimer sets
 * ring and label going, and stopMiniGameTimer halts them. The ring is one continuous action, while
 * the label is refreshed on a schedule that ends itself when the time is up.
 */
#include "minigames/memory/ui/MemoryGameMenuHeader.h"

#include <cmath>

#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"
#include "minigames/memory/MemoryGameController.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

constexpr std::string_view kLabelUpdate = "memoryGameHeaderLabel";
constexpr float kLabelInterval = 0.2f;
constexpr double kTickingFrom = 5;

}  // namespace

MemoryGameMenuHeader* MemoryGameMenuHeader::create(Size size) {
    return createObjectFunction<MemoryGameMenuHeader>(size);
}

bool MemoryGameMenuHeader::init(Size size) {
    if (!initScreen("MemoryGameMenuHeader.plist", {.size = size})) return false;
    const MemoryGameController& controller = MemoryGameController::get();
    setMiniGameCountdownLabel(controller.getGameTimeLimitSeconds());
    resetMiniGameTimer(controller.getNextGameCounterText());
    return true;
}

// Leaves the label's scheduled refresh alone; stopMiniGameTimer is what ends that.
void MemoryGameMenuHeader::resetMiniGameTimer(const LocalizedText& counter) {
    setLabel("gameCountLabel", counter);
    node("gameCountLabel").setVisible(!counter.empty());
    auto& ring = node<ProgressTimer>("countdownTimer");
    // Has to precede the new percentage, which a running countdown would overwrite.
    ring.stopAllActions();
    ring.setPercentage(100);
    setMiniGameCountdownLabel(MemoryGameController::get().getGameTimeLimitSeconds());
}

void MemoryGameMenuHeader::startMiniGameTimer() {
    const MemoryGameController& controller = MemoryGameController::get();
    // Lets the ticking sound play once more for this run.
    clockTicking = false;
    const double left = controller.getCurrentGameSecondsRemaining();
    const int limit = controller.getGameTimeLimitSeconds();
    auto& ring = node<ProgressTimer>("countdownTimer");
    ring.stopAllActions();
    // The ring starts at the share of time left: 45 of 60 seconds run it from 75 to 0 in 45 s. A
    // limit of zero gives an empty ring and avoids the division.
    const float share = limit > 0 ? static_cast<float>(left / limit * 100) : 0;
    ring.runAction(progressFromTo(static_cast<float>(std::max(left, 0.0)), share, 0));
    schedule(kLabelUpdate, kLabelInterval, [this](float) { updateLabel(); });
    // Fills the label at once, not after the first interval. It follows schedule so that, with no
    // time left, it can cancel the refresh just set up.
    updateLabel();
}

void MemoryGameMenuHeader::stopMiniGameTimer() {
    node("countdownTimer").stopAllActions();
    unschedule(kLabelUpdate);
}

void MemoryGameMenuHeader::updateLabel() {
    const double left = MemoryGameController::get().getCurrentGameSecondsRemaining();
    setMiniGameCountdownLabel(left);
    // The flag keeps the sound to one start per run, though this branch's time condition holds on
    // every refresh of the last five seconds.
    if (left <= kTickingFrom && !clockTicking) {
        clockTicking = true;
        WwiseWrapper::get().playUISoundEffect("arcadesfx_clockticking");
    }
    if (left <= 0) unschedule(kLabelUpdate);
}

void MemoryGameMenuHeader::setMiniGameCountdownLabel(double seconds) {
    // With 2.5 s left the label reads 3, and below half a second it reads 0 although the game
    // still accepts taps.
    setLabel("timerLabel", LocalizedText::createFromInteger(static_cast<long>(std::round(seconds))));
}
