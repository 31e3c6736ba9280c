/*
 * Plays the celebration of a won aspiration along one of two paths, which onEnter picks by
 * `inChapter_`. In a chapter the icon appears, promptForTap lets the player in, exitMenu flies the
 * icon to the header, and leave reports the close. In the gallery handOverToPopup gives a clone of
 * the icon and the close callback to a popup, and this menu exits without a tap. `waitingForTap_`
 * is raised by promptForTap alone, and lowered by exitMenu or onExit, whichever comes first.
 */
#include "npcs/rewards/AspirationRewardMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/Haptics.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "npcs/records/AspirationProfile.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/AspirationRewardPopup.h"

using namespace engine;

namespace {

constexpr float kGalleryIconScale = 2;
// In the gallery three timelines end together after 2 s: the icon with 1 + 1, the rays with 0.2 +
// 0.8 + 0.8 + 0.2 and the overlay with 1.9 + 0.1. Change one and the others must follow, or they
// no longer meet at the hand-over.
constexpr float kIconFadeDuration = 1;
constexpr float kGalleryPause = 1;
constexpr float kRaysDelay = 0.2f;
constexpr float kRaysFadeDuration = 0.8f;
constexpr float kRaysPause = 0.8f;
constexpr float kRaysShrinkDuration = 0.2f;
constexpr float kOverlayStay = 1.9f;
constexpr float kOverlayFadeDuration = 0.1f;
constexpr float kPromptFadeDuration = 0.2f;
constexpr float kFlightDuration = 0.4f;
constexpr float kLandingScale = 0.1f;

}  // namespace

AspirationRewardMenu* AspirationRewardMenu::create(int aspirationId, int npcId, Callback onClosed, bool inChapter) {
    return createObjectFunction<AspirationRewardMenu>(aspirationId, npcId, std::move(onClosed), inChapter);
}

bool AspirationRewardMenu::init(int aspirationId, int npcId, Callback onClosed, bool inChapter) {
    aspiration_ = GameProfile::get().getProfile(aspirationId, tables::kAspirations);
    if (!aspiration_ || !initScreen("AspirationRewardMenu.plist")) return false;
    isPopup = true;
    npcId_ = npcId;
    onClosed_ = std::move(onClosed);
    inChapter_ = inChapter;
    setAppearance();
    return true;
}

Handler AspirationRewardMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"collectClicked", &AspirationRewardMenu::collectClicked}});
}

void AspirationRewardMenu::setAppearance() {
    auto& icon = node<Sprite>("aspirationImage");
    icon.setTexture(aspiration_->getImageNameForStage(CollectibleStage::Bought));
    node("title").setVisible(inChapter_);
    node("description").setVisible(inChapter_);
    node("collectNode").setVisible(false);
    // The gallery shows the icon alone, so no label is filled and no haptic plays. The scale set
    // here is also the one that onEnter lets the icon grow to.
    if (!inChapter_) return icon.setScale(scaled(kGalleryIconScale));

    setLabel("title", aspiration_->getName());
    setLabel("description", aspiration_->getDescription(npcId_));
    triggerHapticFeedbackForEvent("onAspirationCollected");
}

void AspirationRewardMenu::onEnter() {
    QELLayer::onEnter();
    addOverlayWithDuration(0);
    // Touch stays off until promptForTap or handOverToPopup. onExit turns it on as well, for a
    // menu that is taken away before it gets that far.
    setTouchEnabledOnScreen(false);
    animateRays();

    Node& icon = node("aspirationImage");
    Action* appear = AnimationController::getFadeInAndScaleUp(icon, kIconFadeDuration, 0, 0, icon.getScale());
    if (inChapter_) {
        icon.runAction(sequence(appear, call([this] { promptForTap(); })));
        collectSoundId_ = WwiseWrapper::get().playUISoundEffect("uisfx_aspirationcollectchapter");
        return;
    }
    icon.runAction(sequence(appear, delay(kGalleryPause), call([this] { handOverToPopup(); })));
    WwiseWrapper::get().playUISoundEffect("uisfx_aspirationunlockmenu");
    if (Node* dimming = getOverlay()) {
        dimming->runAction(sequence(delay(kOverlayStay), fadeOut(kOverlayFadeDuration)));
    }
}

void AspirationRewardMenu::animateRays() {
    Node& rays = node("rays");
    AnimationController::animateRays(rays, true);
    rays.setOpacity(0);
    // In a chapter the last step is null, so the rays are not shrunk while the menu waits for its
    // tap.
    rays.runAction(sequence(delay(kRaysDelay), fadeIn(kRaysFadeDuration), delay(kRaysPause),
                            inChapter_ ? nullptr : scaleTo(kRaysShrinkDuration, 0)));
}

void AspirationRewardMenu::promptForTap() {
    AnimationController::animateFadeIn(node("collectNode"), kPromptFadeDuration);
    waitingForTap_ = true;
    setTouchEnabledOnScreen(true);
}

void AspirationRewardMenu::handOverToPopup() {
    setTouchEnabledOnScreen(true);
    // Read while the icon is still in place, as the popup starts its own animation from this point
    // on the screen.
    const Vec2 place = node("aspirationImage").getWorldPosition();
    Node& icon = detachAndClone("aspirationImage");
    icon.setGlobalZOrder(0);
    node("aspirationImage").setVisible(false);

    auto* popup = AspirationRewardPopup::create(icon, LocalizedText::createWithoutTranslating(aspiration_->getName()),
                                                aspiration_->getDescription(npcId_));
    if (popup) {
        popup->setOnExitCallback(onClosed_);
        popup->prepareIconForAnimation(place);
        HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    }
    // The callback is empty because the popup has `onClosed_` now and runs it on its own exit.
    exitMenuWithCallback({});
}

void AspirationRewardMenu::collectClicked(MenuItem& button) {
    button.setEnabled(false);
    exitMenu();
}

void AspirationRewardMenu::exitMenu() {
    // Reading and lowering the flag in one step lets a single call through. Before the prompt, or
    // during the flight, a further tap or return button does nothing.
    if (!std::exchange(waitingForTap_, false)) return;
    setTouchEnabledOnScreen(false);
    Node& icon = node("aspirationImage");
    // The header gives a world position, but the icon moves in the space of its parent.
    const Vec2 avatar = icon.getParent()->convertToNodeSpace(HudHeader::get().getAvatarWorldPosition());
    icon.runAction(
        sequence(AnimationController::getMoveBezierAndScale(kFlightDuration, kLandingScale, icon.getPosition(), avatar),
                 call([this] { leave(); })));
}

void AspirationRewardMenu::leave() {
    if (onClosed_) onClosed_();
    setTouchEnabledOnScreen(true);
    exitMenuWithCallback({});
}

void AspirationRewardMenu::onExit() {
    // Taken away before its tap, it lets the story go on; but not while the app ends, when the stage is going too.
    if (std::exchange(waitingForTap_, false)) {
        if (onClosed_ && !Director::get().hasEnded()) onClosed_();
    } else if (inChapter_ && WwiseWrapper::exists()) {
        // Also reached after a normal collect, when leave has closed the menu, so the sound does
        // not outlast it. Only the chapter path stores a sound id.
        WwiseWrapper::get().stopSoundEffect(collectSoundId_);
    }
    setTouchEnabledOnScreen(true);
    QELLayer::onExit();
}
