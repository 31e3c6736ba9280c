/*
 * Runs a bar of tabs: a tap on an unselected tab goes through tabSelected to selectTab, which
 * creates the menu, closes the open ones, moves the selection and shows the new menu in the bar's
 * slot. Subclasses supply the creating, closing, drawing and analytics. The slot is read once, in
 * init, and is registered with the HUD between onEnter and onExit.
 */
#include "Base/hud/tabs/BaseTabMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "engine/scene/MenuItem.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

namespace {

constexpr int kSlideTag = 12345;
constexpr float kSlideDuration = 0.1f;
constexpr float kSlideInDelay = 0.2f;

}  // namespace

bool BaseTabMenu::init(Size size) {
    if (!QELLayer::init(menuPlist(), false, size)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(rootNode().getAnchorPoint());
    // Both slides are given this resting place, since the root's own position changes while it
    // slides.
    rootPosition_ = rootNode().getPosition();
    attachLayout();
    backKeyAction = BackKeyAction::AskToQuit;
    tabSlot_ = HudLayer::exists() ? HudLayer::get().getTopSlot() : 0;
    return true;
}

void BaseTabMenu::onEnter() {
    QELLayer::onEnter();
    if (HudLayer::exists()) HudLayer::get().addActiveTab(tabSlot_);
}

void BaseTabMenu::onExit() {
    if (HudLayer::exists()) HudLayer::get().removeLastActiveTab();
    QELLayer::onExit();
}

Handler BaseTabMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"tabSelected", &BaseTabMenu::tabSelected}});
}

bool BaseTabMenu::onTouchBegan(const Touch& touch) {
    return isVisible() && isTouchWithinNode(touch, rootNode());
}

void BaseTabMenu::tabSelected(MenuItem& sender) {
    if (sender.getTag() != selectedTab_) selectTab(sender.getTag(), true, true, MenuOpenCause::Direct);
}

void BaseTabMenu::selectTab(int tab, bool animated, bool sendAnalytics, MenuOpenCause cause,
                            const BaseTabParameters* parameters) {
    QELLayer* menu = createTab(tab, parameters);
    // A null menu leaves the selection as it was, yet the open menus are closed and the event can
    // still be sent.
    currentTabMenu_ = menu;
    closeOpenedMenus();
    if (menu) {
        menu->queueSlot = tabSlot_;
        switchSelectedTabState(selectedTab_, tab, animated && tab != selectedTab_);
        showMenu(*menu);
    }
    if (sendAnalytics) sendTabClickedAnalyticEvent(tab, cause);
}

void BaseTabMenu::switchSelectedTabState(int oldTab, int newTab, bool animated) {
    // Stored before the drawing, so that both setTab calls already see the new selection.
    selectedTab_ = newTab;
    setTab(oldTab, animated);
    setTab(newTab, animated);
    onTabSelected();
}

void BaseTabMenu::onAppear(bool animated) {
    setVisible(true);
    for (int tab = 0; tab < getTabCount(); ++tab) setTabAppearance(tab);
    if (!animated) return;
    // Drops a slide out that is still running, whose end would hide the bar again.
    rootNode().stopActionByTag(kSlideTag);
    AnimationController::showNodeWithMove(rootNode(), rootPosition_, kSlideDuration, MoveDirection::Up, getHeight(),
                                          kSlideInDelay, {}, kSlideTag);
}

void BaseTabMenu::onDisappear(bool animated) {
    if (!animated) return setVisible(false);
    rootNode().stopActionByTag(kSlideTag);
    AnimationController::hideNodeWithMove(
        rootNode(), rootPosition_, kSlideDuration, MoveDirection::Down, getHeight(), 0, [this] { setVisible(false); },
        kSlideTag);
}

float BaseTabMenu::getHeight() const {
    // Both slides travel this far: a root 100 high with a margin of 34 moves by 134.
    return rootNode().getContentSize().height + IosFunctions::getSafeAreaBottomMargin();
}
