// Collecting a reward on the achievements list: the star that fills, and the cell that turns over to its next look.

#include "Base/animation/AnimationController.h"
#include "Base/touch/Haptics.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementController.h"
#include "engagement/achievements/AchievementStars.h"
#include "engagement/achievements/AchievementsMenu.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

constexpr float kStarTilt = -17;
constexpr int kStarZOrder = 2;
constexpr float kSparkDelay = 4;
constexpr float kSparkLifetime = 10;
constexpr float kSparkScale = 1.5f;
constexpr float kStarLingers = 0.167f;

}  // namespace

// The button's tag carries the achievement id that setCellAppearance put there. The reward is
// collected at once; the star and the flip then play over data that has already changed.
void AchievementsMenu::collectClicked(MenuItem& button) {
    const int id = button.getTag();
    // Disabled before anything else, so a second tap during the animation can't collect again.
    // setCellAppearance enables it again if the next level's reward is waiting too.
    button.setEnabled(false);
    Achievement* achievement = PlayerState::get().getAchievementWithId(id);
    if (!achievement || !achievement->isRewardWaiting()) return;

    // Read before collectReward, so the star to fill belongs to the level being rewarded, whatever
    // the call does to the achievement.
    const int level = achievement->currentLevel;
    const bool shown = AchievementController::get().collectReward(achievement);
    QELLayer* cell = findCell(id);
    if (shown && cell && cell->findNode("star_%d", level)) {
        setTouchEnabledOnLayer(false);
        const float duration = animateStarShowing(*cell, level);
        // Captures the id, not the cell: animateCellFlipping looks the cell up again when the
        // delay is over.
        runAction(sequence(delay(duration), call([this, id] { animateCellFlipping(id); })));
    } else {
        // A level past the cell's stars has none to fill.
        animateCellFlipping(id);
    }

    // Asked after collecting, so the last reward is what raises the count. Index 0 counts regular
    // achievements and 1 all other types; array, label and tag must stay in step.
    if (achievement->isFinished()) {
        const int type = achievement->getAchievementType() == AchievementType::Regular ? 0 : 1;
        ++finished_[type];
        setLabel("currentCount_" + std::to_string(type), std::to_string(finished_[type]));
        node("currentCount_%d", type).setTag(finished_[type]);
    }
    triggerHapticFeedbackForEvent("onCollectButtonPressed", 1);
}

float AchievementsMenu::animateStarShowing(QELLayer& cell, int star) {
    Node& place = cell.node("star_%d", star);
    Sprite* full = Sprite::create(achievement_stars::kFull);
    full->setPosition(place.getContentSize().width / 2, place.getContentSize().height / 2);
    full->setRotation(kStarTilt);
    // Starts at nothing, so the star stays unseen until the pop scales it up.
    full->setScale(0);
    place.addChild(full, kStarZOrder);

    const auto spark = [place = AutoManagedPtr<Node>(&place)] {
        ParticleSystem* sparks = AnimationController::animateParticles(
            *place, "diamond_particles_spark_explosion.plist", /*removeWhenFinished=*/true, kSparkLifetime,
            ParticleSystem::PositionType::Relative);
        if (!sparks) return;
        sparks->setPosition(place->getContentSize().width * 0.5f, place->getContentSize().height * 0.6f);
        sparks->setAnchorPoint({0.5f, 1});
        sparks->setScale(kSparkScale);
    };
    // The scale steps take 0.3 + 0.18 + 0.3 = 0.78 and the turns 0.27 + 0.21 = 0.48, so the star
    // is upright before it settles at its full size.
    Action* pop = together(sequence(scaleTo(0.3f, 2), scaleTo(0.18f, 0.66f), scaleTo(0.3f, 1)),
                           sequence(rotateTo(0.27f, 9), rotateTo(0.21f, 0)));
    Action* showing = sequence(delay(kSparkDelay), call(spark), pop);
    // Measured before the linger is appended: the caller's flip starts when the pop ends, while
    // the full star still covers its place.
    const float duration = showing->getDuration();
    full->runAction(sequence(showing, delay(kStarLingers), removeSelf()));
    return duration;
}

void AchievementsMenu::animateCellFlipping(int achievementId) {
    QELLayer* cell = findCell(achievementId);
    if (!cell) return;
    AnimationController::animateCellFlipping(
        *this, *cell, [this, cell = AutoManagedPtr<QELLayer>(cell), achievementId] {
            // Looked up afresh, so the cell is redrawn from the achievement as it stands when the
            // callback runs.
            if (const Achievement* achievement = PlayerState::get().getAchievementWithId(achievementId)) {
                setCellAppearance(*cell, *achievement);
            }
        });
}

// Cells are children of "achievementsNode" tagged with their achievement id. Gives null when no
// child has the tag or the child is no QELLayer; both callers test for that.
QELLayer* AchievementsMenu::findCell(int achievementId) const {
    return dynamic_cast<QELLayer*>(node("achievementsNode").getChildByTag(achievementId));
}
