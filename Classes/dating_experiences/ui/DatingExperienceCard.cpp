/*
 * Draws an experience's card from its layout and switches its buttons, labels and gift to suit the
 * state it is given. The first drawing, later updates, a restart and a collected reward all pass
 * through setExperienceData, which fills the texts, then the pictures, then the buttons. The
 * caller supplies the state, while locks, waits, prices and postcard counts are read from the
 * controller during the drawing. Nearly every node is shown or hidden through
 * tryAnimateVisibilityChange, so a redraw may interrupt an animated one. The end of the wait for
 * an experience is the exception: it changes the nodes directly, without a full redraw.
 */
#include "dating_experiences/ui/DatingExperienceCard.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/ShaderEffects.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"

using namespace engine;
using State = DatingExperienceProgressState;

namespace {

constexpr int kGiftSparklesTag = 1;
// Marks the fade-out action, so that a later change of visibility can find and stop it. It tags an
// action, whereas the sparkles' tag belongs to a child node.
constexpr int kFadeOutTag = 7301;
constexpr float kFadeDuration = 0.3f;
constexpr float kBounceOvershoot = 0.1f;
constexpr float kBounceDuration = 0.2f;
constexpr int kCooldownOpacity = 127;
constexpr float kColourDuration = 0.333f;
constexpr float kButtonsDelay = 0.5f;

DatingExperiencesController& experiences() {
    return DatingExperiencesController::get();
}

}  // namespace

DatingExperienceCard* DatingExperienceCard::create(State state, int experienceId) {
    return createObjectFunction<DatingExperienceCard>(state, experienceId);
}

bool DatingExperienceCard::init(State state, int experienceId) {
    // The nodes used below come from this layout, so nothing else runs if it fails to load.
    if (!initScreen("DatingExperienceCard.plist", {.size = Size(1, 1)})) return false;
    experienceId_ = experienceId;
    acceptTouches = false;
    // Lets an opacity set on the card reach its children, so that it fades as one piece.
    setCascadeOpacityEnabled(true);
    // Placed and scaled by its middle, as the carousel and the tutorial move it.
    setContentSize(rootNode().getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor::kCenter);
    rootNode().setPosition(getContentSize().center());
    // Needs experienceId_, which is set above. Without animation, the card starts in its final
    // look.
    setExperienceData(state, false);
    return true;
}

void DatingExperienceCard::tryAnimateVisibilityChange(std::string_view name, bool visible, bool animate) {
    Node& target = node(name);
    // A fade still running from an earlier call ends by hiding the node. Left alone, it would hide
    // a node that this call has just shown.
    target.stopActionByTag(kFadeOutTag);
    // A node caught in the middle of its fade still counts as visible. Asked to show it again,
    // this branch only restores the full opacity that the stopped fade had lowered, with no second
    // bounce.
    if (!animate || target.isVisible() == visible) {
        target.setVisible(visible);
        if (visible) target.setOpacity(255);
        return;
    }
    if (visible) {
        target.setVisible(true);
        target.setOpacity(255);
        target.runAction(AnimationController::getAnimateAppearWithBounce(target, kBounceOvershoot, kBounceDuration));
        return;
    }
    // Once faded, the node is hidden, or a button that nobody sees would still take taps.
    Action* fade = sequence(fadeOut(kFadeDuration), hide(), call([&target] { target.setOpacity(255); }));
    // The opacity goes back to 255 only after the node is hidden, so the reset isn't seen and the
    // next appearance starts opaque. The tag lets the next call cancel the whole sequence, hiding
    // included.
    fade->setTag(kFadeOutTag);
    target.runAction(fade);
}

// Redraws the whole card for the given state. Without a profile for the id, the title and the
// description keep what they showed before, and the rest is still drawn.
void DatingExperienceCard::setExperienceData(State state, bool animate) {
    const auto* experience = GameProfile::get().getProfile(experienceId_, tables::kDatingExperiences);
    if (experience) {
        setLabel("title", LocalizedText::createWithoutTranslating(experience->title));
        setLabel("description", LocalizedText::createWithoutTranslating(experience->description));
    }
    // With 3 of 10 chapters read, the label's placeholders become "3/10". The postcard counter
    // below is put together without translation.
    const int read = experiences().getConversationsReadCount(experienceId_);
    const int all = experiences().getTotalConversationsCount(experienceId_);
    setLabel("chapterLabel", LocalizedText::createAndTranslate("CHAPTERS [readChapters]/[allChapters]")
                                 .with("[readChapters]", std::to_string(read))
                                 .with("[allChapters]", std::to_string(all)));
    const auto [collected, total] = experiences().getCollectedAndTotalPostcardsCountForExperienceId(experienceId_);
    setLabel("postcardCounter", std::to_string(collected) + "/" + std::to_string(total));

    // The countdown runs only for an experience that is in progress and whose next chapter is
    // still delayed.
    if (state == State::InProgress && experiences().getNextConversationUnlockDelayIfLocked(experienceId_) > 0) {
        // The timer's function takes a copy of the id, so it doesn't reach into the card each time
        // it is asked for the time left.
        const int id = experienceId_;
        AnimationController::scheduleTimer(node<Label>("cooldownTimer"),
                                           [id] { return experiences().getTimeUntilNextConversation(id, 0); });
    }
    setBackground();
    setButtons(state, animate);
}

void DatingExperienceCard::setBackground() {
    const float retina = QELDeviceInfo::getDeviceScale();
    Node& background = node("backgroundImage");
    // Each redraw builds new pictures, and without this they would pile up on the old ones. The
    // overlay is emptied for the same reason.
    background.removeAllChildren();
    // When no masked picture comes back, the background stays empty and the overlay is still
    // tried.
    if (Sprite* picture =
            maskToSpriteWhite(experiences().getBackgroundForExperience(experienceId_), "exp_cell_mask.webp")) {
        picture->setScale(retina);
        picture->setAnchorPoint(anchor::kTop);
        // Hung from the middle of the top edge, so a picture taller than its node runs over at the
        // bottom.
        picture->setPosition(background.getContentSize().width / 2, background.getContentSize().height);
        background.addChild(picture);
    }
    Node& overlay = node("backgroundOverlay");
    overlay.removeAllChildren();
    if (Sprite* picture = Sprite::create(experiences().getBackgroundOverlayForExperience(experienceId_))) {
        picture->setScale(retina);
        picture->setPosition(overlay.getContentSize().center());
        overlay.addChild(picture);
    }
}

// The lock is worked out once and handed on, so that the play buttons and the cooldown look agree
// within one drawing. Only an experience in progress can count as locked here.
void DatingExperienceCard::setButtons(State state, bool animate) {
    const bool locked = state == State::InProgress && experiences().isNextConversationLocked(experienceId_);
    setPlayButtonVisibility(state, locked, animate);
    setUnlockVisibility(locked, animate);
    setRestartButtonVisibility(state, animate);
    setRewardCollectAppearance(animate);
}

// False only while every postcard is collected and the gift for them is not. With 4 of 5 postcards
// it is true; with 5 of 5 it turns false until the reward is collected, then true again. This
// holds back the resume and restart buttons while the gift waits.
bool DatingExperienceCard::canPlayAgain() const {
    const auto [collected, total] = experiences().getCollectedAndTotalPostcardsCountForExperienceId(experienceId_);
    return experiences().isRewardCollectedForExperienceId(experienceId_) || collected != total;
}

// Chooses between three looks: play in the centre for an available experience, the gem price for a
// locked chapter, and resume on the right for an unlocked one in progress. Until the experience
// has opened, all three are hidden.
void DatingExperienceCard::setPlayButtonVisibility(State state, bool locked, bool animate) {
    const bool opened = experiences().getTimeUntilNextExperience(experienceId_) <= 0;
    // Stays 0 unless the chapter is locked, which keeps the gem button away from a chapter that
    // can be played at once.
    const int price = locked ? experiences().getNextConversationCurrentUnlockPriceParameter(experienceId_) : 0;
    const bool play = state == State::Available && !locked && opened;
    tryAnimateVisibilityChange("playButtonCenter", play, animate);
    tryAnimateVisibilityChange("playLabelCenter", play, animate);
    const bool withGems = opened && price > 0;
    tryAnimateVisibilityChange("playButtonGems", withGems, animate);
    tryAnimateVisibilityChange("playLabelGemsContainer", withGems, animate);
    setUnlockPrice(price);
    const bool resume = state == State::InProgress && !locked && opened && price <= 0 && canPlayAgain();
    tryAnimateVisibilityChange("playButtonRight", resume, animate);
    tryAnimateVisibilityChange("playLabelRight", resume, animate);
    if (resume) setLabel("playLabelRight", LocalizedText::createAndTranslate("RESUME"));
}

void DatingExperienceCard::setUnlockPrice(int price) {
    setLabel("playLabelGemsAmount", LocalizedText::createFromInteger(price));
}

// Two different waits meet here: the one until the experience itself opens, and the cooldown
// before its next chapter. The first wins: cooling needs wait to be 0 or less, so their labels
// never show together.
void DatingExperienceCard::setUnlockVisibility(bool locked, bool animate) {
    const double wait = experiences().getTimeUntilNextExperience(experienceId_);
    const bool cooling =
        wait <= 0 && locked && experiences().getNextConversationUnlockDelayParameter(experienceId_) > 0;
    tryAnimateVisibilityChange("unlockLabel", wait > 0, animate);
    tryAnimateVisibilityChange("unlockLabelTimer", wait > 0, animate);
    tryAnimateVisibilityChange("cooldownBackground", experiences().isDisplayCooldown() && cooling, animate);
    // Half transparent during a cooldown, even when the controller says not to display its
    // countdown. Any other drawing brings back full opacity.
    node("backgroundImage").setOpacity(cooling ? kCooldownOpacity : 255);
    if (wait <= 0) return;
    // Grey until the experience opens; onExperienceOpened fades the colour back in.
    toggleGrayscaleShader(node("backgroundImage"), true);
    const int id = experienceId_;
    AnimationController::scheduleLongTimer(
        node<Label>("unlockLabelTimer"), [id] { return experiences().getTimeUntilNextExperience(id); },
        [this] { onExperienceOpened(); });
}

// Runs when the long timer ends and turns the waiting look into the play look: labels out, play
// button on, sparkles, colour.
void DatingExperienceCard::onExperienceOpened() {
    AnimationController::animateFadeOut(node("unlockLabel"), kFadeDuration);
    AnimationController::animateFadeOut(node("unlockLabelTimer"), kFadeDuration);
    node("playButtonCenter").setVisible(true);
    node("playLabelCenter").setVisible(true);
    AnimationController::animateParticles(node("sparkleHolder"), "dating_show_unlock_sparkle.plist", true);
    AnimationController::animateNodeGrayscaleToColor(node("backgroundImage"), kColourDuration);
    // The play button is already visible inside this holder. The holder's bounce waits 0.5
    // seconds, so it starts after the 0.333 seconds that the colour takes.
    Node& buttons = node("buttonHolder");
    buttons.runAction(sequence(delay(kButtonsDelay), AnimationController::getAnimateAppearWithBounce(
                                                         buttons, kBounceOvershoot, kBounceDuration)));
}

// A completed experience has its restart button in the centre. One in progress has it on the left,
// which leaves the right for resume.
void DatingExperienceCard::setRestartButtonVisibility(State state, bool animate) {
    const bool again = canPlayAgain();
    tryAnimateVisibilityChange("restartButtonCenter", state == State::Completed && again, animate);
    tryAnimateVisibilityChange("restartLabelCenter", state == State::Completed && again, animate);
    tryAnimateVisibilityChange("restartButtonLeft", state == State::InProgress && again, animate);
    tryAnimateVisibilityChange("restartLabelLeft", state == State::InProgress && again, animate);
}

// The same test as in setButtons, for callers outside the card; the two must stay in step.
bool DatingExperienceCard::isInCooldown(State state) const {
    return state == State::InProgress && experiences().isNextConversationLocked(experienceId_);
}

// Equal counts aren't enough: the controller must also confirm that all postcards are collected,
// and the reward must still be open.
bool DatingExperienceCard::tapToCollectVisible(int collected, int total) const {
    return collected == total && experiences().hasCollectedAllPostcardsForExperienceId(experienceId_) &&
           !experiences().isRewardCollectedForExperienceId(experienceId_);
}

void DatingExperienceCard::setRewardCollectAppearance(bool animate) {
    const auto [collected, total] = experiences().getCollectedAndTotalPostcardsCountForExperienceId(experienceId_);
    const bool rewardCollected = experiences().isRewardCollectedForExperienceId(experienceId_);
    const bool waiting = tapToCollectVisible(collected, total);
    tryAnimateVisibilityChange("finishedNotCollectedNode", waiting, animate);
    tryAnimateVisibilityChange("collectLabel", waiting, animate);
    // The gift's button is switched off as well as its look, so a tap on the gift does nothing
    // unless a reward waits.
    node<MenuItem>("tapToCollectButton").setEnabled(waiting);
    tryAnimateVisibilityChange("postcardCounterCompleted", collected == total && rewardCollected, animate);

    Node& gift = node("giftPlaceholder");
    // The tag shows that the sparkles are already there, so a redraw while the reward waits
    // doesn't start a second set. They are stopped in onRewardCollected, not here.
    if (!waiting || gift.getChildByTag(kGiftSparklesTag)) return;
    if (ParticleSystem* sparkles = AnimationController::animateParticles(gift, "small_sparkles.plist", false))
        sparkles->setTag(kGiftSparklesTag);
}

void DatingExperienceCard::onRewardCollected() {
    if (auto* sparkles = node("giftPlaceholder").getChildByTag<ParticleSystem>(kGiftSparklesTag))
        sparkles->stopSystem();
    // Redrawn with animation, the card swaps the gift for the completed counter, and the buttons
    // that canPlayAgain held back can return. Without a known state it stays as it is.
    if (const auto state = experiences().getExperienceProgressState(experienceId_)) setExperienceData(*state, true);
}

// Switches the whole menu at once, so each button's own enabled state, such as that of the gift,
// is left untouched.
void DatingExperienceCard::enableButtons(bool enabled) {
    node<Menu>("buttonMenu").setEnabled(enabled);
}
