/*
 * Walks the player through the trending tab on top of the match menu. On reaching the grid page it
 * opens the tab beneath and hides the real first card, whose place the tutorial's own card takes.
 * Closing brings the card back and records the tutorial as done.
 */
#include "matching/trending/TrendingProfilesTutorialMenu.h"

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

bool TrendingProfilesTutorialMenu::init(MatchTabbedMenu& menu) {
    return TabBarTutorialMenu::init(menu, menu.findTab(MatchTabType::Trending));
}

MatchTabbedMenu& TrendingProfilesTutorialMenu::menu() const {
    // The cast needs no check because init accepts only a MatchTabbedMenu.
    return static_cast<MatchTabbedMenu&>(getTabbedMenu());
}

void TrendingProfilesTutorialMenu::onNewScreenSet() {
    if (getStep() != kGridStep) return;
    if (const std::optional<int> tab = getHighlightedTab()) {
        // Forced, because the tutorial is marked as shown only on closing, so an ordinary
        // selection would still find it due. The card is hidden afterwards, since it belongs to
        // the page opened here.
        menu().selectTabIfDifferent(*tab, /*animated=*/false, nullptr, /*forced=*/true);
    }
    setFirstCardVisible(false);
}

void TrendingProfilesTutorialMenu::setFirstCardVisible(bool visible) {
    const auto* grid = dynamic_cast<TrendingProfilesMenu*>(menu().getCurrentTabMenu());
    // Does nothing if another page is open or the grid has no first card, so closing early is fine
    // too.
    if (grid && grid->firstCard) grid->firstCard->setVisible(visible);
}

void TrendingProfilesTutorialMenu::onTutorialClosed() {
    setFirstCardVisible(true);
    TrendingProfilesController::get().onTutorialCompleted();
}
