#include "matching/trending/TrendingProfilesTutorialMenu.h"

#include "engine/scene/Menu.h"
#include "matching/cards/MatchNPCCard.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "matching/trending/TrendingProfilesController.h"
#include "matching/trending/TrendingProfilesMenu.h"

using namespace engine;

namespace {

/// From this page on the grid is open, and the tutorial draws a card of its own in the first one's place.
constexpr int kGridStep = 1;

}  // namespace

TrendingProfilesTutorialMenu* TrendingProfilesTutorialMenu::create(MatchTabbedMenu& menu) {
    return createObjectFunction<TrendingProfilesTutorialMenu>(menu);
}

TrendingProfilesTutorialMenu::TrendingProfilesTutorialMenu() = default;
TrendingProfilesTutorialMenu::~TrendingProfilesTutorialMenu() = default;

bool TrendingProfilesTutorialMenu::init(MatchTabbedMenu& menu) {
    menu_ = &menu;
    closedCallback = [this] { onCompleted(); };
    return BaseTutorialMenu::init();
}

void TrendingProfilesTutorialMenu::onEnter() {
    BaseTutorialMenu::onEnter();
    menu_->hideTabNotificators(/*animated=*/false);
    borrowTabBar();
}

void TrendingProfilesTutorialMenu::borrowTabBar() {
    tabBar_.emplace(menu_->node("tabBarUI"));
    tabBar_->changeParentButKeepScreenPosition(rootNode());
    // It is only for show: a tap on it turns the page like any other.
    menu_->node<Menu>("tabBarMenu").setEnabled(false);
}

void TrendingProfilesTutorialMenu::onNewScreenSet() {
    if (getStep() != kGridStep) return;
    if (const std::optional<int> tab = menu_->findTab(MatchTabType::Trending)) {
        menu_->selectTabIfDifferent(*tab, /*animated=*/false, nullptr, /*forced=*/true);
    }
    setFirstCardVisible(false);
}

void TrendingProfilesTutorialMenu::setFirstCardVisible(bool visible) {
    const auto* grid = dynamic_cast<TrendingProfilesMenu*>(menu_->getCurrentTabMenu());
    if (grid && grid->firstCard) grid->firstCard->setVisible(visible);
}

void TrendingProfilesTutorialMenu::onCompleted() {
    setFirstCardVisible(true);
    if (tabBar_) tabBar_->restoreParentAndPosition();
    menu_->node<Menu>("tabBarMenu").setEnabled(true);
    menu_->updateTabNotificators(/*animated=*/true);
    TrendingProfilesController::get().onTutorialCompleted();
}
