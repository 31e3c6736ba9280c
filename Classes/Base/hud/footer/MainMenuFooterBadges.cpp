// The badges on the footer's tabs. One is due from when it is shown until it has faded from the selected tab.

#include "Base/animation/AnimationController.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "engine/actions/Actions.h"

using namespace engine;
using enum MainFooterTab;

namespace {

// Marks the fade, so that it can be stopped without stopping other actions on the badge.
constexpr int kBadgeFadeTag = 123;
constexpr float kBadgeFadeDuration = 0.3f;

MainMenuFooterController& rules() {
    return MainMenuFooterController::get();
}

}  // namespace

float MainMenuFooter::getNotificatorDelay(MainFooterTab tab) {
    return tab == Stories ? 2 : 1;
}

void MainMenuFooter::addNotificator(MainFooterTab tab, bool force) {
    if (!force && tab == getCurrentTab()) return;
    // The shop's badge has two looks, and the right one is chosen before the badge is shown.
    if (tab == Shop) updateShopNotificator();
    showNotificator(tab);
}

void MainMenuFooter::addStoriesTabNotificator(bool force) {
    addNotificator(Stories, force);
}

void MainMenuFooter::showNotificator(MainFooterTab tab) {
    Node& badge = part("notificator_%d", tab);
    // A fade that is still running would hide the badge again and then mark it as seen.
    badge.stopAllActionsByTag(kBadgeFadeTag);
    badge.setVisible(true);
    badge.setOpacity(kOpaque);
    rules().saveTabNotificatorState(tab, true);
}

void MainMenuFooter::restoreNotificator(MainFooterTab tab) {
    if (!rules().getTabNotificatorState(tab)) return;
    // Forced, since the tab may be the selected one. In that case the badge is shown and then
    // fades: on `Stories` it stays 2 seconds and fades in 0.3.
    addNotificator(tab, true);
    if (tab == getCurrentTab()) animateNotificatorDeselect(tab, false);
}

/// The player has left the tab before its badge began to fade.
void MainMenuFooter::keepNotificator(MainFooterTab tab) {
    Node& badge = part("notificator_%d", tab);
    // Full opacity means that the fade is still in its delay. Stopping it also stops the step that
    // marks the badge as seen, so it stays due. A fade that has begun runs on.
    if (badge.isVisible() && badge.getOpacity() == kOpaque) badge.stopAllActionsByTag(kBadgeFadeTag);
}

void MainMenuFooter::animateNotificatorDeselect(MainFooterTab tab, bool immediate) {
    // While the shop still has a reason for its badge, only the look is refreshed and nothing
    // fades.
    if (tab == Shop && rules().shouldShowShopNotificator()) return updateShopNotificator();
    Node& badge = part("notificator_%d", tab);
    if (!badge.isVisible()) return;

    Action* fade = AnimationController::getFadeOut(kBadgeFadeDuration, immediate ? 0 : getNotificatorDelay(tab));
    // The saved state changes only after the fade, so a badge whose fade is stopped early is still
    // due.
    Action* markSeen = call([tab] {
        MainMenuFooterController::saveTabNotificatorState(tab, false);
        if (tab == MiniGames) postNotification("miniGameTabNotificatorSeen");
    });
    badge.runAction(sequence(fade, markSeen), kBadgeFadeTag);
}

void MainMenuFooter::onTabSelected() {
    if (getCurrentTab() == MiniGames || rules().getTabNotificatorState(MiniGames)) return;
    if (rules().shouldShowMiniGameNotificator()) showNotificator(MiniGames);
}

void MainMenuFooter::refreshMiniGameNotificator() {
    const bool due = rules().shouldShowMiniGameNotificator();
    if (due == rules().getTabNotificatorState(MiniGames)) return;

    if (!due) {
        animateNotificatorDeselect(MiniGames, true);
    } else if (getCurrentTab() == MiniGames) {
        // The player is on the tab already, so no badge is shown. Saving the state makes later
        // refreshes return early, and the notification is not sent again while the badge stays
        // due.
        rules().saveTabNotificatorState(MiniGames, true);
        postNotification("miniGameTabNotificatorSeen");
    } else {
        showNotificator(MiniGames);
    }
}

void MainMenuFooter::updateShopNotificator() {
    const ShopNotificatorType look = rules().getShopNotificatorType();
    node("regularNotificator").setVisible(look == ShopNotificatorType::Regular);
    node("frenzyNotificator").setVisible(look == ShopNotificatorType::Frenzy);
}

void MainMenuFooter::shopShown() {
    // The reasons are cleared first, or the call below could find the badge still due and keep it.
    rules().onShopShown();
    animateNotificatorDeselect(Shop, true);
}

void MainMenuFooter::removeFrenzyNotificator() {
    // Only the offers' reason is cleared. If a daily reward is still due, the badge stays and just
    // its look is chosen anew.
    rules().onFrenzyNotificatorRemoved();
    animateNotificatorDeselect(Shop, true);
}
