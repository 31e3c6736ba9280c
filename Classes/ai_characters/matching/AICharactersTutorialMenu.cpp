/*
 * Points the shared tab-bar tutorial at the AI tab of the match screen, opens that tab when the
 * right page comes up, and tells AICharactersController once the tutorial is closed.
 */
#include "ai_characters/matching/AICharactersTutorialMenu.h"

#include "ai_characters/characters/AICharactersController.h"
#include "matching/tabs/MatchTabbedMenu.h"

namespace {

/// From this page on the AI tab is open beneath.
constexpr int kTabStep = 1;

}  // namespace

AICharactersTutorialMenu* AICharactersTutorialMenu::create(MatchTabbedMenu& menu) {
    return engine::createObjectFunction<AICharactersTutorialMenu>(menu);
}

bool AICharactersTutorialMenu::init(MatchTabbedMenu& menu) {
    return TabBarTutorialMenu::init(menu, menu.findTab(MatchTabType::AICharacters));
}

// With no highlighted tab there is nothing to select, and the page shows without a switch.
void AICharactersTutorialMenu::onNewScreenSet() {
    if (getStep() != kTabStep) return;
    if (const std::optional<int> tab = getHighlightedTab()) {
        getTabbedMenu().selectTabIfDifferent(*tab, /*animated=*/false, nullptr, /*forced=*/true);
    }
}

void AICharactersTutorialMenu::onTutorialClosed() {
    AICharactersController::get().onTutorialCompleted();
}
