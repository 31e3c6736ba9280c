/*
 * Keeps two bars, a status icon and an avatar in step with one NPC's love points. setNPC
 * subscribes to the point and level notifications: a plain gain slides both bars to the new
 * percentage, while a completed level fills them, changes the pictures and then moves them to
 * their place in the new level. The gift of such a level waits in pendingGift_ until the progress
 * bar is full, or until stopBars cuts the animation short. The static setters use the same
 * percentage formula but run no animation.
 */
#include "story/meters/LoveMeterHandler.h"

#include <algorithm>
#include <utility>

#include "Base/hud/HudLayer.h"
#include "Base/touch/Haptics.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "npcs/state/NPCState.h"
#include "platform/ads/AdController.h"
#include "platform/marketing/AdPlacements.h"
#include "store/gifts/AnimatedIntimacyGift.h"
#include "store/rewards/GemsResource.h"
#include "story/meters/LoveMeterProfile.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

constexpr int kLevelUpTag = 55;
constexpr float kFillDuration = 0.5f;

void setBarImage(ProgressTimer& bar, std::string_view fileName) {
    // The new picture takes over the bar's opacity, so a half-faded bar stays half-faded after the
    // swap. If the sprite can't be created, the bar keeps the picture it has.
    if (Sprite* picture = Sprite::create(fileName)) {
        picture->setOpacity(bar.getOpacity());
        bar.setSprite(picture);
    }
}

}  // namespace

LoveMeterHandler* LoveMeterHandler::create(QELLayer& owner, float margin, Location location) {
    return makeAutoreleased<LoveMeterHandler>(owner, margin, location);
}

LoveMeterHandler::LoveMeterHandler(QELLayer& owner, float margin, Location location)
    : avatarAndLoveInfo_(&owner.node("avatarAndLoveInfo")),
      statusIcon_(&owner.node<Sprite>("loveStatusIcon")),
      statusBackground_(&owner.node("loveStatusBackground")),
      progressBar_(&owner.node<ProgressTimer>("loveMeterProgress")),
      potentialBar_(&owner.node<ProgressTimer>("loveMeterPotentialProgress")),
      meterBackground_(&owner.node("loveMeterBackground")),
      owner_(owner),
      margin_(margin),
      location_(location),
      avatarScale_(avatarAndLoveInfo_->getScale()),
      backgroundScale_(statusBackground_->getScale()) {}

LoveMeterHandler::~LoveMeterHandler() {
    // The bars are nodes of the owner's layout and may outlive the handler, while the level-up
    // callbacks running on them capture `this`.
    progressBar_->stopAllActions();
    potentialBar_->stopAllActions();
}

void LoveMeterHandler::setNPC(NPCState* npc) {
    npcState_ = npc;
    for (Node* part :
         std::initializer_list<Node*>{statusIcon_, statusBackground_, progressBar_, potentialBar_, meterBackground_}) {
        part->setVisible(npc != nullptr);
    }
    // Old subscriptions go first, so changing from one NPC to another doesn't leave two sets, and
    // a null NPC leaves none.
    removeAllObservers();
    if (!npc) return;
    addObserver(kNotificationLovePointsChanged, &LoveMeterHandler::onLovePointsChanged);
    addObserver(kNotificationIntimacyLevelRewardReached, &LoveMeterHandler::onIntimacyLevelChanged);
    setAppearance();
}

// Needs an NPC, as npcState_ is read without a check. Both bars jump to their values with no
// animation.
void LoveMeterHandler::setAppearance() {
    const IntimacyLevel& level = npcState_->getIntimacyLevel();
    setProgress(*npcState_, *statusIcon_, *progressBar_, margin_, level.iconName, barNameOf(level));
    updatePotentialProgressTimerSprite(level);
    potentialBar_->setPercentage(getCurrentPercentage());
}

void LoveMeterHandler::onLovePointsChanged(int gain) {
    // Settles a level-up that is still filling, so its gift is shown and the touches are back
    // before this gain moves the bars.
    stopBars();
    const float percentage = getCurrentPercentage(gain);
    // While a profile menu is open over this meter, the bars jump straight to the value, without a
    // buzz or a pulse.
    if (isCoveredByProfile()) {
        progressBar_->setPercentage(percentage);
        potentialBar_->setPercentage(percentage);
        return;
    }
    const auto buzz = [] { triggerHapticFeedbackForEvent("onLoveMeterFills"); };
    buzz();
    progressBar_->runAction(sequence(progressTo(kFillDuration, percentage), call(buzz)));
    potentialBar_->runAction(progressTo(kFillDuration, percentage));
    animateAvatar();
}

void LoveMeterHandler::onIntimacyLevelChanged(const IntimacyReward& reward) {
    stopBars();
    // A covered meter is redrawn at the new level at once. It leaves pendingGift_ empty and the
    // touches as they are.
    if (isCoveredByProfile()) {
        setAppearance();
    } else {
        owner_.setTouchEnabledOnScreen(false);
        // Copies the reward, because the closure runs after this call has returned, when the
        // reference may no longer be valid.
        pendingGift_ = [this, reward] { showGift(reward.gems, reward.bonusSceneId); };
        // Fills to the right margin, runs `turnOver` there, then moves to the current percentage.
        // With a margin of 5 the progress bar runs to 95, finishLevelUp puts it back to 5, and it
        // climbs from there. The last target is worked out now, not when the bar gets to it.
        const auto fillUpAndThen = [this](std::function<void()> turnOver) {
            return sequence(progressTo(kFillDuration, 100 - margin_), call(std::move(turnOver)),
                            progressTo(kFillDuration, getCurrentPercentage()));
        };
        // The tag marks the whole sequence, so isAnimatedIntimacyGiftAboutToAppear also holds
        // during the second move, after the gift has been handed over.
        progressBar_->runAction(fillUpAndThen([this] { finishLevelUp(); }), kLevelUpTag);
        potentialBar_->runAction(
            fillUpAndThen([this] { updatePotentialProgressTimerSprite(npcState_->getIntimacyLevel()); }));
        animateAvatar();
    }
    triggerHapticFeedbackForEvent("onNewRelationshipStage");
}

void LoveMeterHandler::stopBars() {
    progressBar_->stopAllActions();
    potentialBar_->stopAllActions();
    // A level-up that is cut short still owes its gift, and has the touches blocked.
    if (!pendingGift_) return;
    // Does by hand what the stopped actions would have done at the full mark: first the potential
    // bar's picture, then the rest in finishLevelUp.
    updatePotentialProgressTimerSprite(npcState_->getIntimacyLevel());
    finishLevelUp();
}

// Must be called only while pendingGift_ is set, since calling an empty std::function throws. It
// runs from the filled bar or from stopBars, which checks for that.
void LoveMeterHandler::finishLevelUp() {
    const IntimacyLevel& level = npcState_->getIntimacyLevel();
    statusIcon_->setTexture(level.iconName);
    updateProgressTimerSprite(level);
    progressBar_->setPercentage(margin_);
    owner_.setTouchEnabledOnScreen(true);
    // Empties pendingGift_ before the call, so the gift is shown once and a stopBars reached from
    // inside it finds nothing owed.
    std::exchange(pendingGift_, {})();
}

void LoveMeterHandler::showGift(int gems, int bonusSceneId) const {
    const int npcId = npcState_->getNPCId();
    // Captures the id and not `this`, so the popup can ask for the ad after the handler is gone.
    const auto showAd = [npcId] {
        AdController::storeLoveMeterNPCForVideo(npcId);
        AdController::get().showRewardedVideo(RewardVideoPlacement::LoveMeter);
    };
    auto* gift = AnimatedIntimacyGift::create(
        std::make_shared<GemsResource>(ValueMap{{"amount", gems}}), npcId,
        [] { return AdController::get().isRewardedVideoAvailableLoveMeter(); }, showAd, bonusSceneId);
    if (!gift) return;
    // The level-up campaign gets its turn only when the gift closes, so the two don't compete for
    // the screen.
    gift->setOnExitCallback([] { EngagementCampaignsController::get().tryToShowLevelUpMenu({}); });
    HudLayer::get().showCollectPopup(gift, Show::AtOnce);
}

// Moves the potential bar alone. With a margin of 0, 30 of 100 points and a `points` of 20, it
// slides to 50 while the progress bar stays at 30; a call with 0 brings it back.
void LoveMeterHandler::showPotentialProgress(int points) {
    if (!npcState_) return;
    potentialBar_->stopAllActions();
    potentialBar_->runAction(progressTo(kFillDuration, getCurrentPercentage(points)));
}

bool LoveMeterHandler::isAnimatedIntimacyGiftAboutToAppear() const {
    return progressBar_->getActionByTag(kLevelUpTag) != nullptr;
}

// The meter inside the profile never counts as covered.
bool LoveMeterHandler::isCoveredByProfile() const {
    return location_ != Location::NPCProfile && ChatController::get().getCurrentNPCMenuProfile();
}

void LoveMeterHandler::animateAvatar() {
    const auto pulse = [](float scale, float factor) {
        return sequence(delay(0.3f), scaleTo(0.3f, scale * factor), scaleTo(0.3f, scale));
    };
    // Each pulse ends at the scale stored by the constructor, not the present one. A pulse cut
    // short by the next therefore can't leave the avatar larger for good.
    avatarAndLoveInfo_->stopAllActions();
    avatarAndLoveInfo_->runAction(pulse(avatarScale_, 1.1f));
    statusBackground_->stopAllActions();
    statusBackground_->runAction(
        together(pulse(backgroundScale_, 1.3f),
                 sequence(delay(0.2f), rotateTo(0.2f, -11), rotateTo(0.2f, 23), rotateTo(0.2f, 0))));
}

std::string_view LoveMeterHandler::barNameOf(const IntimacyLevel& level) const {
    return location_ == Location::NPCProfile ? level.npcProgressIconName : level.textingProgressIconName;
}

void LoveMeterHandler::updateProgressTimerSprite(const IntimacyLevel& level) {
    setBarImage(*progressBar_, barNameOf(level));
}

void LoveMeterHandler::updatePotentialProgressTimerSprite(const IntimacyLevel& level) {
    setBarImage(*potentialBar_, barNameOf(level));
}

float LoveMeterHandler::getCurrentPercentage(int gain) const {
    return getPercentage(npcState_->lovePoints + gain, *npcState_, margin_);
}

float LoveMeterHandler::getPercentage(int points, const NPCState& npc, float margin) {
    // A level without points would divide by zero, so the maximum is at least 1.
    const int maxPoints = std::max(npc.getIntimacyLevel().maxPoints, 1);
    // Spreads the points over the stretch between the margins. With a margin of 10, 25 of 50
    // points give 10 + 80 * 25 / 50 = 50. Points above the maximum stop at 90 and negative ones at
    // 10.
    return margin + (100 - 2 * margin) * std::clamp(points, 0, maxPoints) / maxPoints;
}

void LoveMeterHandler::setProgress(const NPCState& npc, Sprite& status, ProgressTimer& bar, float margin,
                                   std::string_view iconName, std::string_view barName) {
    status.setTexture(iconName);
    setBarImage(bar, barName);
    bar.setPercentage(getPercentage(npc.lovePoints, npc, margin));
}

// This and the two setters below differ only in which of the level's bar pictures they use.
void LoveMeterHandler::setChatProgress(const NPCState& npc, Sprite& status, ProgressTimer& bar, float margin) {
    const IntimacyLevel& level = npc.getIntimacyLevel();
    setProgress(npc, status, bar, margin, level.iconName, level.chatProgressIconName);
}

void LoveMeterHandler::setConversationEndProgress(const NPCState& npc, Sprite& status, ProgressTimer& bar,
                                                  float margin) {
    const IntimacyLevel& level = npc.getIntimacyLevel();
    setProgress(npc, status, bar, margin, level.iconName, level.conversationEndProgressIconName);
}

void LoveMeterHandler::setNPCProgress(const NPCState& npc, Sprite& status, ProgressTimer& bar, float margin) {
    const IntimacyLevel& level = npc.getIntimacyLevel();
    setProgress(npc, status, bar, margin, level.iconName, level.npcProgressIconName);
}
