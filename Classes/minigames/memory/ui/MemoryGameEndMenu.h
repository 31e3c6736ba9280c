#pragma once

#include "minigames/tab/BaseMiniGameEndMenu.h"

/// The memory game's end screen over the board: one of four speech bubbles for the result, and the gems and outfit
/// that a rewarded win brought, which fly to the header as the screen closes. The controller has granted them already.
class MemoryGameEndMenu : public BaseMiniGameEndMenu {
public:
    struct Result {
        bool won = false;
        /// The day's rewarded games are used up, this one counted.
        bool capReached = false;
        int gemsAmount = 0;
        int outfitId = 0;
    };
    static MemoryGameEndMenu* create(const Result& result);
    bool init(const Result& result);

    void setAppearance() override;
    void playAgainClicked() override;
    void exitMenu() override;
    float animatePopupDisappear() override;
    MenuType getType() const override { return MenuType::MemoryGameEndMenu; }

private:
    void animateRewardCollect();

    bool capReached = false;
    int gemsAmount = 0;
    int outfitId = 0;
};
