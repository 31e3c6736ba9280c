/*
 * Plays the swipe screen's two seasonal effects, a particle shower and a peeking animal, for the
 * decoration whose id is set. runSeasonalAnimation starts a timer for each, and the timer's
 * callback either plays the effect or sets the timer again. Both effects share
 * seasonalAnimationRunning_, which keeps one from starting during the other. disableAllAnimations
 * cancels the timers and clears that flag.
 */
#include "Base/layout/QELLayer.h"
#include "Base/nodes/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/core/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "matching/swipe/MatchMenu.h"
#include "shell/state/SessionState.h"

using namespace engine;

namespace {

constexpr std::string_view kParticlesTimer = "tryToAnimateSeasonalParticles";
constexpr std::string_view kAnimalTimer = "tryToAnimateSeasonalAnimal";

constexpr float kShortWait = 2;
constexpr float kLongWait = 5;
constexpr float kAnimalRest = 15;

constexpr float kParticlesX = -50;
constexpr float kParticlesHeightShare = 0.9f;
constexpr float kParticlesGlobalZOrder = 2;

}  // namespace

void MatchMenu::runSeasonalAnimation() {
    // Id 0 stands for no decoration, so no timer is set.
    if (seasonalDecorationId_ == 0) return;
    if (!SessionState::get().seasonalParticlesPlayed) {
        scheduleOnce(kParticlesTimer, kLongWait, [this] { tryToAnimateSeasonalParticles(); });
    }

    const std::string animal = std::to_string(seasonalDecorationId_) + "_main_menu_animal_image.webp";
    // A decoration without an animal image can still have its shower, whose timer is set above.
    if (!FileUtils::get().isFileExist(animal)) return;
    node<Sprite>("seasonalAnimal").setTexture(animal);
    scheduleOnce(kAnimalTimer, kShortWait, [this] { tryToAnimateSeasonalAnimal(); });
}

void MatchMenu::disableAllAnimations() {
    unscheduleOrExitTutorial();
    if (seasonalDecorationId_ == 0) return;
    unschedule(kParticlesTimer);
    unschedule(kAnimalTimer);
    setSeasonalAnimalVisibility(false);
    finishSeasonalParticlesAnimation();
}

// A shower of particles, once in each load of the game

void MatchMenu::tryToAnimateSeasonalParticles() {
    const bool onTop = isMatchMenuOnTop();
    if (!onTop || seasonalAnimationRunning_) {
        // With the menu on top but the animal out, the next try comes after 2 seconds; with the
        // menu covered, after 5.
        return scheduleOnce(kParticlesTimer, onTop ? kShortWait : kLongWait,
                            [this] { tryToAnimateSeasonalParticles(); });
    }
    animateSeasonalParticles();
    SessionState::get().seasonalParticlesPlayed = true;
}

void MatchMenu::animateSeasonalParticles() {
    auto* shower = ParticleSystem::create(std::to_string(seasonalDecorationId_) + "_main_menu_particles.plist");
    if (!shower) return;
    Node& holder = node("seasonalParticles");
    shower->setAnchorPoint(anchor::kTop);
    shower->setPosition(scaled(kParticlesX), kParticlesHeightShare * holder.getContentSize().height);
    holder.addChild(shower);
    holder.setVisible(true);
    // Has to follow addChild, as the recursion reaches only nodes already under the holder.
    setGlobalZOrderRecursive(&holder, kParticlesGlobalZOrder);

    seasonalAnimationRunning_ = true;
    addObserver(kNotificationQELLayerOnEnter, &MatchMenu::onAnyLayerEnter);
    // Emission time plus one particle life lets the last particles run out before the holder is
    // hidden: 3 seconds of emission and a life of 2 hide it after 5.
    holder.runAction(sequence(delay(shower->getDuration() + shower->getLife()),
                              call([this] { finishSeasonalParticlesAnimation(); })));
}

void MatchMenu::finishSeasonalParticlesAnimation() {
    removeObserver(kNotificationQELLayerOnEnter);
    node("seasonalParticles").setVisible(false);
    seasonalAnimationRunning_ = false;
}

// Takes a running shower down from its raised order when either of these two menus enters. The
// observer is added when a shower starts and removed when it finishes.
void MatchMenu::onAnyLayerEnter(const QELLayer& layer) {
    if (layer.getType() == MenuType::BaseItsAMatchMenu || layer.getType() == MenuType::PlayerProfileMenu) {
        setGlobalZOrderRecursive(&node("seasonalParticles"), particlesZOrder_);
    }
}

// An animal that peeks up from behind the footer

void MatchMenu::tryToAnimateSeasonalAnimal() {
    if (!seasonalAnimationRunning_) return animateSeasonalAnimal();
    scheduleOnce(kAnimalTimer, kShortWait, [this] { tryToAnimateSeasonalAnimal(); });
}

void MatchMenu::animateSeasonalAnimal() {
    Node& animal = node("seasonalAnimal");
    const float rise = node("swipeRightBtn").getWorldPosition().y - animal.getWorldPosition().y;
    Action* comeUp = sequence(moveBy(0.6f, {0, rise}), moveBy(0.2f, {0, scaled(20)}));
    // The position is read here, before any movement, so each round ends where it began. From its
    // peak at rise + 20 the animal dips by 25 to rise - 5, then goes home.
    Action* duck = sequence(moveBy(0.16f, {0, scaled(-25)}), moveTo(0.2f, animal.getPosition()));

    setSeasonalAnimalVisibility(true);
    // One peek takes 0.6 + 0.2 + 0.6 + 0.16 + 0.2 = 1.76 seconds. The flag is cleared before the
    // 15 second rest, which leaves room for the shower in between.
    animal.runAction(sequence(comeUp, delay(0.6f), duck, call([this] {
                                  setSeasonalAnimalVisibility(false);
                                  scheduleOnce(kAnimalTimer, kAnimalRest, [this] { tryToAnimateSeasonalAnimal(); });
                              })));
}

void MatchMenu::setSeasonalAnimalVisibility(bool visible) {
    node("seasonalAnimal").setVisible(visible);
    seasonalAnimationRunning_ = visible;
}
