#pragma once

#include "store/frenzy/ui/BaseFrenzyNPCTutorialMenu.h"

/// Explains the Frenzy in three pages, from the info button of its tab.
class FrenzyInfoTutorialMenu : public BaseFrenzyNPCTutorialMenu {
public:
    /// Null without a match screen to lie over.
    static FrenzyInfoTutorialMenu* create(MatchTabbedMenu* menu);
    bool init(MatchTabbedMenu& menu);

protected:
    int getNumberOfSteps() const override { return 3; }
    std::string getPlistName() const override { return "FrenzyInfoTutorialMenu.plist"; }
};
