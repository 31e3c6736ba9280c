/*
 * Runs the common start of the menus that sell several packages, and replaces a timed offer's menu
 * with the ordinary packages when its time is up. The subclass fills in the packages between the
 * frame's set-up and the showing.
 */
#include "store/quick_purchase/BasePopcornQuickPurchaseMenu.h"

#include "Base/hud/HudLayer.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "store/quick_purchase/PopcornQuickPurchaseMenu.h"

bool BasePopcornQuickPurchaseMenu::init(const QuickPurchaseRequest& request) {
    // The frame comes first: it loads the layout whose nodes setAppearance fills.
    if (!initFrame(request)) return false;
    initializeVariables();
    setAppearance();
    InAppPurchaseManager::get().quickPurchaseMenuShown = true;
    return true;
}

void BasePopcornQuickPurchaseMenu::offerEnded() {
    if (isPurchasePending) return;
    // The callback moves to the new request before the menu closes, so the spending that was short
    // can still go on from the next menu.
    const QuickPurchaseRequest request{.onSuccess = std::exchange(successCallback, {})};
    exitMenu();

    HudLayer& hud = HudLayer::get();
    // Asked after the exit, so this menu is no longer the one on top. The full gems menu already
    // sells the packages.
    if (hud.getTopMenuType() == MenuType::RedesignedGemsInAppMenu) return;
    hud.showPopup(PopcornQuickPurchaseMenu::create(request), Show::AtOnce, Duplicate::Allow);
}
