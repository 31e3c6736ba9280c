/*
 * Runs the celebration of an intimacy level, from the entrance to the flight of the gems. Entering
 * the layer starts one of two paths: a new status shows the NPC, a smiley and a prompt to tap,
 * while a plain level shows only its text. Both lead to animateGiftIn, after which the box wiggles
 * until giftReadyToOpen_ is found set at the end of a cycle. Opening it either offers an ad and
 * waits for a tap, or goes straight on to the reward. The flags for touch, tap, prompt and exit
 * decide what a touch means at each stage.
 */
#include "store/gifts/AnimatedIntimacyGift.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/localization/LocalizedText.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "custom_dates/control/CustomDateController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardType.h"
#include "story/meters/LoveMeterProfile.h"

using namespace engine;

namespace {

// Marks the endless wiggle on the gift holder, so that it can be stopped without touching the
// holder's other actions.
constexpr int kWiggleTag = 890;
// One cycle of createGiftRotate lasts 0.867 + 3 × 0.167 = 1.368 s, so a plain level's box opens
// about 2.7 s after the wiggling begins.
constexpr int kWigglesOfAPlainLevel = 2;
// The scale at which the open box comes to rest. The reward's place is measured at this same
// scale, so both uses must share it.
constexpr float kOpenScale = 1.1f;
// Also the wait before the layer closes, so the picture has faded out by then.
constexpr float kBackgroundFade = 0.434f;
constexpr float kPromptFadeOut = 0.067f;

Action* fadeAway(float duration) {
    return sequence(fadeOut(duration), hide());
}

// The opacity is cleared before the fade starts, so the node does not flash up at full strength.
void fadeInFromNothing(Node& node, float duration) {
    node.setVisible(true);
    node.setOpacity(0);
    node.runAction(fadeIn(duration));
}

}  // namespace

AnimatedIntimacyGift* AnimatedIntimacyGift::create(std::shared_ptr<GameResource> gems, int npcId,
                                                   std::function<bool()> isAdAvailable, Callback showAd,
                                                   int unlockedBonusScene) {
    return createObjectFunction<AnimatedIntimacyGift>(std::move(gems), npcId, std::move(isAdAvailable),
                                                      std::move(showAd), unlockedBonusScene);
}

bool AnimatedIntimacyGift::init(std::shared_ptr<GameResource> gems, int npcId, std::function<bool()> isAdAvailable,
                                Callback showAd, int unlockedBonusScene) {
    if (!QELLayer::init("AnimatedIntimacyGift.plist", /*blackBackground=*/true)) return false;
    resource_ = std::move(gems);
    npcId_ = npcId;
    setRewardedAdCallbacks(std::move(isAdAvailable), std::move(showAd));
    unlockedBonusScene_ = unlockedBonusScene;
    const NPCState* state = NPCState::get(npcId);
    // Must be known before setValues, which picks the texts by it. It is true only when the NPC
    // has a state, so setValues may then dereference that state.
    isNewStatus_ = state && !state->getIntimacyLevel().levelUpName.empty();
    setValues();
    setRewardData();
    return true;
}

// Gives null when the NPC has no profile or the profile is of another type; the callers check for
// it.
const NPCProfile* AnimatedIntimacyGift::findProfile() const {
    return dynamic_cast<const NPCProfile*>(GameProfile::get().getProfile(npcId_, tables::kNPCs));
}

void AnimatedIntimacyGift::setValues() {
    setIgnoreAnchorPointForPosition(false);
    setContentSize(rootNode().getContentSize());
    setAnchorPoint(rootNode().getAnchorPoint());
    attachLayout();
    // The layer's own gem counter is laid over the place of the header's.
    node("gemsNode")
        .setPosition(HudHeader::get().getIconForRewardType(RewardType::Gems)->getParent()->getWorldPosition());

    const NPCProfile* npc = findProfile();
    // Without a profile the texts stay as the layout has them.
    if (!npc) return;
    node("textNode").setVisible(isNewStatus_);
    node("textLevelNode").setVisible(!isNewStatus_);
    if (isNewStatus_) {
        setStatusTexts(*npc, *NPCState::get(npcId_));
    } else {
        setLabel("levelMessageNPCName", npc->name);
    }
}

void AnimatedIntimacyGift::setStatusTexts(const NPCProfile& npc, const NPCState& state) {
    // An id of 0 or less means that no bonus scene was unlocked.
    node("bonusDateUnlockedNode").setVisible(unlockedBonusScene_ > 0 && BonusScenesController::get().isEnabled());

    const auto& customDate = CustomDateController::get();
    // Shown at the threshold level itself, not at the levels above it.
    node("dreamDateNode")
        .setVisible(customDate.isActive() && state.getIntimacyLevelIndex() == customDate.getStatusLevelThreshold());
    node("dreamDateLabelMale").setVisible(npc.getGender() == CharacterGender::Male);
    node("dreamDateLabelFemale").setVisible(npc.getGender() == CharacterGender::Female);

    // The label's own text serves as the template. It is already in the player's language, so it
    // is wrapped without translating before the name goes in.
    auto message = LocalizedText::createWithoutTranslating(node<Label>("statusMessage").getString());
    npc.replaceFullName(message, /*replaceAll=*/false);
    setLabel("statusMessage", message);
    setLabel("statusMessageNewName", state.getIntimacyLevel().levelUpName);
}

void AnimatedIntimacyGift::onEnter() {
    QELLayer::onEnter();
    observeAdBonus();
    // onAdAvailabilityChanged calls the availability callback without testing it, so it is
    // observed only when the callbacks are there.
    if (hasAdCallbacks())
        addObserver(kNotificationVideoAvailabilityChanged, &AnimatedIntimacyGift::onAdAvailabilityChanged);
    addObserver(kNotificationPlayerGemsChanged, &AnimatedIntimacyGift::refreshResources);
    refreshResources();
    runEnterAnimation();
}

void AnimatedIntimacyGift::refreshResources() {
    setLabel("gems_label", LocalizedText::createFromInteger(PlayerState::get().getPlayerGems()));
}

void AnimatedIntimacyGift::onAdAvailabilityChanged() {
    auto* button = findNode<MenuItem>("rewardButton");
    // An enabled button needs nothing. A disabled one gives the screen its touches back even when
    // no ad is ready, but is itself enabled only when one is.
    if (!button || button->isEnabled()) return;
    setTouchEnabledOnScreen(true);
    if (isRewardedAdAvailable_()) button->setEnabled(true);
}

// The celebration

void AnimatedIntimacyGift::runEnterAnimation() {
    // Touches stay off until one of the two prompts, showTapToContinue or showAdTapToContinue,
    // turns them on.
    setTouchEnabledOnScreen(false);
    setInitialEnterAnimationValues();
    // Kept before the first rays animation, because each run shrinks the rays and needs the
    // layout's scale to grow back to.
    backgroundRaysScale_ = node("backgroundRays").getScale();
    WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardappear");
    isNewStatus_ ? animateNewStatus() : animateNewLevel();
}

// A status adds the picture, the smiley and the tap prompt to what a plain level shows. The gift
// then follows the smiley instead of the text.
void AnimatedIntimacyGift::animateNewStatus() {
    setAndAnimateBackgroundNPC();
    animateSmiley();
    animateNewLevel();
    runAction(sequence(delay(1.364f), call([this] { showTapToContinue(); })));
}

void AnimatedIntimacyGift::animateNewLevel() {
    animateHeartsAndStars();
    animateTextIn();
}

void AnimatedIntimacyGift::setAndAnimateBackgroundNPC() {
    const NPCProfile* npc = findProfile();
    Sprite* picture = npc ? Sprite::create(npc->getProfilePictureFileName()) : nullptr;
    if (!picture) return;
    Node& holder = node("backgroundNPCHolder");
    const Size size = picture->getContentSize();
    // The larger ratio makes the picture cover the layer, and 1.03 adds a small margin. For a
    // layer of 1000 × 2000 and a picture of 500 × 800 the ratios are 2 and 2.5, so the scale is
    // 2.575 and the picture measures 1287.5 × 2060.
    picture->setScale(std::max(getContentSize().width / size.width, getContentSize().height / size.height) * 1.03f);
    picture->setPosition(holder.getContentSize().at(anchor::kCenter));
    picture->setGlobalZOrder(holder.getGlobalZOrder());
    holder.addChild(picture);
    fadeInFromNothing(*picture, kBackgroundFade);
}

void AnimatedIntimacyGift::animateBackgroundNPCFadeOut() {
    if (Node* holder = findNode("backgroundNPCHolder")) holder->runAction(fadeAway(kBackgroundFade));
}

void AnimatedIntimacyGift::animateSmiley() {
    Sprite& smiley = node<Sprite>("smileySprite");
    // The layout's scale is read before it is set to 0, since the steps below are multiples of it.
    const float scale = smiley.getScale();
    if (const NPCState* state = NPCState::get(npcId_)) smiley.setTexture(state->getIntimacyLevel().bigIconName);
    smiley.setScale(0);
    smiley.setVisible(true);
    // The rays start at 0.534 s, the smiley settles at 0.801 s and the gift comes at 3.369 s. The
    // tap prompt is already up at 1.364 s, so a tap can come before there is a gift;
    // giftReadyToOpen_ remembers it.
    smiley.runAction(sequence(delay(0.234f), scaleTo(0.3f, scale * 1.3f),
                              call([this] { animateSmileyBackgroundRays(); }), scaleTo(0.267f, scale), delay(2.234f),
                              scaleTo(0.134f, scale * 1.14f), call([this] { animateSmileyBackgroundRaysOut(); }),
                              scaleTo(0.2f, 0), hide(), call([this] { animateGiftIn(); })));
}

void AnimatedIntimacyGift::animateBackgroundRays(float duration) {
    Node& rays = node("backgroundRays");
    // The smiley's rays and the gift's rays are the same node. What the last use left running is
    // stopped, or it would pull at the new scale and opacity.
    rays.stopAllActions();
    AnimationController::animateRays(rays, true);
    rays.setOpacity(0);
    rays.setScale(0.25f);
    rays.runAction(together(scaleTo(duration, backgroundRaysScale_), fadeIn(duration)));
}

void AnimatedIntimacyGift::animateBackgroundRaysOut(float duration) {
    Node& rays = node("backgroundRays");
    rays.stopAllActions();
    rays.runAction(together(sequence(scaleTo(duration, 0), hide()), fadeOut(duration)));
}

void AnimatedIntimacyGift::animateHeartsAndStars() {
    AnimationController::animateParticles(node("heartsAndStarsNode"), "white_hearts_status.plist",
                                          /*removeWhenFinished=*/true);
    if (!isNewStatus_) return;
    // Kept because this system is not removed by itself: animateGiftOpen stops it.
    statusStarParticles_ = AnimationController::animateParticles(node("sparklePlaceholder"), "status_star_back.plist",
                                                                 /*removeWhenFinished=*/false);
}

// For a plain level the end of this animation brings in the gift. For a status the smiley does
// that, so the text only fades in.
void AnimatedIntimacyGift::animateTextIn() {
    Node& text = node(isNewStatus_ ? "textNode" : "textLevelNode");
    text.setOpacity(0);
    if (isNewStatus_) {
        text.runAction(sequence(delay(0.667f), fadeIn(0.2f)));
        return;
    }
    const float scale = text.getScale();
    text.setScale(0);
    text.runAction(sequence(together(fadeIn(0.2f), scaleTo(0.2f, scale)), call([this] { animateGiftIn(); })));
}

void AnimatedIntimacyGift::animateTextOut() {
    node(isNewStatus_ ? "textNode" : "textLevelNode").runAction(fadeAway(0.3f));
}

void AnimatedIntimacyGift::showTapToContinue() {
    fadeInFromNothing(node("collectRewardNode"), 0.2f);
    tapEnabled_ = true;
    setTouchEnabledOnScreen(true);
}

// The first tap only marks the gift as ready; the box opens at the next check in checkGiftRotate.
// tapEnabled_ stays set, so on the ad prompt a tap passes through both branches, but by then the
// wiggle that reads the mark has ended and only the exit matters.
void AnimatedIntimacyGift::handleTouchEnded() {
    if (!getTouchEnabledOnScreen() || exitStarted_) return;
    if (tapEnabled_) {
        giftReadyToOpen_ = true;
        setTouchEnabledOnScreen(false);
    }
    if (adPromptShown_) {
        node("collectNode").runAction(fadeAway(kPromptFadeOut));
        runExitAnimation();
    }
}

// The gift

void AnimatedIntimacyGift::animateGiftIn() {
    node("giftBottom").setVisible(true);
    node("giftNode").setVisible(true);
    node("giftNode").runAction(scaleTo(0.05f, giftLayoutScale_));

    Node& holder = node("giftHolder");
    holder.setVisible(true);
    // Grows from nothing to a stretched 1.11 × 1.26 in 0.2 s, when the landing sounds, then
    // settles at 1. The first check for opening comes at 0.9 s.
    holder.setScale(0);
    holder.runAction(together(
        sequence(scaleTo(0.2f, 1.11f, 1.26f), scaleTo(0.2f, 1), delay(0.5f), call([this] { checkGiftRotate(); })),
        sequence(delay(0.2f), call([] { WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardland"); }))));
    animateGiftBackgroundRays();
}

Action* AnimatedIntimacyGift::createGiftRotate() {
    return sequence(delay(0.867f), rotateTo(0.167f, -7), rotateTo(0.167f, 7), rotateTo(0.167f, 0));
}

void AnimatedIntimacyGift::checkGiftRotate() {
    // A tap made before the gift landed opens it here, without a wiggle.
    if (checkOpenGift()) return;
    const auto afterWiggle = [this] {
        // Only a plain level counts its cycles: the first makes 1 and wiggles on, the second makes
        // 2 and opens the box.
        if (!isNewStatus_ && ++giftWiggleCycles_ >= kWigglesOfAPlainLevel) giftReadyToOpen_ = true;
        // The loop must end once the box opens. While an ad is offered exitStarted_ is still
        // false, so the next cycle would open the box again.
        if (checkOpenGift()) node("giftHolder").stopActionByTag(kWiggleTag);
    };
    node("giftHolder").runAction(repeatForever(sequence(createGiftRotate(), call(afterWiggle))), kWiggleTag);
}

bool AnimatedIntimacyGift::checkOpenGift() {
    // Worked out before the opening, which may set exitStarted_ and so change the answer.
    const bool opens = giftReadyToOpen_ && !exitStarted_;
    if (opens) animateGiftOpen();
    return opens;
}

void AnimatedIntimacyGift::animateGiftOpen() {
    setTouchEnabledOnScreen(false);
    node("collectRewardNode").runAction(fadeAway(kPromptFadeOut));
    if (statusStarParticles_) statusStarParticles_->stopSystem();
    AnimationController::animateParticles(node("flashPlaceholder"), "OpenGiftConfetti.plist",
                                          /*removeWhenFinished=*/true);

    // Asked once and captured, so the step 2.5 s later follows the same choice even if an ad comes
    // or goes meanwhile.
    const bool withAd = isAdOffered();
    // Without an ad nothing more is asked of the player, so taps and further openings are shut out
    // from here on.
    if (!withAd) exitStarted_ = true;
    const auto goOn = [this, withAd] {
        if (!withAd) return bounceRewardUpAndDown();
        animateGiftOut();
        showAdTapToContinue();
    };
    // The box narrows for 0.3 s, the lid flies off, and the box reaches kOpenScale at 0.6 s. The
    // reward is then on show until 2.5 s.
    node("giftNode")
        .runAction(
            together(sequence(scaleTo(0.3f, 0.9f, 1), call([this] { animateGiftTop(); }), scaleTo(0.3f, kOpenScale)),
                     sequence(delay(2.5f), call(goOn))));
}

void AnimatedIntimacyGift::animateGiftTop() {
    Node& lid = node("giftTop");
    // The lid fades during the last third of its flight: 0.2178 + 0.1122 = 0.33 s.
    lid.runAction(together(scaleTo(0.33f, lid.getScale() * kLidGrowth), rotateBy(0.33f, -kLidTilt),
                           easeOut(moveBy(0.33f, {0, scaled(kLidLift)}), 4),
                           sequence(delay(0.2178f), fadeOut(0.1122f))));
    node("rewardIcon").setVisible(true);
    moveRewardAndText(node("rewardIcon"));
    WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardopen");
}

void AnimatedIntimacyGift::moveRewardAndText(Node& icon) {
    // The box is still growing, so the icon's place is measured at the scale that the box will have.
    Node& gift = node("giftNode");
    // Both axes are kept, because the box has just been narrowed to 0.9 × 1. The scale is put back
    // before this call returns, so the measuring is never drawn.
    const Vec2 scale{gift.getScaleX(), gift.getScaleY()};
    gift.setScale(kOpenScale);
    const Vec2 place = getRewardIconFinalPosition();
    gift.setScale(scale.x, scale.y);

    icon.runAction(sequence(delay(0.1122f),
                            together(easeOut(moveTo(0.15f, place), 2), scaleTo(0.15f, getRewardIconFinalScale()))));
    WwiseWrapper::get().playUISoundEffect("uisfx_giftrewardgemappear");
    animateRewardValues();
}

void AnimatedIntimacyGift::animateRewardValues() {
    node("rewardAmount").setVisible(true);
    AnimatedGift::animateRewardValues();
}

void AnimatedIntimacyGift::animateGiftOut() {
    for (const auto* part : {"giftBottom", "giftFront"}) {
        node(part).runAction(together(fadeAway(0.3f), moveBy(0.3f, {0, scaled(-172)})));
    }
    animateGiftBackgroundRaysOut();
}

// From here a tap goes on without the ad, by way of adPromptShown_ in handleTouchEnded.
void AnimatedIntimacyGift::showAdTapToContinue() {
    animateAdNodeIn();
    adPromptShown_ = true;
    setTouchEnabledOnScreen(true);
}

void AnimatedIntimacyGift::animateAdNodeIn() {
    fadeInFromNothing(node("watchAdNode"), 0.5f);
}

void AnimatedIntimacyGift::watchAdIncreaseReward() {
    startRewardedAd();
}

void AnimatedIntimacyGift::animateElementsExit() {
    animateTextOut();
    animateTextExit();
    animateRewardExit();
    animateCollectExit();
    animateGiftOut();
    // The layer closes 1.434 s after the exit begins, when the picture's fade is over.
    runAction(sequence(delay(1), call([this] { animateBackgroundNPCFadeOut(); }), delay(kBackgroundFade),
                       call([this] { exitMenuWithCallback({}); })));
}

void AnimatedIntimacyGift::animateRewardExit() {
    flyReward(&node("gemIcon"), "status_star_burst.plist");
}
