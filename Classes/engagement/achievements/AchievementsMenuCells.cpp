// How a cell of the achievements list shows its achievement, and what a tap on it opens.

#include <fmt/format.h>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LocalizedText.h"
#include "avatar/traits/TraitProfile.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementInfoPopup.h"
#include "engagement/achievements/AchievementStars.h"
#include "engagement/achievements/AchievementsMenu.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardData.h"

using namespace engine;

namespace {

// Opacity out of 255, so about half.
constexpr int kFaded = 127;

// Null when the achievement has no profile or its trait isn't found; callers must test the result.
const TraitProfile* rewardTrait(const Achievement& achievement) {
    const AchievementProfile* profile = achievement.getProfile();
    return profile ? GameProfile::get().getProfile(profile->rewardTraitId, tables::kTraits) : nullptr;
}

bool playerHas(const TraitProfile& trait) {
    const std::vector<int>& traits = PlayerState::get().collectedTraits;
    return std::ranges::find(traits, trait.profileId) != traits.end();
}

}  // namespace

// Draws the whole cell from the achievement's present state. It also runs on cells already in use,
// after a flip, so whatever an earlier state showed must be set again or hidden here. The shared
// parts come first, then a finished achievement leaves, and the last part is for regular ones.
void AchievementsMenu::setCellAppearance(QELLayer& cell, const Achievement& achievement) {
    const bool finished = achievement.isFinished();
    const bool waiting = achievement.isRewardWaiting();
    const AchievementType type = achievement.getAchievementType();
    const int typeNumber = static_cast<int>(type);
    cell.node("activeNode").setVisible(!finished);
    cell.node("completedNode").setVisible(finished);
    cell.setCascadeOpacityEnabled(true);

    auto& ground = cell.node<Sprite>("background");
    // Taken before the texture changes and put back after, so the cell keeps its laid-out size
    // whatever the new image measures.
    const Size size = ground.getContentSize();
    ground.setTexture(fmt::format("achievements_tab_{}_{}.webp", finished ? "completed" : "normal", typeNumber));
    ground.setContentSize(size);
    ground.setOpacity(type == AchievementType::Hidden && !finished && !waiting ? kFaded : 255);

    const TraitProfile* trait = rewardTrait(achievement);
    // A hidden achievement gives nothing away until its reward is waiting or collected: its ground
    // is faded, its icon is left as it was and its description isn't filled in.
    const bool secret = type == AchievementType::Hidden && !finished && !waiting;
    if (trait && !secret) {
        Node& icon = cell.node("icon");
        // Without this, each redraw would stack another image on the last one.
        icon.removeAllChildren();
        // A trait the player hasn't collected appears in its disabled variant. If there is no
        // image, the icon stays empty.
        if (Sprite* image = trait->getTraitImage(/*disabledVariant=*/!playerHas(*trait), /*big=*/false)) {
            image->setPosition(icon.getContentSize().width / 2, icon.getContentSize().height / 2);
            icon.addChild(image);
        }
    }

    // The active and the completed look each have their own touch area, so the tag and callback go
    // to the one now visible. achievementClicked reads the id back from the tag.
    auto& area = cell.node<MenuItem>(finished ? "achivementTouchArea_1" : "achivementTouchArea_0");
    area.setTag(achievement.achievementId);
    area.setCallback([this](MenuItem* item) { achievementClicked(*item); });

    if (type == AchievementType::Regular) achievement_stars::fill(cell, achievement.currentLevel);

    if (finished) {
        if (trait) cell.setLabel("completedTitle", trait->traitName);
        // The description, collect button and progress below concern unfinished achievements.
        return;
    }
    const AchievementProfile& profile = *achievement.getProfile();
    // currentLevel can stand one past the last level, so it is held within the list: with three
    // levels, a currentLevel of 3 reads index 2.
    const AchievementLevel& level =
        profile
            .levels[static_cast<std::size_t>(std::clamp(achievement.currentLevel, 0, int(profile.levels.size()) - 1))];
    if (waiting || type == AchievementType::Regular) {
        cell.setLabel("descriptionLabel", LocalizedText::createWithoutTranslating(level.description));
        cell.node<Label>("descriptionLabel").setTextColor(DEFAULT_DARK_TEXT_COLOR4B);
    }
    cell.node("collectMenu").setVisible(waiting);
    if (waiting) {
        auto& collect = cell.node<MenuItem>("collectButton");
        // collectClicked disables the button, so it has to be enabled again for the next reward.
        collect.setEnabled(true);
        collect.setTag(achievement.achievementId);
        collect.setCallback([this](MenuItem* item) { collectClicked(*item); });
    }
    if (type != AchievementType::Regular) return;
    cell.setLabel("rewardLabel", std::to_string(achievement.getRewardData().amount));
    cell.node("rewardLabel").setVisible(true);
    cell.node("rewardIcon").setVisible(true);
    // The progress bar gives way while a reward waits to be collected.
    cell.node("loadingBack").setVisible(!waiting);
    if (!waiting) {
        // The count can run past the goal: 12 towards a goal of 10 shows as "10/10".
        cell.setLabel("progressLabel",
                      fmt::format("{}/{}", std::min(achievement.currentCount, level.amount), level.amount));
        cell.node<ProgressTimer>("loadingProgress").setPercentage(achievement.getPercentage());
    }
}

// The tag holds the achievement id; an id the player's state doesn't know opens nothing. The popup
// also accepts a null trait, for achievements that reward none.
void AchievementsMenu::achievementClicked(MenuItem& area) {
    Achievement* achievement = PlayerState::get().getAchievementWithId(area.getTag());
    if (!achievement) return;
    const TraitProfile* trait = rewardTrait(*achievement);
    HudLayer::get().showPopup(AchievementInfoPopup::create(*achievement, trait, /*openedFromTraits=*/false,
                                                           /*canNavigate=*/true),
                              Show::AtOnce);
    // An achievement may reward no trait: then there is nothing to report as opened.
    if (trait) AnalyticsController::traitOpened(trait->profileId, "AchievementsMenu", {}, achievement->currentLevel);
}
