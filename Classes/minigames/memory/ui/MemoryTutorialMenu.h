#pragma once

#include <optional>

#include "Base/animation/ReattachableNode.h"
#include "settings/popups/BaseTutorialMenu.h"

class MemoryGameMenu;

/// Three pages over the memory game's board before the first game: the empty board, the cards with the countdown
/// lifted above the dimming, and the rewards. However it closes, the board's cards and the header's countdown are
/// back in place.
class MemoryTutorialMenu : public BaseTutorialMenu {
public:
    static MemoryTutorialMenu* create(MemoryGameMenu& board);

    MemoryTutorialMenu();
    ~MemoryTutorialMenu() override;
    bool init(MemoryGameMenu& board);

    MenuType getType() const override { return MenuType::MemoryTutorialMenu; }

protected:
    int getNumberOfSteps() const override { return 3; }
    std::string getPlistName() const override { return "MemoryTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "VizudurAvara"; }
    void onNewScreenSet() override;

private:
    engine::AutoManagedPtr<engine::Node> cardsNode_;
    std::optional<ReattachableNode> timer_;
};
