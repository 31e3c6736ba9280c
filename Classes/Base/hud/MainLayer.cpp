/*
 * Loads the layout that fills the game scene and gives the rest of the game its named areas.
 * `init` sizes and places it, then `setAppearance` creates the HUD, which both display setups use
 * and so must follow. The first-time frame is built on demand and held until `removeFTUEMenu`. The
 * touch block is a list of blocking screens, with one filter node in place while the list is not
 * empty.
 */
#include "Base/hud/MainLayer.h"

#include "Base/hud/HudLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/TouchFilterLayer.h"
#include "avatar/first_time/FTUEMenu.h"
#include "engine/render/Sprite.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

MainLayer& MainLayer::get() {
    return GameScene::get().getMainLayer();
}

MainLayer* MainLayer::create() {
    return createObjectFunction<MainLayer>();
}

bool MainLayer::init() {
    if (!QELLayer::init("MainLayer.plist", false, getSafeAreaSize())) return false;
    acceptTouches = false;
    backKeyAction = BackKeyAction::AskToQuit;
    setIgnoreAnchorPointForPosition(false);
    setPosition(QELDeviceInfo::getDeviceSize().center());
    attachLayout();

    // What belongs to the bottom edge reaches halfway into the unsafe margin.
    const float reach = IosFunctions::getMaxSafeAreaMargin() / 2;
    // With a margin of 40 the layout is 80 shorter than the device, and these three nodes move
    // down by 20.
    for (const char* name : {"footer", "popup_with_footer", "gameNotification"})
        moveNodeByOffset(node(name), 0, -reach);
    // The page has moved down as well, so it gains the same height. Without that it would leave a
    // gap at its top.
    Node& page = node("popup_with_footer");
    setContentHeight(page, page.getContentSize().height + reach);
    return true;
}

void MainLayer::setAppearance() {
    // The layout covers only the safe area, so the story and the touch filter are stretched to the
    // whole device here.
    node("storyNode").setContentSize(QELDeviceInfo::getDeviceSize());
    getFilterLayerNode().setContentSize(QELDeviceInfo::getDeviceSize());
    Node& headerCenter = node("header_center");
    hud_ = HudLayer::create(*this, {0, headerCenter.getContentSize().height});
    headerCenter.addChild(hud_);
}

void MainLayer::onExit() {
    // The screens leave with the scene; none of them may start the next one on its way out.
    closed_ = true;
    QELLayer::onExit();
}

Size MainLayer::getSafeAreaSize() {
    return QELDeviceInfo::getDeviceSize() - Size{0, 2 * IosFunctions::getMaxSafeAreaMargin()};
}

Size MainLayer::popupWithFooterSize() {
    return get().node("popup_with_footer").getContentSize();
}

Size MainLayer::popupWithoutFooterSize() {
    return get().getPopupPlaceholderWithoutFooter().getContentSize();
}

Size MainLayer::popupFullScreenSize() {
    return get().node("popup_full_screen").getContentSize();
}

Sprite* MainLayer::getDiamondWithIndex(int index) const {
    return findNode<Sprite>("diamond_%d", index);
}

void MainLayer::setupForReadingDisplay() {
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    hud_->setupForReadingDisplay();
}

void MainLayer::setupForMainDisplay() {
    setTouchEnabled(true);
    hud_->setupForMainDisplay();
}

void MainLayer::createFTUEMenu() {
    ftueMenu_ = FTUEMenu::create();
    openMenuOnFTUENode(ftueMenu_);
}

FTUEMenu& MainLayer::ftueMenu() {
    if (!ftueMenu_) createFTUEMenu();
    return *ftueMenu_;
}

void MainLayer::openMenuOnFTUEMenu(QELLayer* screen) {
    ftueMenu().addFTUEMenu(screen);
}

void MainLayer::openMenuOnFTUENode(QELLayer* screen) {
    node("FTUENode").addChild(screen);
}

Size MainLayer::getFTUEScrollContentSize() {
    return ftueMenu().getFTUEScrollAreaRect().size;
}

void MainLayer::removeFTUEMenu() {
    setFTUEBackgroundVisibility(false);
    // The member lets go of the frame before `exitMenu` runs, and without a frame nothing is
    // closed.
    if (const auto frame = std::move(ftueMenu_)) frame->exitMenu();
}

void MainLayer::setFTUEBackgroundVisibility(bool visible) {
    node("background").setVisible(visible);
}

void MainLayer::blockScreen(const QELLayer& blocker) {
    // Only the first blocker adds the filter. The test has to come before the `push_back`, which
    // would make the screen count as blocked already.
    if (!isScreenBlocked()) getFilterLayerNode().addChild(TouchFilterLayer::create());
    blockers_.push_back(&blocker);
}

void MainLayer::unblockScreen() {
    blockers_.clear();
    getFilterLayerNode().removeChildByTag(TouchFilterLayer::kTag);
}

void MainLayer::releaseBlockOf(const QELLayer& blocker) {
    // Every entry of this screen goes, however often it has blocked. With A and B blocking,
    // releasing A keeps the filter for B, and releasing B removes it. A screen that holds no block
    // changes nothing.
    if (std::erase(blockers_, &blocker) > 0 && blockers_.empty()) unblockScreen();
}
