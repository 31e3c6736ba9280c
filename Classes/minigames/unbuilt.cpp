// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/fan_gifts/QRSFanGifts.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/MemoryGameMenuHeader.h"
#include "minigames/memory/MemoryGameState.h"
#include "minigames/tab/MiniGameController.h"
#include "minigames/tab/MiniGameMenu.h"

// Answers without asking any feature whether it wants a banner.
bool MiniGameController::isMiniGameTabActive() const {
    return false;
}
bool MiniGameController::shouldForceOpenMiniGameTab() const {
    return false;
}

// Null stands in for the screen, so the result must be checked before it is used.
MiniGameMenu* MiniGameMenu::create(const MiniGameTabParameters*) {
    return nullptr;
}
bool MiniGameMenu::showDreamDateExpiredPopup() {
    return false;
}

void MemoryGameController::importParameters() {}
void MemoryGameController::onGameStarted() {}
void MemoryGameController::onEnterForeground(bool) {}

// Nothing here refers to this constant by name; constructing it at start-up is its whole use,
// which is why it must stay although it looks idle.
const FactoryRegister<MemoryGameState> kMemoryGameStateRegistration("MemoryGameState");
// Leaves the list as it came, so the state contributes no fields of its own.
void MemoryGameState::listFields(FieldList&) {}

MemoryGameMenuHeader* MemoryGameMenuHeader::create(engine::Size) {
    return nullptr;
}

void FanGiftsController::importParameters() {}
void FanGiftsController::onEnterForeground() {}
void FanGiftsController::updateUnclaimedRewards() {}
void FanGiftsController::claimUnclaimedRewards(double) {}
bool FanGiftsController::firstTimeUnlockOpenFeature(bool) {
    return false;
}
// Drops the request silently: with no return value, the caller can't tell that nothing was shown.
void FanGiftsController::showFanGiftsEnterWhenReady(std::optional<MenuOpenCause>, bool, bool) {}
bool FanGiftsController::isLoveLetterReward(RewardType) const {
    return false;
}

const FactoryRegister<FanGiftsState> kFanGiftsStateRegistration("FanGiftsState");
void FanGiftsState::listFields(FieldList&) {}

void QRSFanGifts::fanGiftsStarted() {}

// A caller that would wait for a running game to end finds none and goes straight on.
bool FanGiftsController::isGameInProgress() const {
    return false;
}

bool FanGiftsController::isFeatureUnlocked() const {
    return false;
}

bool FanGiftsController::isFGCardInCurrentBatch() const {
    return false;
}

void FanGiftsController::onFanGiftsCardSwipedRight() {}

void FanGiftsController::onLovePointsCollected(int) {}

void MemoryGameController::onConversationFinished() {}
