// How the footer's tabs look and move.

#include "Base/hud/footer/MainMenuFooter.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

constexpr int kMaxTabs = 4;
constexpr float kSelectDuration = 0.4f;
// The longest of the tab animations, which is why setTab waits this long before it unlocks the
// menu.
constexpr float kDeselectDuration = 0.48f;
constexpr float kIconLift = 10;

// Stopping first keeps a quick change of tabs from leaving two opposite animations at work on one
// node.
void restart(Node& node, Action* action) {
    node.stopAllActions();
    node.runAction(action);
}

// Ends a fade caught halfway. Scale, position and visibility are left to the caller.
void settle(Node& node) {
    node.stopAllActions();
    node.setOpacity(Node::kOpaque);
}

void bloom(Node& ground, float fromShare) {
    ground.setScale(QELLayer::scaled(fromShare));
    restart(ground, together(scaleTo(kSelectDuration, QELLayer::scaled(1)), fadeIn(kSelectDuration)));
}

// Both callers pass a fade shorter than the shrink, so the ground has vanished before it stops
// moving.
void wilt(Node& ground, float shrinkDuration, float fadeDuration) {
    ground.setScale(QELLayer::scaled(1));
    restart(ground, together(scaleTo(shrinkDuration, QELLayer::scaled(0.1f)), fadeOut(fadeDuration)));
}

}  // namespace

void MainMenuFooter::setTabPositionsAndVisibility() {
    const Rect row = node("footerMenu").getBoundingBox();
    for (int i = 0; i < kMaxTabs; ++i) {
        Node& tab = node("tab_%d", i);
        tab.setVisible(i < tabCount_);
        // The first tab sits on the row's left edge and the last on its right: four tabs stand at
        // shares 0, 1/3, 2/3 and 1.
        if (i < tabCount_) tab.setPositionX(mix(row.minX(), row.maxX(), static_cast<float>(i) / (tabCount_ - 1)));
    }
}

// Brings one tab, selected or not, in line with selectedTab_, which must therefore be updated
// before the call.
void MainMenuFooter::setTab(int index, bool animated) {
    if (index == kNoTab) return;
    Menu& menu = node<Menu>("footerMenu");
    menu.setEnabled(!animated);
    if (!animated) return setTabAppearance(index);

    const auto tab = static_cast<MainFooterTab>(index);
    // At rest one of these two is hidden, but a cross-fade needs both on screen.
    part("selectedTab_%d", tab).setVisible(true);
    part("unselected_icon_%d", tab).setVisible(true);
    if (index == selectedTab_) {
        animateTabSelect(tab);
    } else {
        animateTabDeselect(tab);
    }
    runAction(sequence(delay(kDeselectDuration), call([&menu] { menu.setEnabled(true); })));
}

// Puts a tab straight into its resting look, whatever animation it was in.
void MainMenuFooter::setTabAppearance(int index) {
    const auto tab = static_cast<MainFooterTab>(index);
    const bool selected = index == selectedTab_;

    Node& icon = part("unselected_icon_%d", tab);
    settle(icon);
    icon.setPositionY(unselectedIconRestY_);
    icon.setVisible(!selected);

    part("selectedTab_%d", tab).setVisible(selected);
    settle(part("selectedIcon_%d", tab));
    for (const char* ground : {"back_%d", "front_%d"}) {
        settle(part(ground, tab));
        // A finished wilt leaves the grounds at a tenth of their size, so opacity alone would not
        // bring them back.
        part(ground, tab).setScale(ipadRetinaScaleFactor);
    }
    restoreNotificator(tab);
}

void MainMenuFooter::animateTabSelect(MainFooterTab tab) {
    bloom(part("back_%d", tab), 0.2f);
    bloom(part("front_%d", tab), 0.1f);
    Node& icon = part("unselected_icon_%d", tab);
    // The target is measured from the rest height, not from where the icon is now, so repeated
    // selections do not push it higher.
    const Vec2 lifted{icon.getPositionX(), unselectedIconRestY_ + scaled(kIconLift)};
    restart(icon, together(moveTo(kSelectDuration, lifted), fadeOut(kSelectDuration)));
    restart(part("selectedIcon_%d", tab), fadeIn(kSelectDuration));
    animateNotificatorDeselect(tab, false);
}

void MainMenuFooter::animateTabDeselect(MainFooterTab tab) {
    wilt(part("back_%d", tab), kDeselectDuration, 0.4f);
    wilt(part("front_%d", tab), 0.4f, 0.28f);
    Node& icon = part("unselected_icon_%d", tab);
    restart(icon, together(moveTo(0.4f, {icon.getPositionX(), unselectedIconRestY_}), fadeIn(0.32f)));
    restart(part("selectedIcon_%d", tab), fadeOut(kDeselectDuration));
    keepNotificator(tab);
}

void MainMenuFooter::disableTab(MainFooterTab tab) {
    Sprite* disabledIcon = findNode<Sprite>("disabled_icon_%d", static_cast<int>(tab));
    // A tab whose layout has no disabled picture cannot be disabled and stays as it was.
    if (!disabledIcon) return;
    disabledIcon->setVisible(true);
    for (const char* name : {"unselected_icon_%d", "selectedTab_%d", "notificator_%d"})
        part(name, tab).setVisible(false);
    node<MenuItem>("tab_%d", static_cast<int>(tab)).setEnabled(false);
}

void MainMenuFooter::enableTab(MainFooterTab tab) {
    MenuItem& button = node<MenuItem>("tab_%d", static_cast<int>(tab));
    // For a tab that is already enabled, going on would cut its running animation short.
    if (button.isEnabled()) return;
    button.setEnabled(true);
    part("disabled_icon_%d", tab).setVisible(false);
    // Visibility that disableTab took away is worked out again from selectedTab_.
    setTabAppearance(static_cast<int>(tab));
}
