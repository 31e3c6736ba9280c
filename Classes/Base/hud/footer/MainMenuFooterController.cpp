/*
 * Decides for the footer which tab is forced open at first, how many tabs there are, when a badge
 * is due and what analytics calls each tab. The answers are worked out afresh from the controllers
 * of the features behind the tabs, while the badge states are kept in the settings under one key
 * per tab. The footer asks here and does the drawing itself; it reports back when the shop has
 * been shown, which clears the reasons for the shop's badge.
 */
#include "Base/hud/footer/MainMenuFooterController.h"

#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/tabs/BaseTabbedMenu.h"
#include "ai_characters/characters/AICharactersController.h"
#include "custom_dates/control/CustomDateController.h"
#include "dating_show/DatingShowController.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engine/core/Settings.h"
#include "matching/tabs/MatchTabParameters.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/tab/MiniGameController.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/offers/OffersController.h"

using enum MainFooterTab;

namespace {

struct TabNames {
    std::string_view analytics;
    std::string_view badgeKey;
};

// The second name is the key under which the badge state is saved, so changing it would lose the
// remembered badge. The analytics name can differ from the tab's own: `Stories` is reported as
// "Chat". `None` has neither name.
TabNames namesOf(MainFooterTab tab) {
    switch (tab) {
        case Shop: return {"Shop", "notificatorShopMenu"};
        case Match: return {"Match", "notificatorMatchMenu"};
        case Stories: return {"Chat", "notificatorStoriesTab"};
        case MiniGames: return {"MiniGame", "notificatorMinigameTab"};
        case None: break;
    }
    return {};
}

}  // namespace

// The mini-games win when both features ask for their tab. The match tab is opened with parameters
// that pick its AI characters page; no value means that nothing is forced.
std::optional<ForcedTab> MainMenuFooterController::getForcedInitialTab() const {
    if (shouldForceOpenMiniGameTab()) return ForcedTab{MiniGames, nullptr};
    if (AICharactersController::get().shouldForceOpenAIMatchTab()) {
        return ForcedTab{Match, std::make_unique<MatchTabParameters>(MatchTabType::AICharacters)};
    }
    return std::nullopt;
}

bool MainMenuFooterController::shouldForceOpenMiniGameTab() const {
    return MiniGameController::get().shouldForceOpenMiniGameTab();
}

int MainMenuFooterController::getNumberOfActiveTabs() const {
    return MiniGameController::get().isMiniGameTabActive() ? 4 : 3;
}

std::string_view MainMenuFooterController::getTabNotificatorName(MainFooterTab tab) {
    return namesOf(tab).badgeKey;
}

bool MainMenuFooterController::getTabNotificatorState(MainFooterTab tab) {
    return engine::Settings::get().getBool(getTabNotificatorName(tab));
}

void MainMenuFooterController::saveTabNotificatorState(MainFooterTab tab, bool due) {
    engine::Settings::get().setBool(getTabNotificatorName(tab), due);
}

bool MainMenuFooterController::shouldShowShopNotificator() const {
    // Either reason is enough. `onShopShown` clears both, `onFrenzyNotificatorRemoved` only the
    // second.
    return DailyRewardController::get().shopNotificatorDue || OffersController::get().shouldShowNotificator();
}

ShopNotificatorType MainMenuFooterController::getShopNotificatorType() const {
    return shouldUseFrenzyNotificator() ? ShopNotificatorType::Frenzy : ShopNotificatorType::Regular;
}

bool MainMenuFooterController::shouldUseFrenzyNotificator() const {
    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    // A running event alone is not enough: unless its discount comes with the frenzy package, the
    // badge keeps its regular look.
    return frenzy.isEventActive() && frenzy.doesDiscountActivateWithFrenzyPackage();
}

bool MainMenuFooterController::shouldShowMiniGameNotificator() const {
    // One feature with news is enough, so the badge stays due until none of the three has any.
    return CustomDateController::get().shouldShowNotificator() || MemoryGameController::get().showNotificator ||
           DatingShowController::get().shouldShowNotificator();
}

void MainMenuFooterController::onFrenzyNotificatorRemoved() {
    OffersController::get().setShowNotificator(false);
}

void MainMenuFooterController::onShopShown() {
    DailyRewardController::get().shopNotificatorDue = false;
    OffersController::get().setShowNotificator(false);
}

std::string MainMenuFooterController::getAnalyticsName(MainFooterTab tab) {
    return std::string(namesOf(tab).analytics);
}

std::string MainMenuFooterController::getAnalyticsPlacement(MainFooterTab tab, MenuOpenCause cause) {
    // The pair of cause and tab decides. A direct opening of the shop gives "HUD", a fan gifts
    // card leading to the mini-games gives "FGSwipeCard", and a direct opening of `Stories` gives
    // an empty placement.
    if (cause == MenuOpenCause::Direct && (tab == Shop || tab == MiniGames)) return "HUD";
    if (cause == MenuOpenCause::WalletPopup && tab == MiniGames) return "WalletPopUp";
    if (cause == MenuOpenCause::FanGiftsCard && tab == MiniGames) return "FGSwipeCard";
    return {};
}

std::string MainMenuFooterController::getAnalyticsSubtabName() const {
    // The cast gives null when no tab menu is open or when the open one has no pages of this kind,
    // and the name is then empty.
    const auto* menu = dynamic_cast<const BaseTabbedMenu*>(MainMenuFooter::get().getCurrentTabMenu());
    return menu ? menu->getAnalyticsMenuOpenedCategoryName() : std::string();
}

void MainMenuFooterController::sendTabClickedAnalyticEvent(MainFooterTab tab, MenuOpenCause cause) const {
    // The page name comes from the menu that is open now, the other names from `tab`. They match
    // only if that tab's menu is already the current one when this is called.
    AnalyticsController::menuOpened(getAnalyticsName(tab), getAnalyticsSubtabName(), getAnalyticsPlacement(tab, cause),
                                    cause);
}

void MainMenuFooterController::sendSaleButtonClickedAnalyticEvent(MainFooterTab tab) const {
    AnalyticsController::buttonClicked("GemsOffer", {}, getAnalyticsName(tab));
}
