#include "settings/popups/TabBarTutorialMenu.h"

#include <utility>

#include "Base/hud/tabs/BaseTabbedMenu.h"
#include "engine/scene/Menu.h"

using namespace engine;

TabBarTutorialMenu::TabBarTutorialMenu() = default;
TabBarTutorialMenu::~TabBarTutorialMenu() = default;

bool TabBarTutorialMenu::init(BaseTabbedMenu& menu, std::optional<int> highlightedTab) {
    menu_ = &menu;
    highlightedTab_ = highlightedTab;
    return BaseTutorialMenu::init();
}

void TabBarTutorialMenu::onEnter() {
    BaseTutorialMenu::onEnter();
    // Only now: a queued tutorial must not take the row away from a screen that is still in use.
    menu_->hideTabNotificators(/*animated=*/false);
    liftTabBar();

    Node* highlight = findNode("tapIconHighlightCenter");
    if (!highlight || !highlight->getParent()) return;
    const Vec2 icon = highlightedTab_ ? menu_->getTabIconWorldPosition(*highlightedTab_) : Vec2();
    highlight->setPosition(highlight->getParent()->convertToNodeSpace(icon));
}

void TabBarTutorialMenu::liftTabBar() {
    if (tabBar_) return;
    tabBar_.emplace(menu_->node("tabBarUI"));
    tabBar_->changeParentButKeepScreenPosition(rootNode());
    if (auto* buttons = menu_->findNode<Menu>("tabBarMenu")) buttons->setEnabled(false);
}

void TabBarTutorialMenu::liftOntoCurrentPage(Node& node) {
    if (!node.getParent()) return;
    lifted_.emplace_back(node).changeParentButKeepScreenPosition(this->node("screen_%d", getStep()));
}

void TabBarTutorialMenu::putBackLiftedNodes() {
    while (!lifted_.empty()) {
        lifted_.back().restoreParentAndPosition();
        lifted_.pop_back();
    }
}

void TabBarTutorialMenu::putBackEverything() {
    putBackLiftedNodes();
    if (tabBar_) {
        tabBar_->restoreParentAndPosition();
        tabBar_.reset();
    }
    if (auto* buttons = menu_->findNode<Menu>("tabBarMenu")) buttons->setEnabled(true);
}

void TabBarTutorialMenu::onExit() {
    // Before the base, so that the lifted nodes leave the scene with this layer's tree only if they stay in it.
    const bool closing = !std::exchange(closed_, true);
    if (closing) putBackEverything();
    BaseTutorialMenu::onExit();
    if (!closing) return;
    menu_->updateTabNotificators(/*animated=*/true);
    onTutorialClosed();
}
