/*
 * Shows the controller's trending grid as cards, and a label instead of the title when nobody is
 * left.
 */
#include "matching/trending/TrendingProfilesMenu.h"

#include "matching/trending/TrendingProfilesController.h"

TrendingProfilesMenu* TrendingProfilesMenu::create(bool animateOnEnter, MatchCardLocation location) {
    return engine::createObjectFunction<TrendingProfilesMenu>(animateOnEnter, location);
}

std::vector<const NPCProfile*> TrendingProfilesMenu::getDisplayedNPCProfiles() const {
    // Works on a copy: the controller needs its nulls to keep positions fixed, while the page
    // closes the gaps. {A, null, B} is shown as {A, B}, so a card's index may differ from its grid
    // position.
    std::vector<const NPCProfile*> npcs = TrendingProfilesController::get().getTrendingProfiles();
    std::erase(npcs, nullptr);
    return npcs;
}

void TrendingProfilesMenu::updateNPCNodes() {
    BaseNPCCardsGridLayoutMenu::updateNPCNodes();
    const bool isEmpty = TrendingProfilesController::get().isTrendingProfilesEmpty();
    node("title").setVisible(!isEmpty);
    node("noProfilesLabel").setVisible(isEmpty);
}

void TrendingProfilesMenu::onExit() {
    TrendingProfilesController::get().onTrendingProfilesMenuClosed();
    BaseNPCCardsGridLayoutMenu::onExit();
}
