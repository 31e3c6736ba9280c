/*
 * Remembers the selected match tab before the tutorial starts and goes back to it when the
 * tutorial closes.
 */
#include "store/frenzy/ui/FrenzyStepByStepTutorialMenu.h"

#include "matching/tabs/MatchTabbedMenu.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

FrenzyStepByStepTutorialMenu* FrenzyStepByStepTutorialMenu::create(MatchTabbedMenu* menu) {
    return menu ? createObjectFunction<FrenzyStepByStepTutorialMenu>(*menu) : nullptr;
}

bool FrenzyStepByStepTutorialMenu::init(MatchTabbedMenu& menu) {
    // Read before the base init, so that nothing done there can change the remembered tab.
    selectedTabAtStart_ = menu.getSelectedTabType();
    return BaseFrenzyNPCTutorialMenu::init(menu);
}

void FrenzyStepByStepTutorialMenu::onTutorialClosed() {
    FrenzyOfferController& frenzy = FrenzyOfferController::get();
    // Empty if the match menu no longer has that tab; the selection then stays as it is.
    const std::optional<int> before = getMatchMenu().findTab(selectedTabAtStart_);
    if (!frenzy.leadsToFrenzyTabAfterTutorial() && before) {
        getMatchMenu().selectTabIfDifferent(*before, /*animated=*/false, nullptr, /*forced=*/true);
    }
    // Set last, so that the question above is answered before the tutorial counts as seen.
    frenzy.setFrenzyNPCsTabStepByStepTutorialSeen();
}
