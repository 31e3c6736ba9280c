/*
 * Asks the four mini-game controllers whether their banners should show, and from the answers
 * decides whether the tab is active and which banners it holds. Nothing is stored, so each call
 * reflects the controllers' present state.
 */
#include "minigames/tab/MiniGameController.h"

#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/ui/CustomDateMenu.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/entry/DatingShowBanner.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/entry/FanGiftsEnterBanner.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/ui/MemoryGameBanner.h"

bool MiniGameController::isMiniGameTabActive() const {
    const bool fanGifts = FanGiftsController::get().shouldShowMiniGameBanner();
    const bool customDate = CustomDateController::get().shouldShowMiniGameBanner();
    const bool memory = MemoryGameController::get().shouldShowMiniGameBanner();
    const bool datingShow = DatingShowController::get().shouldShowMiniGameBanner();
    // All four answers are fetched beforehand, so every controller is asked even when the first
    // says yes.
    return fanGifts || customDate || memory || datingShow;
}

std::vector<QELLayer*> MiniGameController::getActiveBanners() const {
    const bool customDate = CustomDateController::get().shouldShowMiniGameBanner();
    const bool fanGifts = FanGiftsController::get().shouldShowMiniGameBanner();
    const bool memory = MemoryGameController::get().shouldShowMiniGameBanner();
    const bool datingShow = DatingShowController::get().shouldShowMiniGameBanner();
    // Counts the answers as 0 or 1, so two active games give 2 and small banners. It is settled
    // before any banner is built: if one of the two then fails, the other stays small.
    const bool single = customDate + fanGifts + memory + datingShow == 1;

    std::vector<QELLayer*> banners;
    // A banner that cannot be built leaves out only itself.
    const auto add = [&](QELLayer* banner) {
        if (banner) banners.push_back(banner);
    };
    // The order of these calls is the order of the returned list, which is empty when no game is
    // active.
    if (datingShow) add(DatingShowBanner::create(single));
    if (customDate) add(CustomDateMenu::create(single));
    if (fanGifts) add(FanGiftsEnterBanner::create(single));
    if (memory) add(MemoryGameBanner::create(single));
    return banners;
}

bool MiniGameController::shouldForceOpenMiniGameTab() const {
    // The custom date alone can force the tab open.
    return CustomDateController::get().shouldForceOpenMiniGameTab();
}
