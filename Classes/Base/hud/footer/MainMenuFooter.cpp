// Which tab is open.

#include "Base/hud/footer/MainMenuFooter.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/HudFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/Haptics.h"
#include "engine/scene/MenuItem.h"
#include "matching/tabs/MatchTabParameters.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "minigames/tab/MiniGameController.h"
#include "minigames/tab/MiniGameMenu.h"
#include "minigames/tab/MiniGameTabParameters.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/shop/RedesignedGemsInAppMenu.h"
#include "texting/chats/StoriesTabParameters.h"
#include "texting/chats/StoriesTabbedMenu.h"

using namespace engine;
using enum MainFooterTab;

namespace {

// Existence is tested first, so that `get` is not reached without a scene.
bool isInMainMenus() {
    return GameScene::exists() && GameScene::get().getStoryState() == StoryState::MainMenu;
}

// Asking for the mini-games while their tab is inactive gives `Match`; any other tab comes back
// unchanged.
MainFooterTab availableTab(MainFooterTab wanted) {
    return wanted == MiniGames && !MiniGameController::get().isMiniGameTabActive() ? Match : wanted;
}

QELLayer* shopAsTab() {
    RedesignedGemsInAppMenu* shop = HudHeader::get().initializeAndGetInAppMenu();
    if (!shop) return nullptr;
    // These fields are set on each call, so the menu takes its tab form whatever values it held
    // before.
    shop->placement = "HUD";
    shop->shownAsPopup = false;
    shop->showWithFooter = true;
    return shop;
}

}  // namespace

MainMenuFooter& MainMenuFooter::get() {
    return HudFooter::get().getMainMenuFooter();
}

MainMenuFooter* MainMenuFooter::create() {
    return createObjectFunction<MainMenuFooter>(Size{});
}

bool MainMenuFooter::init(Size size) {
    if (!BaseTabMenu::init(size)) return false;
    // Read here, while the icon still stands where the layout has put it.
    unselectedIconRestY_ = node("unselected_icon_0").getPositionY();
    selectedTab_ = static_cast<int>(Match);
    node("saleButtonIcon").setVisible(false);
    node("saleButtonBackground").setVisible(false);
    return true;
}

void MainMenuFooter::onEnter() {
    BaseTabMenu::onEnter();
    addObserver(kNotificationShowStoriesTabNotificator, &MainMenuFooter::addStoriesTabNotificator);
    addObserver("profileMenuFullScreenClosed", &MainMenuFooter::playerProfileMenuFullScreenClosed);
    addObserver(kNotificationFrenzyUIRefresh, &MainMenuFooter::removeFrenzyNotificator);
    // After either of these events the tab may be disabled, whereas `onAppear` passes true and
    // leaves it enabled.
    addObserver("refreshFooterMiniGameTab", [this] { updateMinigameTab(false); });
    addObserver("refreshMiniGameMenuAndTab", [this] { updateMinigameTab(false); });
    addObserver("customDateFeatureStarted", &MainMenuFooter::checkMiniGameTab);
    observeSeasonalOffer();
    // Outside the main menus the bar waits for `HudFooter::setupForMainDisplay` to make it appear.
    if (isInMainMenus()) onAppear(false);
}

void MainMenuFooter::onAppear(bool animated) {
    updateMinigameTab(true);
    // The tabs are laid out again only when their number has changed, for instance from 3 to 4
    // when a mini-game tab becomes active.
    if (updateNumberOfActiveTabs()) setTabPositionsAndVisibility();
    BaseTabMenu::onAppear(animated);
}

bool MainMenuFooter::updateNumberOfActiveTabs() {
    const int count = MainMenuFooterController::get().getNumberOfActiveTabs();
    // The new count is stored as the old one is compared. Going from 3 to 4 returns true once and
    // false on the next call, so a caller that gets true must see to the layout itself.
    return std::exchange(tabCount_, count) != count;
}

Size MainMenuFooter::getFooterSize() const {
    return node("footerSize").getContentSize();
}

Handler MainMenuFooter::getHandleForSelector(std::string_view name) {
    return select(name, {{"saleButtonClicked", &MainMenuFooter::saleButtonClicked}},
                  BaseTabMenu::getHandleForSelector(name));
}

void MainMenuFooter::openTab(MainFooterTab tab, bool sendAnalytics, MenuOpenCause cause, bool animated,
                             const BaseTabParameters* parameters) {
    if (isInMainMenus()) {
        selectTab(static_cast<int>(availableTab(tab)), animated, sendAnalytics, cause, parameters);
    } else {
        // The tab is passed on as it was asked for, and `availableTab` is applied once the call is
        // back in the main menus. `animated` is not passed on.
        GameScene::get().enterMainMenu(false, tab, sendAnalytics, cause, parameters);  // Which comes back here.
    }
}

void MainMenuFooter::switchTo(MainFooterTab tab, bool animated, bool sendAnalytics) {
    selectTab(static_cast<int>(tab), animated, sendAnalytics, MenuOpenCause::Direct);
}

void MainMenuFooter::tabSelected(MenuItem& sender) {
    const auto tab = static_cast<MainFooterTab>(sender.getTag());
    // Switching tabs can close the player's profile, whose notification then arrives in the middle
    // of this call. The pending tab tells `playerProfileMenuFullScreenClosed` not to select
    // `Match` over the tapped tab.
    pendingTab_ = tab;
    // Tapping the open tab does nothing, except for the shop with other screens above it, which is
    // selected again without animation.
    if (tab != getCurrentTab()) {
        switchTo(tab, true, true);
    } else if (tab == Shop && HudLayer::get().getActiveMenusForActiveTab() != 0) {
        switchTo(Shop, false, true);
    }
    // Cleared even if no profile was open, or a profile that closes later would be taken for one
    // closed by this tap.
    pendingTab_ = None;
    triggerHapticFeedbackForEvent("onHUDButtonPressed");
}

// The cast yields null both for missing parameters and for those of another tab, so each `create`
// gets its own kind or null. The shop takes no parameters.
QELLayer* MainMenuFooter::createTab(int tab, const BaseTabParameters* parameters) {
    switch (static_cast<MainFooterTab>(tab)) {
        case Shop: return shopAsTab();
        case Match: return MatchTabbedMenu::create(dynamic_cast<const MatchTabParameters*>(parameters));
        case Stories: return StoriesTabbedMenu::create(dynamic_cast<const StoriesTabParameters*>(parameters));
        case MiniGames: return MiniGameMenu::create(dynamic_cast<const MiniGameTabParameters*>(parameters));
        case None: break;
    }
    return nullptr;
}

void MainMenuFooter::closeOpenedMenus() {
    HudLayer::get().exitAllMenus();
}

void MainMenuFooter::showMenu(QELLayer& menu) {
    HudLayer::get().showTab(&menu);
}

void MainMenuFooter::sendTabClickedAnalyticEvent(int tab, MenuOpenCause cause) {
    MainMenuFooterController::get().sendTabClickedAnalyticEvent(static_cast<MainFooterTab>(tab), cause);
}

void MainMenuFooter::playerProfileMenuOpened() {
    // With no tab selected, a tap on any tab, `Match` included, differs from the current one and
    // so goes through `switchTo`.
    selectedTab_ = kNoTab;
    setTab(static_cast<int>(Match), true);
}

void MainMenuFooter::playerProfileMenuFullScreenClosed() {
    // When a tap on a tab has closed the profile, that tab is about to be selected.
    if (std::exchange(pendingTab_, None) != None) return;
    selectedTab_ = static_cast<int>(Match);
    setTab(selectedTab_, true);
}

void MainMenuFooter::updateMinigameTab(bool keepEnabled) {
    if (!isInMainMenus()) return;
    if (MiniGameController::get().isMiniGameTabActive()) {
        enableTab(MiniGames);
        refreshMiniGameNotificator();
        return;
    }
    // The tab is left before it can be disabled below. No analytics are sent, since this switch
    // does not come from a tap.
    if (getCurrentTab() == MiniGames) switchTo(Match, true, false);
    if (!keepEnabled) disableTab(MiniGames);
}

void MainMenuFooter::checkMiniGameTab() {
    if (!isInMainMenus()) return;
    // The tab has to be enabled and laid out before it may be opened by force. If it is inactive
    // after all, `availableTab` turns the request into `Match`.
    onAppear(false);
    if (MainMenuFooterController::get().shouldForceOpenMiniGameTab()) switchTo(availableTab(MiniGames), true, true);
}
