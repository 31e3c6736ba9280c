// The first screen of a session, and the menus that can be asked for by name.

#include "Base/content/GameProfile.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "dating_show/DatingShowController.h"
#include "matching/deck/MatchController.h"
#include "matching/tabs/MatchTabParameters.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "npcs/state/ActiveNPCsState.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/app/GameApp.h"
#include "shell/navigation/LaunchRequest.h"
#include "texting/chats/StoriesTabParameters.h"

namespace {

void openTab(MainFooterTab tab, MenuOpenCause cause, const BaseTabParameters* parameters = nullptr) {
    MainMenuFooter::get().openTab(tab, /*sendAnalytics=*/true, cause, /*animated=*/false, parameters);
}

/// The event that opens above the tab reports itself.
void openMiniGamesQuietly(MenuOpenCause cause) {
    MainMenuFooter::get().openTab(MainFooterTab::MiniGames, /*sendAnalytics=*/false, cause, /*animated=*/false);
}

// Opens the profile tab and hands back its controller, so that the caller can open a page on top
// of it.
PlayerProfileController& openPlayerProfile() {
    PlayerProfileController& profile = PlayerProfileController::get();
    profile.openTabForPlayerProfileMenu(/*animate=*/false);
    return profile;
}

bool namesAnNPC(const LaunchRequest& request) {
    // The default id 0 fails before the lookup, and an id that the game's content does not know
    // fails in it.
    return request.npcId > 0 && GameProfile::get().getNPCWithId(request.npcId);
}

bool startInChapter(const LaunchRequest& request) {
    const ActiveNPCsState& npcs = ActiveNPCsState::get();
    // Only an NPC for whom isNPCMatched holds and wasNPCMatched does not starts in the chapter.
    // For the others the launch goes on to the menu and the tabs.
    if (!namesAnNPC(request) || !npcs.isNPCMatched(request.npcId) || npcs.wasNPCMatched(request.npcId)) return false;
    MatchController::get().activateNPCOnGameStart(request.npcId);
    return true;
}

// Opens the menu as well as answering: true means that openMenu knew the name and has acted on it.
// An empty name, as in a launch without a request, gives false.
bool shouldOpenMenu(const LaunchRequest& request) {
    const auto cause =
        request.isOpenedThroughNotification() ? MenuOpenCause::PushNotification : MenuOpenCause::DeepLink;
    return GameApp::get().openMenu(request.menuName, cause);
}

/// A link to a stranger deals their card first.
void checkNPCMatch(const LaunchRequest& request) {
    if (!namesAnNPC(request) || request.isOpenedThroughNotification()) return;
    // Someone already matched has no need of a card, so the deck stays as it is.
    if (!ActiveNPCsState::get().isNPCMatched(request.npcId)) MatchController::get().addNPCToFront(request.npcId, true);
}

}  // namespace

void GameApp::openInitialMenu() {
    const LaunchRequest request = LaunchRequest::read();
    // The order sets the priority. A request with both a startable NPC and the menu "Shop" opens
    // the chapter, and the menu is not tried.
    if (startInChapter(request) || shouldOpenMenu(request)) return;
    // Runs before any tab opens, so the card is already at the front of the deck when the Match
    // tab appears.
    checkNPCMatch(request);

    // A forced tab replaces only the default one; a chapter or a named menu has already returned
    // above.
    if (const auto forced = MainMenuFooterController::get().getForcedInitialTab()) {
        openTab(forced->tab, MenuOpenCause::Direct, forced->parameters.get());
    } else {
        openTab(MainFooterTab::Match, MenuOpenCause::Direct);
    }
}

// Names must match exactly, including case. False means that nothing was opened, and
// openInitialMenu relies on that to go on to its default tab.
bool GameApp::openMenu(std::string_view name, MenuOpenCause cause) {
    if (name == "Shop") {
        openTab(MainFooterTab::Shop, cause);
    } else if (name == "Match") {
        openTab(MainFooterTab::Match, cause);
    } else if (name == "Chat") {
        openTab(MainFooterTab::Stories, cause);
    } else if (name == "MiniGame") {
        openTab(MainFooterTab::MiniGames, cause);
    } else if (name == "FrenzyTab") {
        // "FrenzyTab" opens the same footer tab as "Match"; the parameters choose the tab inside
        // it. "DatingExperiences" does the same within Stories.
        const MatchTabParameters frenzy(MatchTabType::Frenzy);
        openTab(MainFooterTab::Match, cause, &frenzy);
    } else if (name == "DatingExperiences") {
        const StoriesTabParameters experiences(StoriesTabType::Experiences);
        openTab(MainFooterTab::Stories, cause, &experiences);
    } else if (name == "LookBook") {
        openPlayerProfile().openLookBook(/*throughProfile=*/true, "", cause, ChangeAvatarType::Outfit);
    } else if (name == "Achievements") {
        openPlayerProfile().openAchievements(/*throughProfile=*/true, "", cause, /*achievementId=*/0);
    } else if (name == "FanGifts") {
        // The tab is opened first so that it lies beneath the event when that shows.
        openMiniGamesQuietly(cause);
        FanGiftsController::get().showFanGiftsEnterWhenReady(cause, /*queued=*/false, /*startGame=*/false);
    } else if (name == "DatingShowIntro") {
        openMiniGamesQuietly(cause);
        // The name counts as handled whether or not the intro opens, because the tab beneath it
        // has been opened already.
        DatingShowController::get().tryOpenIntroMenu();
    } else {
        return false;
    }
    return true;
}
