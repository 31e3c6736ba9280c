#include "settings/profile/PlayerProfileMenus.h"

#include "Base/layout/QELLayer.h"
#include "Base/util/StringHelpers.h"
#include "engagement/achievements/AchievementController.h"
#include "shell/state/PlayerState.h"

void updateProfileNotificators(QELLayer& screen) {
    screen.node("achievementsBtnNotificator")
        .setVisible(AchievementController::get().hasUncollectedProfileAchievements());
    screen.node("traitsBtnNotificator").setVisible(!PlayerState::get().unseenTraits.empty());
}

std::string shownPlayerName() {
    return shortenWithEllipsis(PlayerState::get().playerName, PlayerState::kMaxNameLength);
}

void setProfileName(QELLayer& screen) {
    if (!PlayerState::get().playerName.empty()) screen.setLabel("nameLabel", shownPlayerName());
}
