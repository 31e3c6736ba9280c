#pragma once

#include "settings/popups/TabBarTutorialMenu.h"

class MatchTabbedMenu;

/// Introduces the AI tab of the match screen, the first time that it has someone to offer: who the AI characters are,
/// the two rows and how a chat with them goes. It lifts the row of sub-tabs over the dimmed screen, and opens the tab
/// itself on its second page.
class AICharactersTutorialMenu : public TabBarTutorialMenu {
public:
    static AICharactersTutorialMenu* create(MatchTabbedMenu& menu);
    bool init(MatchTabbedMenu& menu);

    MenuType getType() const override { return MenuType::AICharactersTutorialMenu; }

protected:
    int getNumberOfSteps() const override { return 4; }
    std::string getPlistName() const override { return "AICharactersTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "AICharacters"; }
    void onNewScreenSet() override;
    void onTutorialClosed() override;
};
