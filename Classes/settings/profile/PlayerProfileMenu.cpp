/*
 * Shows the player's model with a scrolling block of buttons in front of it. The scroll layer and
 * the button menu do not listen for touches themselves: this layer receives each touch, offers it
 * to both, and takes it from the buttons once the finger has moved, so that a drag scrolls and a
 * tap presses. Observers refresh the model and the badges and bring the scroll back to rest. The
 * buttons lead to PlayerProfileController with the through-profile flag off, because this menu is
 * already open beneath the page.
 */
#include "settings/profile/PlayerProfileMenu.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/layout/QELWidget.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "engagement/achievements/AchievementController.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "settings/profile/PlayerProfileController.h"
#include "settings/profile/PlayerProfileMenus.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

constexpr float kFadeDuration = 0.2f;
constexpr int kFadeStartOpacity = 63;
// The seconds that the buttons take to scroll back to rest after a tap on the model.
constexpr float kRestDuration = 0.5f;
// How much taller than the room above the buttons the model's frame is.
constexpr float kModelToRoom = 2.3f;

}  // namespace

PlayerProfileMenu* PlayerProfileMenu::create() {
    return createObjectFunction<PlayerProfileMenu>();
}

bool PlayerProfileMenu::init() {
    if (!initScreen("PlayerProfileMenu.plist", {.size = MainLayer::popupWithFooterSize(), .withFooter = true})) {
        return false;
    }
    notificationBannersAllowed = true;

    updateNotificators();
    setName();
    setModelNodeAppearance();
    addScrollableLayer();
    FanGiftsController::get().setWalletButtonAppearance(*getQelManager(), "pc_profile_icon_wallet");
    // Comes after the wallet button has been set up, because it goes by whether that button is
    // visible.
    centreTheRowWithoutAWallet();
    buttonMenu_ = &node<Menu>("btnMenu");
    // The screen hands the menu the touches that are not a scroll.
    buttonMenu_->setTouchEnabled(false);

    addObserver("playerAvatarChanged", &PlayerProfileMenu::resetModelNode, 1);
    // The handler uses the scroll layer, so addScrollableLayer has to run before this observer is
    // added.
    addObserver(kNotificationQELLayerOnExit, &PlayerProfileMenu::moveScrollToDefaultPosition, 1);
    addObserver(kNotificationPlayerProfileMenuNotificatorUpdated, &PlayerProfileMenu::updateNotificators, 1);
    return true;
}

void PlayerProfileMenu::centreTheRowWithoutAWallet() {
    // The wallet ends the second row; until the player can use it, the two tiles before it move to the middle
    // rather than leave a hole.
    const Node& wallet = node("walletBtn");
    if (wallet.isVisible()) return;
    Node& settings = node("settingsBtn");
    // Half a tile's step keeps the row's middle in place. With tiles at 100, 300 and 500 the shift
    // is 100, and the two that remain stand at 200 and 400, still centred on 300.
    const float shift = (wallet.getPositionX() - settings.getPositionX()) / 2;
    for (Node* tile : {&node("traitsBtn"), &settings}) tile->setPositionX(tile->getPositionX() + shift);
}

void PlayerProfileMenu::setModelNodeAppearance() {
    modelNode_ = &node("modelNode");
    const PlayerState& player = PlayerState::get();
    // Without a stored look the default player model stands in. If no model can be made, model_
    // stays null and the menu works without it, which is why the later uses check it.
    model_ = player.currentPlayerLook ? Model::create(*player.currentPlayerLook, player.getPlayerGender())
                                      : Model::createPlayer();
    if (!model_) return;
    model_->setAnchorPoint({0.5f, 0.5f});
    const Size area = modelNode_->getContentSize();
    // The model is taller than the room above the buttons: it is sized so that its head comes up under the header,
    // and the buttons hide its legs.
    const float height = model_->getModelSize().height;
    const float fitting = height > 0 ? area.height * kModelToRoom / height : 1;
    // The device scale is the upper limit. An area 400 high and a model of 1000 give 400 * 2.3 /
    // 1000 = 0.92, which is used on a device scale of 1, while a scale of 0.8 would win over it. A
    // model without height counts as 1, which avoids a division by zero.
    model_->setScale(std::min(QELDeviceInfo::getDeviceScale(), fitting));
    model_->setPosition({area.width * 0.5f, area.height * 0.1f});
    modelNode_->addChild(model_);
}

// Moves the layout's "scrollableNodes" into a new scroll layer inside "profileNode". The content
// is hung from the layer's top before the move, and the move keeps that position, so its
// coordinates are already meant for the new parent.
void PlayerProfileMenu::addScrollableLayer() {
    Node& content = node("scrollableNodes");
    Node& holder = node("profileNode");
    scrollLayer_ = ScrollableLayer::create(ScrollDirection::Vertical);
    // The touch methods below pass the touches on; a layer that also listened itself would compete
    // with the buttons for them.
    scrollLayer_->setTouchEnabled(false);
    scrollLayer_->setContentSize(content.getContentSize());
    scrollLayer_->setAnchorPoint({0.5f, 1});
    content.setAnchorPoint({0, 1});
    content.setPositionY(scrollLayer_->getContentSize().height);
    holder.addChild(scrollLayer_);
    changeNodeParentAndKeepPosition(content, *scrollLayer_);
    // The resting place, to which onEnter, a layer's exit and a tap on the model return. A holder
    // 800 high and a layer of 1200 give -400.
    defaultScrollY_ = holder.getContentSize().height - scrollLayer_->getContentSize().height;

    const float window = MainLayer::get().getContentSize().width;
    const float minHeight = node("minHeight").getBoundingBox().size.height;
    scrollLayer_->setScrollableArea({window, minHeight});
    scrollLayer_->leftmostPositionX = window;
    // With a minimum height of 300, a button block of 500 and content of 900, this comes to -100.
    scrollLayer_->bottomPositionY =
        minHeight + node("btnMenu").getBoundingBox().size.height - content.getBoundingBox().size.height;
}

// Names that are not listed here go on to the base class.
Handler PlayerProfileMenu::getHandleForSelector(std::string_view name) {
    using Self = PlayerProfileMenu;
    return select(name,
                  {{"viewProfileClicked", &Self::viewProfileClicked},
                   {"lookBookClicked", &Self::lookBookClicked},
                   {"achievementsClicked", &Self::achievementsClicked},
                   {"traitsClicked", &Self::traitsClicked},
                   {"walletClicked", &Self::walletClicked},
                   {"settingsClicked", &Self::settingsClicked}},
                  QELLayer::getHandleForSelector(name));
}

void PlayerProfileMenu::viewProfileClicked() {
    // The editor opens over this menu, which is not built anew afterwards, so each save has to
    // write the name again.
    PlayerProfileController::get().viewProfile(false, [this] { setName(); });
}

void PlayerProfileMenu::lookBookClicked() {
    PlayerProfileController::get().openLookBook(false, "PcProfile", MenuOpenCause::Direct, ChangeAvatarType::Outfit);
}

void PlayerProfileMenu::achievementsClicked() {
    PlayerProfileController::get().openAchievements(false, "PcProfile", MenuOpenCause::Direct, 0);
}

void PlayerProfileMenu::traitsClicked() {
    PlayerProfileController::get().openTraits(false, "PcProfile", MenuOpenCause::Direct, 0);
}

void PlayerProfileMenu::walletClicked() {
    PlayerProfileController::get().openWallet(false);
}

void PlayerProfileMenu::settingsClicked() {
    PlayerProfileController::get().openSettings(false);
}

void PlayerProfileMenu::updateNotificators() {
    updateProfileNotificators(*this);
}

void PlayerProfileMenu::setName() {
    setProfileName(*this);
}

// Dresses the model that is already there, so its scale and place are not worked out again.
// Nothing happens without a model or a stored look.
void PlayerProfileMenu::resetModelNode() {
    if (model_ && PlayerState::get().currentPlayerLook) model_->setLook(*PlayerState::get().currentPlayerLook);
}

// A duration of 0 makes it a jump; only the vertical position changes.
void PlayerProfileMenu::moveScrollToDefaultPosition() {
    scrollLayer_->scrollToPosition(scrollLayer_->getPositionX(), defaultScrollY_, 0);
}

// The scroll is put to rest before the fade starts, so the menu appears in its resting place. The
// model gets a fade of its own beside the one for "menuNode".
void PlayerProfileMenu::onEnter() {
    QELLayer::onEnter();
    moveScrollToDefaultPosition();
    AnimationController::animateFadeTo(node("menuNode"), kFadeDuration, kFadeStartOpacity, 255);
    if (model_) AnimationController::animateFadeTo(*model_, kFadeDuration, kFadeStartOpacity, 255);
}

void PlayerProfileMenu::onExit() {
    postNotification("profileMenuFullScreenClosed");
    QELLayer::onExit();
}

// The flags first record what lies under the finger, then keep only the targets that accept the
// touch. The touch is claimed even if neither does, so that its end still arrives and a tap on the
// model can be noticed.
bool PlayerProfileMenu::onTouchBegan(const Touch& touch) {
    touchInScrollLayer_ = isTouchWithinNode(touch, *scrollLayer_);
    touchInButtonMenu_ = isTouchWithinNode(touch, *buttonMenu_);
    touchOnModel_ = model_ && isTouchWithinNode(touch, *model_);
    touchMoved_ = false;
    if (touchInScrollLayer_) touchInScrollLayer_ = scrollLayer_->onTouchBegan(touch);
    if (touchInButtonMenu_) touchInButtonMenu_ = buttonMenu_->onTouchBegan(touch);
    return true;
}

// Once the touch counts as moved, it stays so until it ends. The buttons then get a cancel and
// lose their flag, so that lifting the finger over one does not press it, while the scroll layer
// goes on following.
void PlayerProfileMenu::onTouchMoved(const Touch& touch) {
    if (!touchMoved_) touchMoved_ = calculateIfTouchMoved(touch);
    if (touchInScrollLayer_) scrollLayer_->onTouchMoved(touch);
    if (!touchInButtonMenu_) return;
    if (touchMoved_) {
        buttonMenu_->onTouchCancelled(touch);
        touchInButtonMenu_ = false;
    } else {
        buttonMenu_->onTouchMoved(touch);
    }
}

void PlayerProfileMenu::onTouchEnded(const Touch& touch) {
    if (touchInScrollLayer_) scrollLayer_->onTouchEnded(touch);
    if (touchInButtonMenu_) buttonMenu_->onTouchEnded(touch);
    // Only a still tap on the model that neither the scroll layer nor the buttons took brings the
    // buttons back to rest. The screen ignores touches during that scroll, and the closing
    // callback must turn them on again or the menu would stay deaf.
    if (!touchInScrollLayer_ && !touchInButtonMenu_ && touchOnModel_ && !touchMoved_) {
        setTouchEnabledOnScreen(false);
        scrollLayer_->scrollToPosition(scrollLayer_->getPositionX(), defaultScrollY_, kRestDuration, false, true,
                                       [this] { setTouchEnabledOnScreen(true); });
    }
    touchMoved_ = false;
}

// Each target that still holds the touch has to hear of the cancel, or it would go on waiting for
// an end.
void PlayerProfileMenu::onTouchCancelled(const Touch& touch) {
    if (touchInScrollLayer_) scrollLayer_->onTouchCancelled(touch);
    if (touchInButtonMenu_) buttonMenu_->onTouchCancelled(touch);
}
