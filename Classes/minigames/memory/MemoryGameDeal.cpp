// Dealing the cards, judging each turned card, and the ends of a game.

#include <cstdlib>

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/downloads/DownloaderNode.h"
#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Shuffle.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "engine/core/Log.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/MemoryGameState.h"
#include "minigames/memory/QRSMemoryGame.h"
#include "minigames/memory/ui/MemoryGameEndMenu.h"
#include "minigames/memory/ui/MemoryGameMenu.h"
#include "minigames/memory/ui/MemoryGameMenuHeader.h"
#include "npcs/records/NPCProfile.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

constexpr int kPairs = 10;
// MemoryGameTimer.cpp pauses and resumes the countdown under the same key. The two strings must
// stay equal, or a pause would leave this callback running.
constexpr std::string_view kTimerCallback = "memoryGameUpdateTimeLeft";
constexpr double kTimerInterval = 0.2;

MemoryGameMenuHeader* memoryHeader() {
    return HudLayer::exists() ? HudHeader::get().tryGetHeaderMenu<MemoryGameMenuHeader>() : nullptr;
}

// Returns a reference into UIGameState, so incrementing or assigning the result changes the stored
// count itself.
int& matchedCount() {
    return UIGameState::get().memoryMatchedPairsCount;
}

}  // namespace

// Deals the cards, starts the clock and reports the start, then lets the board show the cards.
// When the deal fails, it returns before any clock, observer or report exists.
void MemoryGameController::startGame() {
    const double now = QRSTime::currentTimeServer();
    if (!setGame()) return;
    // Each game gets its own number. The download callback below keeps it and compares it later,
    // which tells its own game from one started since.
    const int game = ++gamesStarted_;
    timeLeft = gameTimelimitSeconds;
    addObserver(kNotificationAppLostFocus, &MemoryGameController::onApplicationLostFocus);
    addObserver(kNotificationAppExit, &MemoryGameController::onEnterBackground);
    scheduleCallbackForever(
        kTimerCallback, [this](float dt) { updateTimeLeft(dt); }, kTimerInterval);
    if (MemoryGameMenuHeader* header = memoryHeader()) header->startMiniGameTimer();
    QRSMemoryGame::get().memoryGameStarted(now, timeLeft, isPracticeGame());

    MemoryGameMenu* menu = board();
    // Only an outfit pair needs a download. Without one the board starts at once.
    if (!hasOutfitPair || !menu) return startBoard(game);
    // The clock runs during the download. A result that comes after its game has ended changes nothing.
    DownloaderNode::addDLCOptions(*menu, rewardedOutfitId, {}, [this, game](bool success) {
        if (game != gamesStarted_ || timeLeft <= 0) return;
        if (!success) {
            hasOutfitPair = false;
            // Both outfit cards turn into the same spare NPC, so they still form a pair. The spare
            // was not drawn for this deal, so no NPC ends up on four cards.
            for (MemoryGameCard& card : cards) {
                if (card.type == MemoryGameCardType::Outfit) card = {MemoryGameCardType::NPC, spareNPCId};
            }
        }
        startBoard(game);
    });
}

void MemoryGameController::startBoard(int game) {
    if (game != gamesStarted_ || timeLeft <= 0) return;
    if (MemoryGameMenu* menu = board()) menu->startGame(cards);
}

// Puts each of the ten pairs into the deck twice and shuffles the 20 cards. On failure the
// previous cards stay untouched.
bool MemoryGameController::setGame() {
    bool enoughNPCs = true;
    std::vector<MemoryGameCard> pairs = generatePairs(enoughNPCs);
    if (!enoughNPCs) {
        logError("The memory game needs {} NPCs that it may show, and has fewer", kPairs + 1);
        return false;
    }
    cards = pairs;
    cards.insert(cards.end(), pairs.begin(), pairs.end());
    shuffle(cards);
    return true;
}

// Builds one card for each pair: gems in a rewarded game, an outfit as well in the day's last one,
// and different NPCs for the rest. It also sets the outfit fields and the spare NPC that startGame
// relies on.
std::vector<MemoryGameCard> MemoryGameController::generatePairs(bool& enoughNPCs) {
    std::vector<MemoryGameCard> pairs;
    int npcPairs = kPairs;
    hasOutfitPair = false;
    rewardedOutfitId = 0;
    if (!isPracticeGame()) {
        pairs.push_back({MemoryGameCardType::Gems, gemsRewardPerGame});
        npcPairs = kPairs - 1;
        // True for the last rewarded game of the day: with a limit of 3 and 2 finished, 3 == 2 +
        // 1. An outfit id below 1 counts as no outfit, and an NPC pair keeps that place.
        if (maxRewardedGamesPerDay == getDailyRewardedGamesFinishedCount() + 1) {
            if (const int outfit = PlayerStateController::get().getRandomPremiumLookBookOutfit(); outfit >= 1) {
                rewardedOutfitId = outfit;
                hasOutfitPair = true;
                pairs.push_back({MemoryGameCardType::Outfit, outfit});
                npcPairs = kPairs - 2;
            }
        }
    }

    std::vector<int> candidates;
    for (const NPCProfile* npc : GameProfile::get().getProfiles(tables::kNPCs)) {
        if (!excludedNPCIds.contains(npc->profileId)) candidates.push_back(npc->profileId);
    }
    // One candidate more than the pairs need must exist, because the spare is taken from what is
    // left. Practice draws 10 and needs 11; a game with gems and an outfit draws 8 and needs 9.
    enoughNPCs = static_cast<int>(candidates.size()) > npcPairs;
    if (!enoughNPCs) return {};
    for (int drawn = 0; drawn < npcPairs; ++drawn) {
        const std::size_t k = static_cast<std::size_t>(std::rand()) % candidates.size();
        pairs.push_back({MemoryGameCardType::NPC, candidates[k]});
        // The last candidate fills the gap of the drawn one and the list shrinks by one, so no NPC
        // is drawn twice.
        candidates[k] = candidates.back();
        candidates.pop_back();
    }
    spareNPCId = candidates.back();
    return pairs;
}

// The first card of a turn is only remembered; the second is compared with it and closes the turn,
// matched or not. A position outside the deck changes nothing, and after endGame the empty deck
// makes that true of every position.
MemoryGameController::Judgement MemoryGameController::cardSelected(int position) {
    const int found = static_cast<int>(matchedPairs.size());
    if (position < 0 || position >= static_cast<int>(cards.size())) return {.pairsFound = found};
    if (!hasOpenCard) {
        firstOpenCardIndex = position;
        hasOpenCard = true;
        return {.pairsFound = found};
    }
    hasOpenCard = false;
    if (cards.at(firstOpenCardIndex) != cards.at(position)) return {.pairsFound = found};
    matchedPairs.push_back(cards[position]);
    ++matchedCount();
    // The win empties the list, so the count is taken first.
    if (found + 1 < kPairs) return {.matched = true, .pairsFound = found + 1};
    // With 9 pairs found before, this match is the tenth. The game is settled here at once, while
    // showing the end menu is handed back to the caller as onWon.
    return {.matched = true, .pairsFound = found + 1, .onWon = gameWon()};
}

// Must run before endGame, which clears the matched count and may raise the finished count. The
// number of finished games therefore leaves out the one being reported.
ValueMap MemoryGameController::describeEnd(bool won, bool userExited) const {
    return {{"currentTimestamp", QRSTime::currentTimeServer()},
            {"gameWon", won},
            {"userExitedGame", userExited},
            {"numberOfPairsMatched", matchedCount()},
            {"inPracticeMode", isPracticeGame()},
            {"gamesFinished", getDailyRewardedGamesFinishedCount()}};
}

// Pays the rewards, reports and ends the game, then returns the step that opens the end menu. That
// step holds its own copies of the amounts, since endGame resets the outfit flag. In practice both
// amounts stay 0.
std::function<void()> MemoryGameController::gameWon() {
    ValueMap report = describeEnd(/*won=*/true, /*userExited=*/false);
    int gems = 0;
    int outfit = 0;
    if (!isPracticeGame()) {
        gems = gemsRewardPerGame;
        PlayerState::get().awardPlayerGems(gems);
        // After a failed download this flag is false although rewardedOutfitId is still set, so
        // the flag decides whether the outfit is given.
        if (hasOutfitPair) {
            outfit = rewardedOutfitId;
            PlayerState::get().addToLookBookBoughtItems(ChangeAvatarType::Outfit, outfit);
        }
        report["gemsAmount"] = gems;
        report["outfitId"] = outfit;
    }
    QRSMemoryGame::get().memoryGameEnded(std::move(report));
    if (MemoryGameMenuHeader* header = memoryHeader()) header->stopMiniGameTimer();
    WwiseWrapper::get().playUISoundEffect("arcadesfx_gamesuccessful");
    endGame();
    return [this, gems, outfit] { showEndMenu(/*won=*/true, gems, outfit); };
}

// The end menu comes after endGame so that its limit check includes this game. The parameter hides
// the method of the same name, hence the explicit this.
void MemoryGameController::gameFailed(bool showEndMenu, bool userExited) {
    QRSMemoryGame::get().memoryGameEnded(describeEnd(/*won=*/false, userExited));
    endGame();
    if (!showEndMenu) return;
    this->showEndMenu(/*won=*/false, 0, 0);
    WwiseWrapper::get().playUISoundEffect("arcadesfx_gamefailed");
}

void MemoryGameController::showEndMenu(bool won, int gems, int outfitId) const {
    if (!HudLayer::exists()) return;
    const bool capReached = getDailyRewardedGamesFinishedCount() == maxRewardedGamesPerDay;
    HudLayer::get().showMenu(
        MemoryGameEndMenu::create({.won = won, .capReached = capReached, .gemsAmount = gems, .outfitId = outfitId}),
        Show::AtOnce);
}

void MemoryGameController::timeExpired() {
    unscheduleCallback(kTimerCallback);
    gameFailed(/*showEndMenu=*/true, /*userExited=*/false);
}

// A game that was won or timed out has already set timeLeft to 0, so closing its menu does not
// report it again. With time left, closing counts as the player's exit and a loss.
void MemoryGameController::gameMenuClosed() {
    gameMenu = nullptr;
    if (timeLeft <= 0) return;
    if (MemoryGameMenuHeader* header = memoryHeader()) header->stopMiniGameTimer();
    gameFailed(/*showEndMenu=*/false, /*userExited=*/true);
}

// The shared ending of won and lost games. The clock is zeroed and the game counted before the
// notification goes out: a waiting day reset would otherwise put itself off again, and the banner
// would show the old count.
void MemoryGameController::endGame() {
    unscheduleCallback(kTimerCallback);
    timeLeft = 0;
    removeObserver(kNotificationAppExit);
    removeObserver(kNotificationAppLostFocus);
    paused = false;
    cards.clear();
    matchedPairs.clear();
    hasOpenCard = false;
    hasOutfitPair = false;
    MemoryGameState::get().onGameEnded();
    matchedCount() = 0;
    postNotification(kNotificationMemoryGameEnded);
}
