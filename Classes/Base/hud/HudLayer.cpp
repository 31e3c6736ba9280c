/*
 * Chooses the slot for a new screen and hands it to the ExecutionController, which lists and
 * starts it. showMenu() and showPopup() pick the slot, then submit() sets the duplicate rule and
 * either starts or queues the screen. popupSlot_ remembers the slot that a run of popups shares
 * and activeTabSlots_ those of the tabs; both steer the next choice. Banners, hints and the story
 * go to named nodes of MainLayer instead. init() has to run first, since it sets mainLayer_,
 * footer_ and the controller that the other methods use unchecked.
 */
#include "Base/hud/HudLayer.h"

#include <algorithm>

#include "Base/hud/ExecutionController.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/footer/HudFooter.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/GameScene.h"
#include "avatar/creation/AvatarCreateMenu.h"
#include "platform/banners/InGameNotificationMenu.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/notifications/InGameNotificationController.h"

using namespace engine;

namespace {

constexpr float kCollectPopupZOrder = 90;
constexpr int kFTUEBackdropTag = 1;

}  // namespace

bool HudLayer::exists() {
    // The order matters: MainLayer is asked only once the scene exists. get() checks nothing, so
    // call this first when in doubt.
    return GameScene::exists() && MainLayer::get().getHud() && !MainLayer::get().isClosed();
}

HudLayer& HudLayer::get() {
    return *MainLayer::get().getHud();
}

HudLayer* HudLayer::create(MainLayer& mainLayer, Vec2 position) {
    return createObjectFunction<HudLayer>(mainLayer, position);
}

HudLayer::HudLayer() = default;
HudLayer::~HudLayer() = default;

bool HudLayer::init(MainLayer& mainLayer, Vec2 position) {
    mainLayer_ = &mainLayer;
    setIgnoreAnchorPointForPosition(false);
    setContentSize(MainLayer::getSafeAreaSize());
    setAnchorPoint(anchor::kTopLeft);
    setPosition(position);

    Node* ftueBackdrop = mainLayer.node("FTUENode").getChildByTag(kFTUEBackdropTag);
    if (ftueBackdrop && IosFunctions::getSafeAreaTopMargin() > 0) {
        ftueBackdrop->setContentSize(QELDeviceInfo::getDeviceSize() / QELDeviceInfo::getDeviceScale());
    }

    Node& headerArea = mainLayer.node("header_buttons");
    header_ = HudHeader::create(headerArea.getContentSize());
    headerArea.addChild(header_);
    header_->setCenterNodesParent(mainLayer.node("header_center"));
    footer_ = HudFooter::create(mainLayer);
    mainLayer.node("footer").addChild(footer_);
    // Areas holds references, so these nodes have to outlive the controller's use of them.
    executionController_ = std::make_unique<ExecutionController>(ExecutionController::Areas{
        .withFooter = mainLayer.node("popup_with_footer"),
        .withoutFooter = mainLayer.node("popup_without_footer"),
        .fullScreen = mainLayer.node("popup_full_screen"),
        .overHeader = mainLayer.node("popup_over_header"),
    });

    setKeyboardEnabled(true);
    addObserver(kNotificationAvatarCreateMenuOpen, &HudLayer::avatarCreateMenuOpenNotify);
    addObserver(kNotificationAvatarCreateMenuClosed, &HudLayer::avatarCreateMenuClosedNotify);
    return true;
}

void HudLayer::showMenu(QELLayer* screen, Show when, Duplicate duplicate) {
    if (!screen) return;
    screen->queueSlot = chooseMenuSlot();
    addMenu(screen, when, duplicate);
}

void HudLayer::showPopup(QELLayer* screen, Show when, Duplicate duplicate) {
    if (!screen) return;
    screen->shownAsPopup = true;
    screen->queueSlot = choosePopupSlot();
    submit(*screen, when, duplicate);
}

void HudLayer::showCollectPopup(QELLayer* screen, Show when) {
    setGlobalZOrderRecursive(screen, kCollectPopupZOrder);
    showPopup(screen, when, Duplicate::Allow);
}

// Sets no slot: the screen keeps the queueSlot it came with, unlike in showMenu().
void HudLayer::showTab(QELLayer* screen) {
    addMenu(screen, Show::AtOnce);
}

void HudLayer::addMenu(QELLayer* screen, Show when, Duplicate duplicate) {
    if (!screen) return;
    releaseIdlePopupSlot();
    submit(*screen, when, duplicate);
}

void HudLayer::submit(QELLayer& screen, Show when, Duplicate duplicate) {
    // Has to be set first, as isDuplicate() reads it.
    screen.allowDuplicate = duplicate == Duplicate::Allow;
    if (when == Show::Queued) {
        executionController_->addToQueue(&screen);
    } else {
        executionController_->add(&screen);
    }
}

// Over a popup in slot 3 the menu takes slot 4; otherwise it goes one above the active tab. With
// no tab it takes slot 1 in the main menu, and elsewhere shares the top slot, which is 0 if
// nothing is open.
int HudLayer::chooseMenuSlot() const {
    const QELLayer* top = getTopActiveObject();
    if (top && top->isPopup) return getTopSlot() + 1;
    if (!activeTabSlots_.empty()) return getActiveTabSlot() + 1;
    return GameScene::get().getStoryState() == StoryState::MainMenu ? 1 : getTopSlot();
}

// Popups in a row share a slot. Over a menu in slot 2 the first takes 3 and the next stays at
// max(3, 3) = 3; if a menu has since opened in slot 4, the next popup joins it there. Without the
// release first, the number of a finished run would still count.
int HudLayer::choosePopupSlot() {
    releaseIdlePopupSlot();
    // Between two queued popups their slot is empty, and the top slot is that of the menu below.
    popupSlot_ = popupSlot_ ? std::max(*popupSlot_, getTopSlot()) : getTopSlot() + 1;
    return *popupSlot_;
}

// Being empty is not enough: a queued popup still counts on the slot.
void HudLayer::releaseIdlePopupSlot() {
    if (popupSlot_ && executionController_->getActiveObjectCount(*popupSlot_) == 0 && !isPopupSlotAwaited()) {
        popupSlot_.reset();
    }
}

// Gives up the slot while its last popup is still listed, so a popup shown from then on goes one
// above the top slot instead of sharing.
void HudLayer::checkPopupSlot() {
    if (popupSlot_ && executionController_->getActivePopupCount(*popupSlot_) == 1 && !isPopupSlotAwaited()) {
        popupSlot_.reset();
    }
}

bool HudLayer::isPopupSlotAwaited() const {
    return executionController_->getQueueCountForSlot(*popupSlot_) > 0;
}

void HudLayer::showNotification(InGameNotificationMenu* banner) {
    if (!banner) return;
    // Such a banner skips the story handling below, even if it is a story notification.
    if (!banner->canBeShownInChapter()) return mainLayer_->node("gameNotification").addChild(banner);

    const bool inStory = GameScene::get().getStoryState() != StoryState::MainMenu;
    mainLayer_->node(inStory ? "npcNotificationTexting" : "npcNotificationMainMenu").addChild(banner);
    if (banner->isStoryNotification()) {
        postNotification(kNotificationShowStoriesTabNotificator, false);
        InGameNotificationController::get().storyNotificationShown();
    }
}

void HudLayer::showHint(Node* hint) {
    mainLayer_->node("hintNode").addChild(hint);
}

const Node& HudLayer::getHintNode() const {
    return mainLayer_->node("hintNode");
}

int HudLayer::getHintNodeGlobalZOrder() const {
    return static_cast<int>(mainLayer_->node("hintNode").getGlobalZOrder());
}

void HudLayer::closeTopActiveObject() {
    if (QELLayer* top = getTopActiveObject()) top->exitMenu();
}

void HudLayer::exitAllMenus() {
    executionController_->exitAll();
}

// Takes away menus and tabs as well as popups, and the queue with them, by removeFromParent()
// instead of exitMenu().
void HudLayer::clearAllPopups() {
    executionController_->removeAll();
}

int HudLayer::getTopSlot() const {
    return executionController_->getTopSlot();
}

QELLayer* HudLayer::getTopActiveObject() const {
    return getActiveQueueObject(getTopSlot());
}

MenuType HudLayer::getTopMenuType() const {
    const QELLayer* top = getTopActiveObject();
    return top ? top->getType() : MenuType::None;
}

QELLayer* HudLayer::getActiveQueueObject(int slot) const {
    return executionController_->getActiveObject(slot);
}

// The top screen counts too, not just those beneath it.
bool HudLayer::isMenuOpenInBackground(MenuType type) const {
    return std::ranges::any_of(executionController_->getActiveObjectsFromTop(),
                               [type](const QELLayer* screen) { return screen->getType() == type; });
}

// With the tab in slot 1, one screen in slot 2 and two in slot 3 give 3; an unused slot between
// adds 0.
int HudLayer::getActiveMenusForActiveTab() const {
    int count = 0;
    for (int slot = getTopSlot(); slot > getActiveTabSlot(); --slot) {
        count += executionController_->getActiveObjectCount(slot);
    }
    return count;
}

void HudLayer::removeLastActiveTab() {
    if (!activeTabSlots_.empty()) activeTabSlots_.pop_back();
}

Node& HudLayer::getStoryNode() const {
    return mainLayer_->node("storyNode");
}

void HudLayer::clearStoryNodeAndAddChild(Node* child) {
    getStoryNode().removeAllChildren();
    getStoryNode().addChild(child);
}

void HudLayer::clearStoryNodeAndPopups() {
    getStoryNode().removeAllChildren();
    clearAllPopups();
}

void HudLayer::setupForMainDisplay() {
    footer_->setupForMainDisplay();
}

void HudLayer::setupForReadingDisplay() {
    footer_->setupForReadingDisplay();
}

void HudLayer::avatarCreateMenuOpenNotify(QELLayer* menu) {
    avatarCreateMenu_ = menu;
}

void HudLayer::avatarCreateMenuClosedNotify() {
    avatarCreateMenu_.reset();
}

// Back goes to the first that applies: the avatar menu, the top screen, the story, the quit
// dialog. A top screen set to Ignore swallows the key; a setting other than Close and Ignore
// brings up the dialog.
void HudLayer::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !exists() || mainLayer_->isScreenBlocked()) return;

    // Moved into a local so the menu is held while it closes, even if
    // avatarCreateMenuClosedNotify() resets the member meanwhile.
    if (const auto avatarMenu = std::move(avatarCreateMenu_)) {
        avatarMenu->exitMenu();
    } else if (QELLayer* top = getTopActiveObject()) {
        if (top->backKeyAction == BackKeyAction::Close)
            top->exitMenu();
        else if (top->backKeyAction != BackKeyAction::Ignore)
            IosFunctions::showQuitGameDialog();
    } else if (isStoryOnTop()) {
        GameScene::get().exitConversationClicked();
    } else {
        IosFunctions::showQuitGameDialog();
    }
}

// An open screen in any slot covers the story, so the state alone does not decide.
bool HudLayer::isStoryOnTop() const {
    const StoryState state = GameScene::get().getStoryState();
    return (state == StoryState::Reading || state == StoryState::ConversationEnd) && !getTopActiveObject();
}
