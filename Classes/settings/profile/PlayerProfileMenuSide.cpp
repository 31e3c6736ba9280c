/*
 * Loads the panel's layout, fills it from the player's state and gives each button a page to open.
 * The page handlers share one route: a press hands a callback to exitMenuWithPreRemovalCallback,
 * which lets the first one through and starts the exit. Entrance and exit are separate animations
 * on the same "touchAreaNode": onEnter dims the screen, slides the panel in and bounces the
 * buttons one after another, and animatePopupDisappear slides it out again. The filling methods
 * look nodes up by name, so they can run only once the layout has loaded.
 */
#include "settings/profile/PlayerProfileMenuSide.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/nodes/ButtonImages.h"
#include "Base/nodes/NodeLayout.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "settings/profile/PlayerProfileController.h"
#include "settings/profile/PlayerProfileMenus.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

// These numbers complete the layout's node names: 3 gives "button_3" and "label_3".
constexpr int kWalletButton = 3;
constexpr int kAssignmentsButton = 4;
constexpr float kOverlayDuration = 0.1f;
constexpr float kSlideDuration = 0.25f;
constexpr float kBounceOvershoot = 0.1f;
// Counted from onEnter, like the panel's own delay. The slide is asked to start at 0.1 s and last
// 0.25 s, so the first button starts at 0.3 s, just before the nominal end at 0.35 s.
constexpr float kFirstBounceDelay = 0.3f;
constexpr float kBounceStep = 0.05f;
constexpr float kButtonBounceLeg = 0.12f;
constexpr float kButtonBouncePeak = 1.1f;
constexpr float kAvatarShrink = 0.8f;

Action* bounce(const Node& node, float delay) {
    return AnimationController::getBounceAction(kButtonBounceLeg, kButtonBounceLeg, node.getScaleX(),
                                                kButtonBouncePeak * node.getScaleX(),
                                                kButtonBouncePeak * node.getScaleY(), delay);
}

}  // namespace

PlayerProfileMenuSide* PlayerProfileMenuSide::create() {
    return createObjectFunction<PlayerProfileMenuSide>();
}

bool PlayerProfileMenuSide::init() {
    if (!QELLayer::init("PlayerProfileMenuSide.plist")) return false;
    shownAsPopup = true;
    isPopup = true;
    notificationBannersAllowed = true;
    attachLayout();

    updateNotificators();
    setName();
    updatePlayerAvatar();
    scaleNodeToFitInsideSize(node("touchAreaNode"), MainLayer::popupWithFooterSize());

    const bool anyGift = PlayerState::get().isAnyFreeFanGiftAvailable();
    auto& wallet = node<MenuItemSprite>("button_%d", kWalletButton);
    const std::string stem = "pc_profile_wallet_btn";
    // Without a free gift both states get the same disabled picture, so a press shows no change,
    // and the label drops to about half opacity (127 of 255). This changes the look only; the item
    // itself is not disabled here.
    if (anyGift) {
        setNormalAndSelectedImageByName(wallet, stem + ".webp", stem + "_selected.webp");
    } else {
        setNormalAndSelectedImageByName(wallet, stem + "_disabled.webp", stem + "_disabled.webp");
        node("label_%d", kWalletButton).setOpacity(127);
    }
    // Must come before the alignment below, which places the visible children only: a button
    // hidden afterwards would leave a gap in the column.
    node("button_%d", kAssignmentsButton).setVisible(DailyTasksController::get().featureEnabled);
    verticallyAlignVisibleChildrenAndKeepHeight(node("btnMenu"), true);
    return true;
}

// Names that are not in the table get the handler that the base class finds for them.
Handler PlayerProfileMenuSide::getHandleForSelector(std::string_view name) {
    using Self = PlayerProfileMenuSide;
    return select(name,
                  {{"viewProfileClicked", &Self::viewProfileClicked},
                   {"lookBookClicked", &Self::lookBookClicked},
                   {"achievementsClicked", &Self::achievementsClicked},
                   {"traitsClicked", &Self::traitsClicked},
                   {"walletClicked", &Self::walletClicked},
                   {"assignmentsClicked", &Self::assignmentsClicked},
                   {"settingsClicked", &Self::settingsClicked}},
                  QELLayer::getHandleForSelector(name));
}

// The callback captures nothing, here and in the other handlers, so it does not depend on this
// panel when it runs.
void PlayerProfileMenuSide::viewProfileClicked() {
    exitMenuWithPreRemovalCallback([] { PlayerProfileController::get().viewProfile(true, {}); });
}

void PlayerProfileMenuSide::lookBookClicked() {
    exitMenuWithPreRemovalCallback([] {
        PlayerProfileController::get().openLookBook(true, "PcProfile", MenuOpenCause::Direct, ChangeAvatarType::Outfit);
    });
}

void PlayerProfileMenuSide::achievementsClicked() {
    exitMenuWithPreRemovalCallback(
        [] { PlayerProfileController::get().openAchievements(true, "PcProfile", MenuOpenCause::Direct, 0); });
}

void PlayerProfileMenuSide::traitsClicked() {
    exitMenuWithPreRemovalCallback(
        [] { PlayerProfileController::get().openTraits(true, "PcProfile", MenuOpenCause::Direct, 0); });
}

void PlayerProfileMenuSide::walletClicked() {
    exitMenuWithPreRemovalCallback([] { PlayerProfileController::get().openWallet(true); });
}

void PlayerProfileMenuSide::assignmentsClicked() {
    exitMenuWithPreRemovalCallback([] { PlayerProfileController::get().openAssignments(true); });
}

void PlayerProfileMenuSide::settingsClicked() {
    exitMenuWithPreRemovalCallback([] { PlayerProfileController::get().openSettings(true); });
}

void PlayerProfileMenuSide::exitMenuWithPreRemovalCallback(std::function<void()> openPage) {
    // A second press while the panel slides out would open a second page.
    if (leaving_) return;
    // Nothing in this class clears the flag again, so one instance opens one page at most.
    leaving_ = true;
    exitMenuWithCallback(std::move(openPage));
}

void PlayerProfileMenuSide::updateNotificators() {
    updateProfileNotificators(*this);
    DailyTasksController& tasks = DailyTasksController::get();
    // With the feature off the badge keeps its laid-out state; init has hidden the assignments
    // button by the same flag.
    if (tasks.featureEnabled) node("assignmentsBtnNotificator").setVisible(tasks.hasUncollectedRewards());
}

void PlayerProfileMenuSide::setName() {
    setProfileName(*this);
}

// Builds the whole picture first and swaps it in at the end. Each early return therefore leaves
// the holder with what it showed before. A player without a current look gets the model from
// createPlayer.
void PlayerProfileMenuSide::updatePlayerAvatar() {
    Node& holder = node("avatarHolder");
    const float diameter = holder.getContentSize().width;
    const PlayerState& player = PlayerState::get();
    Model* model = player.currentPlayerLook ? Model::create(*player.currentPlayerLook, player.getPlayerGender())
                                            : Model::createPlayer();
    if (!model) return;
    AvatarCreator::adjustCircleModel(*model, diameter);
    // Shrinks relative to the scale that adjustCircleModel has just set: 0.5 becomes 0.4. It must
    // stay after that call and before the background is fitted, which is measured against the
    // model.
    model->setScale(model->getScale() * kAvatarShrink);
    // A missing background is allowed and goes on as null; a missing model or mask ends the
    // update.
    Sprite* background = nullptr;
    if (const CharacterBackgroundProfile* profile = player.getBackgroundProfile()) {
        background = Sprite::create(profile->imageName);
        if (background) AvatarCreator::adjustFTUEBackground(*background, *model);
    }
    Sprite* mask = AvatarCreator::createCircleSprite(diameter);
    if (!mask) return;
    AvatarCreator::adjustCircleMask(*mask, diameter);
    Sprite* avatar = AvatarCreator::createCharacterAvatar(*model, *mask, background);
    if (!avatar) return;
    holder.removeAllChildren();
    avatar->setPosition(holder.getContentSize().center());
    holder.addChild(avatar);
}

void PlayerProfileMenuSide::onEnter() {
    QELLayer::onEnter();
    addOverlayWithDuration(kOverlayDuration);
    Node& panel = node("touchAreaNode");
    panel.runAction(
        sequence(delay(kOverlayDuration), AnimationController::getAnimateAppearWithBounceFrom(
                                              MoveDirection::Right, panel, kSlideDuration, kBounceOvershoot)));
    // The delays grow by 0.05 s for each child: 0.3, 0.35, 0.4 and so on. Hidden children are
    // counted too, so a hidden button still uses up its step. The settings button is started
    // separately and takes the next delay after the last child.
    float wait = kFirstBounceDelay;
    for (Node* button : node("btnMenu").getChildren()) {
        button->runAction(bounce(*button, wait));
        wait += kBounceStep;
    }
    Node& settings = node("settingsButton");
    settings.runAction(bounce(settings, wait));
}

// Stops an entrance that is still running, so that two slides do not pull the panel at once. The
// returned time is the length given to both the slide and the fade; change them together.
float PlayerProfileMenuSide::animatePopupDisappear() {
    Node& panel = node("touchAreaNode");
    panel.stopAllActions();
    panel.runAction(AnimationController::getAnimateDisappearTo(MoveDirection::Right, panel, kSlideDuration));
    if (Sprite* overlay = getOverlay()) overlay->runAction(fadeTo(kSlideDuration, 0));
    return kSlideDuration;
}
