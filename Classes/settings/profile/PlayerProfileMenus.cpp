/*
 * Shows achievement and trait badges and the player's name on a given screen, reading the current
 * state at each call, so a screen must call again after a change.
 */
#include "settings/profile/PlayerProfileMenus.h"

#include "Base/layout/QELLayer.h"
#include "engagement/achievements/AchievementController.h"
#include "shell/state/PlayerState.h"

void updateProfileNotificators(QELLayer& screen) {
    screen.node("achievementsBtnNotificator")
        .setVisible(AchievementController::get().hasUncollectedProfileAchievements());
    screen.node("traitsBtnNotificator").setVisible(!PlayerState::get().unseenTraits.empty());
}

void setProfileName(QELLayer& screen) {
    const PlayerState& player = PlayerState::get();
    if (!player.playerName.empty()) screen.setLabel("nameLabel", player.shownName());
}
