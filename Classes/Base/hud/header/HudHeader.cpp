/*
 * Keeps the gem balance, the gem shop, the return buttons and the badges of the strip above the
 * menus. Notifications about gems and videos lead to refreshGems or the video badge, and taps
 * arrive through getHandleForSelector. Which button and which centre layer are shown is decided by
 * HudHeaderStateController, which calls back into this class. The layout has to be attached before
 * nodes are looked up, so the methods that may run earlier ask isLoaded first. One shop object is
 * created on demand, then reused until resetInAppMenu drops it.
 */
#include "Base/hud/header/HudHeader.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "Base/hud/header/HudHeaderStateController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/Haptics.h"
#include "engagement/achievements/AchievementController.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "engine/actions/DelayedRepeatForever.h"
#include "engine/scene/MenuItem.h"
#include "platform/ads/AdController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/state/PlayerState.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "store/rewards/RewardType.h"
#include "store/shop/RedesignedGemsInAppMenu.h"
#include "texting/thread/TextingMenuHeader.h"

using namespace engine;

namespace {

// Before scaling for the device: at a device scale of 0.5 the avatar measures 102 by 102.
constexpr Size kAvatarSize{204, 204};
constexpr float kFadeDuration = 0.3f;

/// Purchases in the header's shop are reported under the plain shop placement.
void clearPurchasePlacement() {
    InAppPurchaseManager& store = InAppPurchaseManager::get();
    store.quickPurchaseMenuShown = false;
    store.customDateOfferPopupShown = false;
    store.seasonalOfferPopupShown = false;
    store.datingShowOfferPopupShown = false;
}

}  // namespace

HudHeader& HudHeader::get() {
    return HudLayer::get().getHeader();
}

HudHeader* HudHeader::create(Size size) {
    return createObjectFunction<HudHeader>(size);
}

bool HudHeader::init(Size size) {
    if (!QELLayer::init("HudHeader.plist")) return false;
    addObserver(kNotificationPlayerGemsChanged, &HudHeader::refreshGems);
    addObserver(kNotificationVideoAvailabilityChanged, &HudHeader::refreshGems);
    addObserver(kNotificationRewardedVideoWatched, &HudHeader::setVisibleVideoNotification);
    addObserver(kNotificationPlayerProfileMenuNotificatorUpdated,
                [this] { updatePlayerProfileNotificatorVisibility(true); });

    setContentSize(size);
    attachLayout();
    acceptTouches = false;
    backKeyAction = BackKeyAction::AskToQuit;
    setAppearance();
    // The controller's constructor reads the full button scale from exitMenu, so it has to come
    // before hideAllButtons. Read afterwards, that scale would be 0 and the buttons would stay
    // invisible.
    stateController_ = makeAutoreleased<HudHeaderStateController>(*this);
    addChild(stateController_);
    hideAllButtons();
    return true;
}

bool HudHeader::isLoaded() const {
    return findNode("rootNode") != nullptr;
}

void HudHeader::setAppearance() {
    refreshGems();
    // Without a first purchase offer there is no button, and the placeholder stays empty.
    if (Node* offerButton = FirstPurchaseOfferController::get().createHUDActionButton()) {
        Node& placeholder = node("firstPurchaseActionButtonPlaceholder");
        placeholder.addChild(offerButton);
        offerButton->setPosition(placeholder.getContentSize().center());
    }
    updatePlayerProfileNotificatorVisibility(false);
    // The balance starts hidden and appears once a screen asks for it through the state
    // controller.
    hideGems(false);
}

Handler HudHeader::getHandleForSelector(std::string_view name) {
    return select(name, {{"resourceClicked", &HudHeader::resourceClicked},
                         {"exitButtonClicked", &HudHeader::exitButtonClicked},
                         {"playerProfileClicked", &HudHeader::playerProfileClicked}});
}

// The gem balance

void HudHeader::refreshGems() {
    // A change in the gems or in the supply of videos ends up here, so the badge is judged anew
    // along with the number.
    setVisibleVideoNotification();
    setGems(PlayerState::get().getPlayerGems());
}

void HudHeader::setGems(int amount) {
    setLabel("gems_label", std::to_string(amount));
}

// The notification goes out on each call, even if the balance was already on screen.
void HudHeader::showGems(bool animated) {
    gemsShown_ = true;
    setGemsButtonEnabled(true);
    showResource(getGemsNode(), animated);
    postNotification(kNotificationGemsHUDShown);
}

void HudHeader::hideGems(bool animated, float delay) {
    gemsShown_ = false;
    // The button stops working at once, although the fade may still be waiting for its delay.
    setGemsButtonEnabled(false);
    hideResource(getGemsNode(), animated, delay);
    postNotification(kNotificationGemsHUDHidden);
}

void HudHeader::showResource(Node& resource, bool animated) {
    resource.stopAllActions();
    // A balance that is still visible may have been caught halfway through fading out, so it is
    // made opaque at once instead of starting again from nothing.
    if (animated && !resource.isVisible()) {
        AnimationController::animateFadeIn(resource, kFadeDuration, 0);
    } else {
        resource.setOpacity(kOpaque);
    }
    resource.setVisible(true);
}

void HudHeader::hideResource(Node& resource, bool animated, float delay) {
    if (!resource.isVisible()) return;
    resource.stopAllActions();
    if (animated) {
        AnimationController::animateFadeOut(resource, kFadeDuration, delay);
    } else {
        resource.setVisible(false);
    }
}

void HudHeader::setGemsButtonEnabled(bool enabled) {
    node<MenuItem>("gemsButton").setEnabled(enabled);
}

void HudHeader::setTouchEnabledOnInAppButtons(bool enabled) {
    if (isLoaded()) setGemsButtonEnabled(enabled);
}

Node* HudHeader::getIconForRewardType(RewardType type) const {
    return type == RewardType::Gems ? &node("gemIcon") : nullptr;
}

// The gem shop

RedesignedGemsInAppMenu* HudHeader::initializeAndGetInAppMenu() {
    // If creation fails the pointer stays null, callers have to check for that, and the next call
    // tries again.
    if (!inAppMenu_) inAppMenu_ = RedesignedGemsInAppMenu::create();
    return inAppMenu_;
}

// Opens the shop, or hands an already open one over to the new caller: placement, cause and
// callbacks are replaced in either case, and only the showing is skipped.
void HudHeader::showInAppMenu(Callback onYes, Callback onNo, std::string placement, MenuOpenCause cause) {
    RedesignedGemsInAppMenu* shop = initializeAndGetInAppMenu();
    if (!shop) return;
    clearPurchasePlacement();
    shop->placement = std::move(placement);
    shop->openCause = cause;
    shop->setYesNoFunctions(std::move(onYes), std::move(onNo));

    // A shop that has a parent is already in the scene and must not be added a second time.
    if (!shop->getParent()) {
        // Normally the shop waits its turn in the queue. It skips the queue after a push
        // notification, over a popup, or over a screen that sets shopOpensAtOnce.
        bool atOnce = cause == MenuOpenCause::PushNotification;
        if (const QELLayer* top = HudLayer::get().getTopActiveObject()) {
            // In any other area it could end up behind the screen that asked for it.
            shop->shownAsPopup = top->shownAsPopup;
            shop->showWithFooter = top->getShowWithFooter();
            atOnce = atOnce || top->isPopup || top->shopOpensAtOnce;
        }
        HudLayer::get().showMenu(shop, atOnce ? Show::AtOnce : Show::Queued);
    }
    OnboardingController::get().hideActiveHint();
}

// The shop object outlives its time on screen, so having one is not enough; it must also be
// running.
bool HudHeader::isInAppOpened() const {
    return inAppMenu_ && inAppMenu_->isRunning();
}

void HudHeader::closeInAppMenu() {
    if (isInAppOpened()) inAppMenu_->exitMenu();
}

void HudHeader::resetInAppMenu() {
    // The member gives up the shop before the removal, so code that runs during it already finds
    // no open shop.
    if (const auto shop = std::move(inAppMenu_)) shop->removeFromParent();
}

// Buttons and badges

void HudHeader::hideAllButtons() {
    // Hidden means scale 0 here, not invisible: the state controller reads the scale to tell
    // whether a button is already out.
    for (const char* menu : {"playerProfileMenu", "exitMenu", "backMenu"}) node(menu).setScale(0);
}

void HudHeader::setReturnButtonEnabled(bool enabled) {
    if (!isLoaded()) return;
    for (const char* button : {"playerProfileButton", "exitButton", "backButton"}) {
        node<MenuItem>(button).setEnabled(enabled);
    }
}

void HudHeader::setTouchEnabled(bool enabled) {
    QELLayer::setTouchEnabled(enabled);
    setTouchEnabledOnInAppButtons(enabled);
    setReturnButtonEnabled(enabled);
    // The centre gets true even when the rest is switched off, so a chat's header, for example,
    // goes on taking touches.
    if (auto* centre = isLoaded() ? tryGetHeaderMenu<QELLayer>() : nullptr) centre->setTouchEnabled(true);
}

void HudHeader::setVisibleVideoNotification() {
    const AdController& ads = AdController::get();
    // The badge points to free gems inside the shop, so it is not due while the shop is open.
    const bool due = !isInAppOpened() && (ads.isRewardedVideoAvailableGems() || ads.isOfferWallAvailable());
    Node& icon = node("videoNotificationIcon");
    icon.setVisible(due);
    if (due) animateNotificationIcon(icon, 0);
}

// One round lasts 2.3 seconds: 2 of rest, 0.1 to swell to 1.3 and 0.2 to shrink back. The old
// pulse is stopped first because refreshGems may call this again at any time.
void HudHeader::animateNotificationIcon(Node& icon, float startDelay) {
    Action* pulse = sequence(delay(2), easeOut(scaleTo(0.1f, 1.3f), 2), easeIn(scaleTo(0.2f, 1), 2));
    icon.stopAllActions();
    icon.runAction(DelayedRepeatForever::create(startDelay, repeatForever(pulse)));
}

// Due while a profile achievement is uncollected or a trait unseen. A duration of 0 switches the
// badge without a fade.
void HudHeader::updatePlayerProfileNotificatorVisibility(bool animated) {
    const bool due =
        AchievementController::get().hasUncollectedProfileAchievements() || !PlayerState::get().unseenTraits.empty();
    AnimationController::animateNodeFade(due, node("playerProfileNotificator"), animated ? kFadeDuration : 0);
}

// In the main menu, with a footer under the top screen, a tap leads to the Shop tab. Anywhere
// else, such as inside a story, the shop opens as a menu of its own.
void HudHeader::resourceClicked() {
    if (isInAppOpened()) return;
    const QELLayer* top = HudLayer::get().getTopActiveObject();
    if (GameScene::get().getStoryState() == StoryState::MainMenu && top && top->getShowWithFooter()) {
        MainMenuFooter::get().openTab(MainFooterTab::Shop, true, MenuOpenCause::Direct, true);
    } else {
        showInAppMenu({}, {}, "Gems Amount");
    }
}

// Leaving a story is left to GameScene; otherwise the button just closes the menu on top.
void HudHeader::exitButtonClicked() {
    if (HudLayer::get().isStoryOnTop()) {
        GameScene::get().exitConversationClicked();
    } else {
        HudLayer::get().closeTopActiveObject();
    }
}

void HudHeader::playerProfileClicked() {
    // Read first: the profile deselects the tab.
    const std::string placement = MainMenuFooterController::getAnalyticsName(MainMenuFooter::get().getCurrentTab());
    PlayerProfileController::get().openPlayerProfileMenu();
    AnalyticsController::menuOpened("PC Profile", "PCScreen", placement);
    triggerHapticFeedbackForEvent("onHUDButtonPressed");
}

// The centre

Node* HudHeader::getHeaderNode() const {
    // Depends on the tag that setMenuState puts on the layer; after a switch to Empty there is
    // none to find.
    return getHeaderCenter().getChildByTag(HEADER_LAYER_TAG);
}

// Also 0 when the layer is no QELLayer or has no rootNode.
float HudHeader::getCurrentHeaderHeight() const {
    const auto* centre = tryGetHeaderMenu<QELLayer>();
    const Node* root = centre ? centre->findNode("rootNode") : nullptr;
    return root ? root->getContentSize().height : 0;
}

void HudHeader::setCenterNodesParent(Node& parent) {
    changeNodeParentAndKeepPosition(getHeaderCenter(), parent);
}

// Worked out from the top edge of the centre, not from a chat's header, so it can be asked before
// such a header exists.
Vec2 HudHeader::getAvatarWorldPosition() const {
    const Node& centre = getHeaderCenter();
    const Vec2 offset{0, TextingMenuHeader::getAvatarCenterOffsetFromTop()};
    return centre.convertToWorldSpace(centre.getContentSize().at(anchor::kTop) + offset);
}

Size HudHeader::getAvatarContentSize() {
    return kAvatarSize * QELDeviceInfo::getDeviceScale();
}

Vec2 HudHeader::getBackButtonZeroWorldPosition() const {
    const Node& button = node("backButton");
    return button.convertToWorldSpace(button.getBoundingBox().size.center()) - button.getContentSize().center();
}
