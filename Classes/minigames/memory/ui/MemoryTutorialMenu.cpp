/*
 * Walks the player through the board by hiding its cards, then showing them with the countdown
 * lifted into the tutorial, then putting the countdown back. The exit callback restores both,
 * whichever page was open.
 */
#include "minigames/memory/ui/MemoryTutorialMenu.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "minigames/memory/ui/MemoryGameMenu.h"
#include "minigames/memory/ui/MemoryGameMenuHeader.h"

using namespace engine;

namespace {

constexpr int kCardsPage = 1;
constexpr int kRewardsPage = 2;

}  // namespace

MemoryTutorialMenu* MemoryTutorialMenu::create(MemoryGameMenu& board) {
    return createObjectFunction<MemoryTutorialMenu>(board);
}

MemoryTutorialMenu::MemoryTutorialMenu() = default;
MemoryTutorialMenu::~MemoryTutorialMenu() = default;

bool MemoryTutorialMenu::init(MemoryGameMenu& board) {
    if (!BaseTutorialMenu::init()) return false;
    cardsNode_ = &board.node("cardsNode");
    cardsNode_->setVisible(false);
    // Stays empty without a HUD or an open game header, and the pages then leave out the
    // countdown.
    if (auto* header = HudLayer::exists() ? HudHeader::get().tryGetHeaderMenu<MemoryGameMenuHeader>() : nullptr)
        timer_.emplace(header->node("timerNode"));
    setOnExitCallback([this] {
        // After the rewards page this is the second restore, so restoring has to be repeatable.
        if (timer_) timer_->restoreParentAndPosition();
        cardsNode_->setVisible(true);
    });
    return true;
}

void MemoryTutorialMenu::onNewScreenSet() {
    if (getStep() == kCardsPage) {
        cardsNode_->setVisible(true);
        if (timer_) timer_->changeParentButKeepScreenPosition(rootNode());
    } else if (getStep() == kRewardsPage && timer_) {
        timer_->restoreParentAndPosition();
    }
}
