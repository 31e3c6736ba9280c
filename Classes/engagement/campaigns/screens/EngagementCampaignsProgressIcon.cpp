/*
 * Shows campaign progress in the header and briefly brings the icon forward when experience is
 * gained. Notifications lead to updateVisibilityAndTouchability, which decides from the current
 * menu, the gem counter and any running gain animation. A gain runs as a chain:
 * animateExperienceGain fades in the shadow, showSparkles plays on the bar and waits, and
 * hideShadow fades the shadow out and has visibility judged again. No flag records this chain;
 * isProgressAnimationShowing detects it from the actions running on two nodes.
 */
#include "engagement/campaigns/screens/EngagementCampaignsProgressIcon.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsProfile.h"
#include "engagement/campaigns/screens/CampaignLevel.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

// Lets isProgressAnimationShowing tell the shadow's fade-in from its fade-out, which carries no
// tag.
constexpr int kShadowActionTag = 56;
constexpr float kFadeInDuration = 0.2333f;
constexpr float kFadeOutDuration = 0.2f;
constexpr float kBounce = 1.1f;
constexpr float kSparkleDuration = 0.9f;
constexpr float kPressedScale = 0.8f;
constexpr float kPressDuration = 0.1f;

}  // namespace

EngagementCampaignsProgressIcon* EngagementCampaignsProgressIcon::create() {
    return createObjectFunction<EngagementCampaignsProgressIcon>();
}

bool EngagementCampaignsProgressIcon::init() {
    if (!initScreen("EngagementCampaignsProgressIcon.plist")) return false;
    // Lets the icon's opacity carry over to its children.
    setCascadeOpacityEnabled(true);
    updateAvatar();
    refreshProgress();
    // The layer takes the size of its loaded layout, so the centre anchor set below refers to the
    // visible icon.
    setContentSize(rootNode().getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor::kCenter);
    acceptTouches = false;
    addObservers();
    iconHolderScale_ = node("iconNodeHolder").getScale();
    return true;
}

void EngagementCampaignsProgressIcon::addObservers() {
    addObserver(kNotificationGemsHUDShown, &EngagementCampaignsProgressIcon::updateVisibilityAndTouchability);
    addObserver(kNotificationGemsHUDHidden, &EngagementCampaignsProgressIcon::updateVisibilityAndTouchability);
    addObserver(kNotificationQELLayerOnEnter, &EngagementCampaignsProgressIcon::updateVisibilityAndTouchability);
    addObserver(kNotificationExecutionControllerRefreshed,
                &EngagementCampaignsProgressIcon::updateVisibilityAndTouchability);
    addObserver("playerAvatarChanged", &EngagementCampaignsProgressIcon::updateAvatar);
}

Handler EngagementCampaignsProgressIcon::getHandleForSelector(std::string_view name) {
    // The key is the handler name that gets looked up, so it must stay the same as the name the
    // button uses.
    return select(name, {{"progressClicked", &EngagementCampaignsProgressIcon::progressClicked}});
}

void EngagementCampaignsProgressIcon::refreshProgress() {
    const EngagementCampaignsController& campaigns = EngagementCampaignsController::get();
    const std::optional<int> points = campaigns.getCurrentExperiencePoints();
    // Without points or a level, the label, the bar and progressFraction_ keep their earlier
    // values.
    if (!points) return;
    const auto level = campaigns.getLevelInfoForAmount(kCampaignExperiencePoints, *points);
    if (!level) return;
    setLabel("levelLabel", campaign_level::levelText(*level));
    // Kept for showSparkles, which places the particles at the end of the filled part.
    progressFraction_ = level->getCompletionPercentage(*points);
    campaign_level::fillBar(node("levelProgress"), node("levelProgressBg"), progressFraction_);
}

void EngagementCampaignsProgressIcon::updateAvatar() {
    campaign_level::showPlayerAvatar(node("avatarHolder"));
}

bool EngagementCampaignsProgressIcon::shouldAlwaysShowInCurrentTopMenu() const {
    // The scene is checked for existence before it is fetched, and the HUD layer likewise below;
    // without either the answer is false.
    if (!GameScene::exists() || GameScene::get().getStoryState() != StoryState::MainMenu) return false;
    const QELLayer* top = HudLayer::exists() ? HudLayer::get().getTopActiveObject() : nullptr;
    return top && (top->getType() == MenuType::MatchTabbedMenu || top->getType() == MenuType::StoriesTabbedMenu);
}

bool EngagementCampaignsProgressIcon::isInShownContext() const {
    return HudLayer::exists() && !HudHeader::get().areGemsShown() && shouldAlwaysShowInCurrentTopMenu();
}

bool EngagementCampaignsProgressIcon::isProgressAnimationShowing() const {
    // The first test covers the shadow's fade-in, the second the wait on the bar while the
    // sparkles play.
    return node("backgroundShadow").getActionByTag(kShadowActionTag) ||
           node("levelProgressBg").getNumberOfRunningActions() > 0;
}

void EngagementCampaignsProgressIcon::updateVisibilityAndTouchability() {
    const bool touchable = isInShownContext();
    // Only the context enables the button, so an icon shown elsewhere by a gain can be seen but
    // not tapped.
    node<MenuItem>("progressButton").setEnabled(touchable);
    if (touchable || isProgressAnimationShowing()) {
        AnimationController::animateNodeFadeIn(node("iconNodeHolder"), kFadeInDuration);
    } else {
        AnimationController::animateNodeFadeOut(node("iconNodeHolder"), kFadeOutDuration);
    }
}

void EngagementCampaignsProgressIcon::updateShadowPosition() {
    const Size screen = QELDeviceInfo::getDeviceSize();
    Node& shadow = node("backgroundShadow");
    // A node's position is relative to its parent, so the screen's corner is converted into the
    // parent's space first.
    shadow.setPosition(shadow.getParent()->convertToNodeSpace(Vec2(screen.width, screen.height)));
}

void EngagementCampaignsProgressIcon::animateExperienceGain() {
    refreshProgress();
    Node& shadow = node("backgroundShadow");
    shadow.setOpacity(0);
    Action* appear = sequence(show(), fadeTo(kFadeInDuration, 255), call([this] { showSparkles(); }));
    // The tag must be set and the action started before updateVisibilityAndTouchability runs
    // below, or outside its menus the icon would be faded out as the gain begins.
    appear->setTag(kShadowActionTag);
    shadow.runAction(appear);
    // Over its own menus the icon is already in view, so it bounces only elsewhere.
    if (!isInShownContext()) bounce(kFadeInDuration);
    updateVisibilityAndTouchability();
}

void EngagementCampaignsProgressIcon::bounce(float duration) {
    // Each half takes the full duration, so bounce(0.2333) lasts about 0.47 seconds, going up to
    // 1.1 times iconHolderScale_ and back to it.
    node("iconNodeHolderForBounce")
        .runAction(sequence(scaleTo(duration, iconHolderScale_ * kBounce), scaleTo(duration, iconHolderScale_)));
}

void EngagementCampaignsProgressIcon::showSparkles() {
    Node& track = node("levelProgressBg");
    if (ParticleSystem* sparkles =
            AnimationController::animateParticles(track, "ec_progress_sparkle.plist", true, kSparkleDuration)) {
        // On a track 200 wide with a fraction of 0.4, the sparkles sit at x = 80.
        sparkles->setPositionX(track.getContentSize().width * progressFraction_);
    }
    // This wait starts inside the last step of the shadow's tagged action, so the gain counts as
    // showing without a gap. hideShadow follows about 0.2333 + 0.9 = 1.13 seconds after the gain
    // began.
    track.runAction(sequence(delay(kSparkleDuration), call([this] { hideShadow(); })));
}

void EngagementCampaignsProgressIcon::hideShadow() {
    // Visibility is judged again after the fade, when the wait on the bar is over and no longer
    // keeps the icon shown.
    node("backgroundShadow").runAction(sequence(fadeTo(kFadeOutDuration, 0), hide(), call([this] {
                                                    updateVisibilityAndTouchability();
                                                })));
    if (!isInShownContext()) bounce(kFadeOutDuration);
    updateVisibilityAndTouchability();
}

void EngagementCampaignsProgressIcon::progressClicked() {
    // Touches stay off during the 0.1 second press, so a quick second tap cannot open the popup
    // twice. They are turned on again just before it opens.
    setTouchEnabledOnScreen(false);
    Node& icon = node("iconNode");
    // Ends an earlier press still growing back, so two scale actions do not work on the icon at
    // once.
    icon.stopAllActions();
    icon.runAction(sequence(scaleTo(kPressDuration, kPressedScale), call([this] {
                                setTouchEnabledOnScreen(true);
                                EngagementCampaignsController::get().showExpandedProgressPopup();
                            }),
                            scaleTo(kPressDuration, 1)));
}
