/*
 * Opens the profile and its pages, and arranges the way back to the profile. A page opener first
 * calls prepare, which acts only for a page opened through the profile, and then shows the page.
 * The classic profile is opened beforehand and stays underneath. The reworked one is brought back
 * by observers instead: when a layer exits and the top one has the profile's return button, the
 * profile opens again, unless the removal of all menus has called this off.
 */
#include "settings/profile/PlayerProfileController.h"

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/scene/GameScene.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/look_book/LookBookMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "avatar/pictures/AvatarCreator.h"
#include "avatar/traits/TraitsMenu.h"
#include "engagement/achievements/AchievementsMenu.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/profile/PlayerProfileMenu.h"
#include "settings/profile/PlayerProfileMenuSide.h"
#include "settings/profile_editor/PlayerProfileEditMenu.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"

// Without the parameter the classic menu is used.
void PlayerProfileController::importParameters() {
    playerProfileMenuReworkEnabled =
        boolForKey(Parameters::get().getParameters(), "playerProfileMenuReworkEnabled", false);
}

// Only the classic menu is reported to the footer; the reworked panel returns before that.
void PlayerProfileController::openPlayerProfileMenu() {
    if (playerProfileMenuReworkEnabled) {
        HudLayer::get().showMenu(PlayerProfileMenuSide::create(), Show::Queued);
        return;
    }
    HudLayer::get().showMenu(PlayerProfileMenu::create(), Show::Queued);
    MainMenuFooter::get().playerProfileMenuOpened();
}

// Falls back to the match tab. The current tab is kept only with the reworked profile, in the main
// menu, and when that tab's menu has the profile's return button, which onMenuExit looks for
// before it brings the profile back.
void PlayerProfileController::openTabForPlayerProfileMenu(bool animate) {
    MainFooterTab tab = MainFooterTab::Match;
    MainMenuFooter& footer = MainMenuFooter::get();
    if (playerProfileMenuReworkEnabled && GameScene::get().getStoryState() == StoryState::MainMenu) {
        const QELLayer* shown = footer.getCurrentTabMenu();
        if (shown && shown->getReturnButtonType() == ReturnButtonType::PlayerProfile) tab = footer.getCurrentTab();
    }
    footer.openTab(tab, /*sendAnalytics=*/false, MenuOpenCause::Direct, animate);
}

// Must run before the page is shown. The classic profile has to be there first for the page to lie
// over it, and the observers of the reworked one have to be in place before the page can exit.
void PlayerProfileController::menuWillOpenThroughPlayerProfile() {
    if (!playerProfileMenuReworkEnabled) return openPlayerProfileMenu();
    addObserver("removingAllMenusStarted", &PlayerProfileController::onRemovingAllMenusStarted, 1);
    addObserver(kNotificationQELLayerOnExit, &PlayerProfileController::onMenuExit, 1);
}

void PlayerProfileController::prepare(bool throughProfile) {
    if (throughProfile) menuWillOpenThroughPlayerProfile();
}

void PlayerProfileController::viewProfile(bool throughProfile, std::function<void()> onSaved) {
    prepare(throughProfile);
    HudLayer::get().showMenu(PlayerProfileEditMenu::create(std::move(onSaved)), Show::AtOnce);
    AnalyticsController::menuOpened("PC Profile", "ViewProfile", "", MenuOpenCause::Direct);
}

void PlayerProfileController::openLookBook(bool throughProfile, std::string_view placement, MenuOpenCause cause,
                                           ChangeAvatarType tab) {
    prepare(throughProfile);
    HudLayer::get().showMenu(LookBookMenu::create(tab, &PlayerProfileController::lookChanged, {}), Show::AtOnce);
    AnalyticsController::menuOpened("Lookbook", "", placement, cause);
}

void PlayerProfileController::openAchievements(bool throughProfile, std::string_view placement, MenuOpenCause cause,
                                               int achievementId) {
    prepare(throughProfile);
    AchievementsMenu* list = AchievementsMenu::create(/*withFooter=*/!playerProfileMenuReworkEnabled);
    HudLayer::get().showMenu(list, Show::AtOnce);
    // The ids start above 0, so the 0 that the profile's own tile passes leaves the list at its
    // start. The list is scrolled only after it has been shown.
    if (list && achievementId > 0) list->scrollToAchievement(achievementId);
    AnalyticsController::menuOpened("Achievements", "", placement, cause);
}

void PlayerProfileController::openTraits(bool throughProfile, std::string_view placement, MenuOpenCause cause,
                                         int traitId) {
    prepare(throughProfile);
    TraitsMenu* list = TraitsMenu::create(/*withFooter=*/!playerProfileMenuReworkEnabled);
    HudLayer::get().showMenu(list, Show::AtOnce);
    if (list && traitId > 0) list->scrollToTrait(traitId);
    AnalyticsController::menuOpened("Traits", "", placement, cause);
}

// The wallet gets a callback that turns the footer to the mini games tab. Unlike
// openTabForPlayerProfileMenu, it lets that change count in the analytics.
void PlayerProfileController::openWallet(bool throughProfile) {
    prepare(throughProfile);
    FanGiftsController::get().openWallet(
        "PLAY",
        [] {
            MainMenuFooter::get().openTab(MainFooterTab::MiniGames, /*sendAnalytics=*/true, MenuOpenCause::WalletPopup,
                                          /*animated=*/true);
        },
        "PcProfile", /*withFooter=*/!playerProfileMenuReworkEnabled);
}

void PlayerProfileController::openAssignments(bool throughProfile) {
    prepare(throughProfile);
    DailyTasksController::get().showPopup([] {});
}

// A model without a look counts as unchanged, so a new background is then stored with the look the
// player already wears. A player without a background profile counts as changed. For example, the
// same look with background 5 in place of 3 is stored, and with 3 again nothing happens.
void PlayerProfileController::lookChanged(Model& model, int skinId, int hairstyleId, int outfitId, int backgroundId) {
    const PlayerState& player = PlayerState::get();
    const PlayerLook* look = model.getLook();
    const bool sameLook = !look || (player.currentPlayerLook && look->isEqual(*player.currentPlayerLook));
    const CharacterBackgroundProfile* background = player.getBackgroundProfile();
    const bool sameBackground = background && background->profileId == backgroundId;
    if (sameLook && sameBackground) return;
    const PlayerLook& worn = look ? *look : *player.currentPlayerLook;
    AvatarCreator::storePlayerAvatar(worn, skinId, hairstyleId, outfitId, backgroundId);
}

// Menus that are cleared away together also exit one by one; without this, one of those exits
// could open the profile again.
void PlayerProfileController::onRemovingAllMenusStarted() {
    removeObserver("removingAllMenusStarted");
    removeObserver(kNotificationQELLayerOnExit);
}

// Runs at every layer's exit, so a popup that closes over the page is passed over: the top layer
// is then the page, without the profile's return button. The observer goes before the profile
// opens, so that one visit brings it back once.
void PlayerProfileController::onMenuExit() {
    const QELLayer* top = HudLayer::get().getTopActiveObject();
    if (!top || top->getReturnButtonType() != ReturnButtonType::PlayerProfile) return;
    removeObserver(kNotificationQELLayerOnExit);
    openPlayerProfileMenu();
}
