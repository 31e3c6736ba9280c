#pragma once

#include "matching/tabs/MatchTabParameters.h"
#include "store/frenzy/ui/BaseFrenzyNPCTutorialMenu.h"

/// Walks the player through the Frenzy tab in two pages, once: the first time the match screen shows it. Afterwards
/// the sub-tab that was selected is selected again, unless the Frenzy tab is to stay open.
class FrenzyStepByStepTutorialMenu : public BaseFrenzyNPCTutorialMenu {
public:
    /// Null without a match screen to lie over.
    static FrenzyStepByStepTutorialMenu* create(MatchTabbedMenu* menu);
    bool init(MatchTabbedMenu& menu);

protected:
    int getNumberOfSteps() const override { return 2; }
    std::string getPlistName() const override { return "FrenzyStepByStepTutorialMenu.plist"; }
    void onTutorialClosed() override;

private:
    MatchTabType selectedTabAtStart_ = MatchTabType::Swiping;
};
