/*
 * Reads the memory game's settings, answers questions about the day's games and the cards, and
 * leads the player through the screens around a game. A game is entered by opening the board, then
 * the tutorial on the first time, then the enter menu, whose callback starts the game. Whether it
 * is a practice game is kept in MemoryGameState, and it has to be set before the header's counter
 * is refreshed, since the counter's text is made from it. The board is held through a weak
 * reference, so it is looked up again and tested at each use.
 */
#include "minigames/memory/MemoryGameController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/Sprite.h"
#include "minigames/memory/MemoryGameState.h"
#include "minigames/memory/ui/MemoryGameMenu.h"
#include "minigames/memory/ui/MemoryGameMenuHeader.h"
#include "minigames/memory/ui/MemoryInfoMenu.h"
#include "minigames/memory/ui/MemoryTutorialMenu.h"
#include "minigames/tab/MiniGameEnterMenu.h"
#include "shell/state/UIGameState.h"

using namespace engine;

void MemoryGameController::importParameters() {
    const ValueMap& parameters = Parameters::get().getSection("memoryGame");
    enabled = boolForKey(parameters, "enabled");
    minChaptersRead = intForKey(parameters, "minChaptersRead");
    gemsRewardPerGame = intForKey(parameters, "gemsRewardPerGame");
    maxRewardedGamesPerDay = intForKey(parameters, "maxRewardedGamesPerDay");
    gameTimelimitSeconds = intForKey(parameters, "gameTimelimitSeconds");
    // Cleared first, so that an id dropped from the parameters doesn't survive a second import.
    excludedNPCIds.clear();
    for (const Value& id : valueVectorForKey(parameters, "excludedNPCIds")) excludedNPCIds.insert(id.asInt());
}

// Queries

bool MemoryGameController::isRewardedGameAvailable() const {
    // With a limit of 3, a game is available at 0, 1 or 2 finished games. A limit of 0 leaves only
    // practice.
    return getDailyRewardedGamesFinishedCount() < maxRewardedGamesPerDay;
}

int MemoryGameController::getDailyRewardedGamesFinishedCount() const {
    return MemoryGameState::get().dailyRewardedGamesFinishedCount;
}

bool MemoryGameController::isPracticeGame() const {
    return MemoryGameState::get().isCurrentGamePractice;
}

bool MemoryGameController::isCardOpen(int position) const {
    // The flag has to be tested along with the index, because 0 is a real position and also the
    // index's initial value.
    if (hasOpenCard && position == firstOpenCardIndex) return true;
    // Without a deal there are no cards, so every position that gets here counts as closed.
    if (position < 0 || position >= static_cast<int>(cards.size())) return false;
    // Found pairs are stored by what the cards show and not by position. If positions 3 and 17
    // both hold NPC 12, one entry in matchedPairs opens both.
    return std::ranges::find(matchedPairs, cards[position]) != matchedPairs.end();
}

std::string MemoryGameController::getEnterMenuText() const {
    return "Play a game with me!\nFind matching pairs and win rewards!";
}

std::string MemoryGameController::getEnterMenuCharacterName() const {
    return "memory_character_win.webp";
}

std::string MemoryGameController::getActiveCardBackTexture() const {
    return "memory_card_tut_00.webp";
}

Sprite* MemoryGameController::getOutfitThumb(int outfitId) const {
    return Sprite::create(std::to_string(outfitId) + "_thumb.webp");
}

// Opening the board

void MemoryGameController::openBoard(bool practice) {
    // Set before the header is refreshed below, which shows either "PRACTICE" or the game's
    // number.
    MemoryGameState::get().isCurrentGamePractice = practice;
    MemoryGameMenu* menu = MemoryGameMenu::create();
    gameMenu = menu;
    HudLayer::get().showMenu(menu, Show::AtOnce);
    setHudHeaderForNextGame();
}

// Null when the reference no longer gives a MemoryGameMenu, so callers have to test the result.
MemoryGameMenu* MemoryGameController::board() const {
    return dynamic_cast<MemoryGameMenu*>(gameMenu.get());
}

// Opens the board, then the enter menu over it. On the first time the tutorial comes between them,
// and the enter menu opens from its closing callback.
void MemoryGameController::playGameClicked(bool practice) {
    // Read into a local before the board opens; the stored flag changes only when the tutorial
    // closes.
    const bool firstTime = UIGameState::get().firstTimePlayingDailyMemory;
    openBoard(practice);
    if (!firstTime) return showEnterMenu(/*withCharacter=*/true, /*fadeInOverlay=*/true);
    openTutorialMenuWithCallback([this] {
        showEnterMenu(/*withCharacter=*/true, /*fadeInOverlay=*/false);
        // Cleared only here, so a tutorial that never reaches its callback is shown again the next
        // time.
        UIGameState::get().firstTimePlayingDailyMemory = false;
    });
}

void MemoryGameController::openTutorialMenu() {
    // The tutorial needs a board beneath it. startGame() is not called on this path, so no cards
    // are dealt and no clock runs.
    openBoard(/*practice=*/true);
    openTutorialMenuWithCallback([this] {
        // The board was opened only for the tutorial and leaves with it. It is looked up at this
        // moment, as it may have gone while the tutorial was open.
        if (MemoryGameMenu* menu = board()) menu->exitConfirmed();
    });
}

// Does nothing without a board or a tutorial, and then the callback is dropped without being
// called.
void MemoryGameController::openTutorialMenuWithCallback(std::function<void()> onClosed) {
    MemoryGameMenu* menu = board();
    if (!menu) return;
    MemoryTutorialMenu* tutorial = MemoryTutorialMenu::create(*menu);
    if (!tutorial) return;
    // Set before the tutorial is shown, so that it can't close without its callback.
    tutorial->closedCallback = std::move(onClosed);
    HudLayer::get().showMenu(tutorial, Show::AtOnce);
}

void MemoryGameController::openInfoMenu() {
    HudLayer::get().showPopup(MemoryInfoMenu::create(), Show::Queued, Duplicate::Allow);
}

void MemoryGameController::showEnterMenu(bool withCharacter, bool fadeInOverlay) {
    // The board is already open at this point, but the game starts only when the enter menu calls
    // back.
    HudLayer::get().showMenu(MiniGameEnterMenu::create(withCharacter, fadeInOverlay, [this] { startGame(); }),
                             Show::AtOnce);
}

// Reuses the open board for another game. The order matters: the kind of game is settled first,
// then the header reads it, then the board is reset and the enter menu opens over it.
void MemoryGameController::onPlayAgainClicked() {
    MemoryGameState& state = MemoryGameState::get();
    // After the last rewarded game, say 3 finished of 3, the next one turns into practice. A
    // practice game is never turned back into a rewarded one here.
    if (!state.isCurrentGamePractice && !isRewardedGameAvailable()) state.isCurrentGamePractice = true;
    setHudHeaderForNextGame();
    if (MemoryGameMenu* menu = board()) menu->resetAppearance();
    showEnterMenu(/*withCharacter=*/false, /*fadeInOverlay=*/false);
}

LocalizedText MemoryGameController::getNextGameCounterText() const {
    if (isPracticeGame()) return LocalizedText::createAndTranslate("PRACTICE");
    // The count is of finished games, so the next one is one higher: 0 finished of 3 gives "1/3".
    // After 3 it would read "4/3", which the change to practice in onPlayAgainClicked() prevents.
    return LocalizedText::createWithoutTranslating(std::to_string(getDailyRewardedGamesFinishedCount() + 1) + "/" +
                                                   std::to_string(maxRewardedGamesPerDay));
}

void MemoryGameController::setHudHeaderForNextGame() const {
    if (!HudLayer::exists()) return;
    // The header at the top may belong to another menu, and then there is no counter to reset.
    if (auto* header = HudHeader::get().tryGetHeaderMenu<MemoryGameMenuHeader>())
        header->resetMiniGameTimer(getNextGameCounterText());
}
