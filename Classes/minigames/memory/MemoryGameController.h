#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "Base/layout/WeakScreen.h"
#include "Base/threads/InGameTimeCallbackScheduler.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class LocalizedText;
class MemoryGameMenu;

/// A game has ended, however it ended.
inline constexpr std::string_view kNotificationMemoryGameEnded = "memoryGameEnded";
/// The day's rewarded games were reset while the app was running.
inline constexpr std::string_view kNotificationMemoryGameNewDayReset = "memoryGameNewDayReset";

/// What a card shows. Two cards match when both kind and value are equal.
enum class MemoryGameCardType { NPC = 0, Gems = 1, Outfit = 2 };

/// A card of the deal: an NPC by profile id, the gems by their amount, or an outfit by its id.
struct MemoryGameCard {
    MemoryGameCardType type = MemoryGameCardType::NPC;
    int value = 0;
    bool operator==(const MemoryGameCard&) const = default;
};

/// Runs the daily game of finding pairs against the clock.
///
/// Twenty cards, ten pairs, and a time limit. Each day's first few games are rewarded: a win pays gems, and the day's
/// last rewarded game deals an outfit pair as well. Later games are practice and pay nothing. The day turns at local
/// midnight. The controller deals, judges every card, ends the game by a win, a time-out, the player's exit or an
/// abandonment at the next start, pauses the clock while the app is away, and tells the server of each step; the
/// board (`MemoryGameMenu`) only shows what it decides.
class MemoryGameController : public engine::Ref,
                             public InGameTimeCallbackScheduler,
                             public ObserverEventHandler,
                             public ThreadJobScheduler {
public:
    static MemoryGameController& get();

    // Life cycle

    void importParameters();
    /// The daily check of every full start.
    void onGameStarted();
    /// Restores a game paused by the app's absence, or loses one that a full restart interrupted.
    void onEnterForeground(bool freshStart);
    void onConversationFinished();

    // Queries

    bool shouldShowMiniGameBanner() const { return unlocked; }
    bool isRewardedGameAvailable() const;
    int getDailyRewardedGamesFinishedCount() const;
    int getMaxRewardedGamesPerDay() const { return maxRewardedGamesPerDay; }
    int getGameTimeLimitSeconds() const { return gameTimelimitSeconds; }
    double getCurrentGameSecondsRemaining() const { return timeLeft; }
    double getSecondsUntilNextRewardedGame() const;
    double getSecondsUntilNextRewardedGame(double serverTime) const;
    /// The card at this board position is up in the current turn, or belongs to a pair found.
    bool isCardOpen(int position) const;
    const std::vector<MemoryGameCard>& getMatchedPairs() const { return matchedPairs; }
    /// The running game's deal, by board position; empty between games.
    const std::vector<MemoryGameCard>& getDeal() const { return cards; }
    /// The position of the turn's first card, while it is up.
    std::optional<int> getFirstOpenCard() const {
        return hasOpenCard ? std::optional(firstOpenCardIndex) : std::nullopt;
    }
    bool isPracticeGame() const;
    /// The header's game counter: "2/3" for the second rewarded game of three, else "PRACTICE".
    LocalizedText getNextGameCounterText() const;
    std::string getEnterMenuText() const;
    std::string getEnterMenuCharacterName() const;
    std::string getActiveCardBackTexture() const;
    engine::Sprite* getOutfitThumb(int outfitId) const;

    // The flow

    void playGameClicked(bool practice);
    /// The tutorial over an idle practice board.
    void openTutorialMenu();
    void openTutorialMenuWithCallback(std::function<void()> onClosed);
    void openInfoMenu();
    void startGame();
    struct Judgement {
        bool matched = false;
        /// Pairs found so far, this one included.
        int pairsFound = 0;
        /// Set by the last pair: opens the end menu once the board has shown the match.
        std::function<void()> onWon;
    };
    Judgement cardSelected(int position);
    void gameMenuClosed();
    void onPlayAgainClicked();
    void exitPopupOpened();
    void exitPopupClosed();

    // Card faces, on a card's "cardFront_%d" node

    void setCardForegroundSpriteToNPC(engine::Node& front, int npcId, int variant = 0) const;
    void setCardForegroundSpriteToGem(engine::Node& front) const;
    void setCardForegroundSpriteToOutfit(engine::Node& front, int outfitId) const;

    /// The character slides in from the left and fades in over t1; its bubble waits t2, grows past its size in t3 and
    /// settles in t4.
    static void animateCharacterNode(engine::Node& character, engine::Node& bubble, float t1, float t2, float t3,
                                     float t4);

    // Read by the footer and the notification planner.

    bool unlocked = false;
    /// The mini-games tab should wear its badge.
    bool showNotificator = false;

private:
    // The day
    void checkDailyParameters();
    void onNewDayMidSession();
    void scheduleNewDayJob(double at);
    void setShowMiniGameNotificator(double time);
    void onMiniGameTabNotificatorSeen();

    // The deal and the end
    bool setGame();
    std::vector<MemoryGameCard> generatePairs(bool& enoughNPCs);
    void startBoard(int game);
    MemoryGameMenu* board() const;
    std::function<void()> gameWon();
    void gameFailed(bool showEndMenu, bool userExited);
    engine::ValueMap describeEnd(bool won, bool userExited) const;
    void endGame();
    void timeExpired();
    void showEndMenu(bool won, int gems, int outfitId) const;
    void showEnterMenu(bool withCharacter, bool fadeInOverlay);
    void openBoard(bool practice);
    void setHudHeaderForNextGame() const;

    // The clock
    void updateTimeLeft(float dt);
    void pauseGameTimer();
    void resumeGameTimer();
    void pause();
    void onApplicationLostFocus();
    void onEnterBackground();
    void storeTimeLeft();
    void resumeGame();

    // Card faces
    void addShadow(engine::Node& front) const;
    void addOutline(engine::Node& front) const;
    void addNPCSprite(engine::Node& front, int npcId, int variant, bool grey) const;
    void addGemSprite(engine::Node& front, bool grey) const;
    void addOutfitSprite(engine::Node& front, int outfitId, bool grey) const;

    bool enabled = false;
    int minChaptersRead = 0;
    int gemsRewardPerGame = 0;
    int maxRewardedGamesPerDay = 0;
    int gameTimelimitSeconds = 0;
    std::set<int> excludedNPCIds;

    double timeLeft = 0;
    int firstOpenCardIndex = 0;
    bool hasOpenCard = false;
    int rewardedOutfitId = 0;
    bool hasOutfitPair = false;
    int spareNPCId = 0;
    std::vector<MemoryGameCard> cards;
    std::vector<MemoryGameCard> matchedPairs;
    WeakScreen gameMenu;
    bool paused = false;
    bool exitPopupOpen = false;
    /// Counts the games started, so that a late download knows whether its game still runs.
    int gamesStarted_ = 0;
};
