/*
 * Lets the feature that opened the closet follow it through two callbacks: one for each look
 * applied, and one for the closing. A special outfit is bought with gems only. The sparkles are
 * made when first asked for, then stopped or restarted to suit the look on show.
 */
#include "avatar/closet/BaseDatingClosetMenu.h"

#include <utility>

#include "Base/animation/AnimationController.h"

using namespace engine;

namespace {

constexpr std::string_view kSparklesFile = "outfit_sparkle.plist";

}  // namespace

bool BaseDatingClosetMenu::init() {
    if (!initChangeLookMenu()) return false;
    exitAfterConfirm_ = false;
    shopOpensAtOnce = true;
    // Drawn for the whole screen, as a story's closet is: below a header its buttons would fall off the bottom.
    shownAsPopup = true;
    return true;
}

void BaseDatingClosetMenu::onExit() {
    // The callback is emptied before it runs, so another exit does not report the closing twice.
    if (const auto closed = std::exchange(onClosed, {})) closed(leavesSetup);
    BaseChangeLookMenu::onExit();
}

void BaseDatingClosetMenu::applyLook() {
    if (onLookApplied) onLookApplied(selectedLook().lookId);
}

void BaseDatingClosetMenu::purchasePremiumLook(Callback onSuccess, Callback onFailure) {
    purchaseSelectedLook(std::move(onSuccess), std::move(onFailure),
                         /*gemsOnly=*/isSpecialOutfit(selectedLook().lookId));
}

void BaseDatingClosetMenu::setParticleEffect(int lookId) {
    if (!sparkles_) {
        sparkles_ = AnimationController::animateParticles(rootNode(), kSparklesFile, /*removeWhenFinished=*/false, 0,
                                                          ParticleSystem::PositionType::Grouped);
        // A failed load leaves the pointer null, so the next call tries again.
        if (!sparkles_) return;
        sparkles_->setLocalZOrder(-1);
    }

    if (!isPricedSpecialOutfit(lookId)) {
        sparkles_->stopSystem();
    } else if (!sparkles_->isActive()) {
        // Reached only when the emitter has stopped; one that is still running is left alone
        // rather than started over.
        sparkles_->initWithFile(kSparklesFile);
    }
}
