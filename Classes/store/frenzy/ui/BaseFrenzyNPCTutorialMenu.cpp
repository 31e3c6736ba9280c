/*
 * Ties the tutorial to the match screen's Frenzy tab, ignores the back key, and prepares the grid
 * when its page comes up.
 */
#include "store/frenzy/ui/BaseFrenzyNPCTutorialMenu.h"

#include "matching/cards/MatchNPCCard.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "store/frenzy/ui/FrenzyNPCsMenu.h"

using namespace engine;

namespace {

/// The page on which the Frenzy tab opens under the tutorial.
constexpr int kGridStep = 1;

}  // namespace

bool BaseFrenzyNPCTutorialMenu::init(MatchTabbedMenu& menu) {
    backKeyAction = BackKeyAction::Ignore;
    return TabBarTutorialMenu::init(menu, menu.findTab(MatchTabType::Frenzy));
}

MatchTabbedMenu& BaseFrenzyNPCTutorialMenu::getMatchMenu() const {
    // The cast holds because init accepts only a MatchTabbedMenu.
    return static_cast<MatchTabbedMenu&>(getTabbedMenu());
}

void BaseFrenzyNPCTutorialMenu::onNewScreenSet() {
    if (getStep() != kGridStep) return;
    if (const std::optional<int> tab = getHighlightedTab()) {
        // The switch must come before the grid is fetched, since getCurrentTabMenu is asked for
        // whatever tab is open.
        getMatchMenu().selectTabIfDifferent(*tab, /*animated=*/false, nullptr, /*forced=*/true);
    }
    auto* grid = dynamic_cast<FrenzyNPCsMenu*>(getMatchMenu().getCurrentTabMenu());
    if (!grid) return;
    liftOntoCurrentPage(grid->node("featureLogoAndTimer"));
    // The grid may have no card, and then only the logo and timer are lifted.
    if (grid->firstCard) liftOntoCurrentPage(*grid->firstCard);
}
