/*
 * Shows how much of a category is collected and, when it is complete, turns a tap into a pending
 * reward and an animated gift. init fills the labels and sets `complete_`, which then decides the
 * buttons, the animation and what a tap outside the touch area does. collectButtonClicked lowers
 * that flag, makes the reward pending, reports it through `onCollect_` and opens the gift, whose
 * closing closes this menu too.
 */
#include "npcs/rewards/CollectibleRewardMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/WeakScreen.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"

using namespace engine;

namespace {

constexpr Color4B kCompleteColor{212, 6, 117, 255};
constexpr float kBounceShare = 0.035f;
constexpr float kBounceDuration = 0.6f;
constexpr float kContentFadeDuration = 0.5f;

}  // namespace

CollectibleRewardMenu* CollectibleRewardMenu::create(const RewardData& reward, std::string_view title,
                                                     std::string_view description, int collected, int total,
                                                     Callback onCollect) {
    return createObjectFunction<CollectibleRewardMenu>(reward, title, description, collected, total,
                                                       std::move(onCollect));
}

bool CollectibleRewardMenu::init(const RewardData& reward, std::string_view title, std::string_view description,
                                 int collected, int total, Callback onCollect) {
    if (!initPopup("CollectibleRewardMenu.plist", {.backdrop = Backdrop::FadesIn})) return false;
    // Kept as a copy, because the reward is needed only at the tap, when the caller's may be gone.
    reward_ = reward;
    onCollect_ = std::move(onCollect);
    // With 7 of 7 the reward can be collected; with 6 of 7 the menu can only be closed.
    complete_ = collected == total;

    setLabel("titleLabel", LocalizedText::createAndTranslate(title));
    setLabel("countLabel", std::to_string(collected) + "/" + std::to_string(total));
    setLabel("descriptionLabel", LocalizedText::createAndTranslate(description));
    setLabel("rewardAmountLabel", std::to_string(reward.amount));
    if (complete_) {
        node<Label>("countLabel").setTextColor(kCompleteColor);
    } else {
        node("collectButton").setVisible(false);
        node("closeButton").setVisible(true);
    }
    return true;
}

Handler CollectibleRewardMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"closeBtnClicked", &CollectibleRewardMenu::closeButtonClicked},
                   {"collectBtnClicked", &CollectibleRewardMenu::collectButtonClicked}},
                  &CollectibleRewardMenu::exitMenu);
}

void CollectibleRewardMenu::onEnter() {
    QELLayer::onEnter();
    AnimationController::animateRays(node("rays"), complete_);
    if (!complete_) return;
    Node& gift = node("giftPlaceholder");
    // The bounce follows the size of the gift: a placeholder 200 high moves by 200 * 0.035 = 7.
    AnimationController::animateBounceUpDownForever(gift, gift.getContentSize().height * kBounceShare, kBounceDuration);
}

void CollectibleRewardMenu::onTouchEnded(const Touch& touch) {
    // A tap inside the area is ignored; one outside it acts like the button that is on show.
    if (isTouchWithinNode(touch, node("touchAreaNode"))) return;
    if (complete_) {
        collectButtonClicked();
    } else {
        closeButtonClicked();
    }
}

void CollectibleRewardMenu::collectButtonClicked() {
    // From here on the flag means that there is nothing left to collect, so a second tap cannot
    // add the reward twice. onTouchEnded would now take the closing branch, which is why touch
    // goes off next.
    if (!std::exchange(complete_, false)) return;
    setTouchEnabledOnScreen(false);
    const PendingReward pending = PendingRewardController::get().addPendingReward(reward_);
    if (onCollect_) onCollect_();

    node("contentNode").runAction(fadeOut(kContentFadeDuration));
    node<Menu>("menu").setEnabled(false);
    node("giftNode").setVisible(false);
    // The bounce has to end before the placeholder is handed to the gift below, or it would go on
    // moving under it.
    node("giftPlaceholder").stopAllActions();

    AnimatedGift* gift = AnimatedGift::create(pending, /*withGiftBox=*/true);
    // The reward is pending and recorded by now, so without a gift only the animation is lost.
    if (!gift) return exitMenu();
    gift->setGiftNodeInitialValues(node("giftPlaceholder"));
    // The gift can outlast this menu, so it holds it weakly and closes it only if it is still on
    // stage.
    gift->closeCallback = [menu = WeakScreen(this)] {
        if (menu && menu->isRunning()) menu->exitMenu();
    };
    HudLayer::get().showCollectPopup(gift, Show::AtOnce);
    gift->runEnterAnimation();
}

void CollectibleRewardMenu::closeButtonClicked() {
    setTouchEnabledOnScreen(false);
    exitMenu();
}
