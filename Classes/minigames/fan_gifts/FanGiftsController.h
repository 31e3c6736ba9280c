#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "minigames/fan_gifts/FanGiftsGameState.h"

class QELWidget;
enum class MenuOpenCause;

/// A card game has ended, by a collection or a give-up. A progress event.
inline constexpr std::string_view kNotificationFanGiftsActiveGameEnded = "fanGiftsActiveGameEnded";
/// A game was left without a reward to collect: it ends without counting, and without "fanGiftsActiveGameEnded".
inline constexpr std::string_view kNotificationFanGiftsActiveGameDiscarded = "fanGiftsActiveGameDiscarded";
/// A continue after the fail card has been paid.
inline constexpr std::string_view kNotificationFanGiftsPaidToContinue = "fanGiftsPaidToContinue";

/// Runs the fan gifts ("Dodi zi Ruve"): a card game of up to 90 levels, in which the player opens one of four face-down
/// cards a level and keeps what it holds, until a fail card ends the run unless gems pay to go on. Three jackpot cards
/// win a jackpot of gems. What is collected goes to the wallet as tickets for free items.
///
/// The controller owns every rule: the unlock by love points, the cooldown between games and the price of starting
/// during it, the start, the paid continue, giving up, collecting, the rewards that an interrupted game left, the first
/// automatic opening, and the draw of every card. The screens only ask and show.
class FanGiftsController : public ThreadJobScheduler, public ObserverEventHandler, public engine::Ref {
public:
    /// Chance of each kind; the chances of a table add up to 1.
    using ChanceTable = std::map<RewardType, float>;

    static FanGiftsController& get();
    static const engine::ValueMap& getParameters();
    static constexpr int kMaxLevel = 90;

    FanGiftsController();
    ~FanGiftsController() override;

    // Life cycle

    void importParameters();
    void onEnterForeground();
    /// Records the winnings of an unfinished game, in case the app does not come back.
    void updateUnclaimedRewards();
    /// Grants those winnings. `exitTime` is -1 when no exit was recorded: the server time serves then.
    void claimUnclaimedRewards(double exitTime);
    /// Opens the game once after it has been unlocked, and says whether it did.
    bool firstTimeUnlockOpenFeature(bool atGameStart);
    void onLovePointsCollected(int points);

    // The unlock

    bool shouldCountLovePoints() const;
    bool isFeatureUnlocked() const;
    int getLovePointsThreshold() const;
    bool shouldShowMiniGameBanner() const;
    bool isFGCardInCurrentBatch() const;
    void onFanGiftsCardSwipedRight();

    // Between games

    double getRemainingWaitingTime() const;
    bool isFreePlayAvailable() const;
    /// The fixed price of a start during the cooldown, and the price to pay now.
    std::pair<int, int> getGameStartPrice() const;
    void skipWaitingTime();
    float getNotificationFreeGiftRemainingTime(float delay) const;
    void startGameIfPossible(std::function<void()> onStarted, std::function<void()> onNotEnoughGems,
                             std::optional<MenuOpenCause> cause);
    void showFanGiftsEnterWhenReady(std::optional<MenuOpenCause> cause, bool queued, bool startGame);
    void showFanGiftsEnter();
    void openFeature();
    void openTutorialMenu();

    // The running game

    bool isGameInProgress() const { return activeGame != nullptr; }
    const FanGiftsGameState* getActiveGame() const { return activeGame.get(); }
    /// Opens a card of the current level; entry `cardIndex` of the four is the one won.
    std::array<RewardData, 4> openGift(int cardIndex);
    bool isJackpotWon() const;
    void onJackpotCollected();
    int getContinuePrice() const;
    void continueWithPaymentIfPossible(std::function<void()> onContinued);
    void giveUp();
    void finishGame();
    void endActiveGame(double time, bool silent);
    /// Forgets a game that was left with nothing to collect. It is not counted and starts no cooldown.
    void discardActiveGame();
    void showRewardsClaimedPopup();
    void updateIntensityLevel() const;
    std::string getCupidRewardResponse() const;
    int getMaxLevel() const { return kMaxLevel; }

    // Levels and the draw

    static RewardType getTypeForName(std::string_view name);
    void setPossibleRewards();
    bool isValidType(RewardType type) const { return possibleRewards.contains(type); }
    bool isRewardTypeFragmented(RewardType type) const { return fragmentedGiftTypes.contains(type); }
    const engine::ValueMap& getLevelList() const;
    static ChanceTable convertToChances(const engine::ValueMap& levelType);
    void loadActiveGameData();
    RewardData getRandomRewardForLevel(int level, bool afterFail);
    float getCurrentJackpotCardChance(const ChanceTable& table) const;
    bool isRewardPossible(RewardType type);
    int getRewardAmount(int level, RewardType type) const;
    int getMissedRewardAmount(RewardType type) const;
    float getMultiplierForLevel(RewardType type, int level) const;
    float getMultiplierForPreviousLevel(RewardType type) const;
    bool isLevelSpecial(int level) const { return specialLevels.contains(level); }
    bool isLevelMegaSpecial(int level) const { return megaSpecialLevels.contains(level); }
    int getNextSpecialLevel() const;
    int getNextMegaSpecialLevel() const;
    std::string getFrontCardNameForPreviousLevel() const;

    // The wallet

    const std::vector<RewardType>& getWalletRewardsOrder() const { return walletRewardsOrder; }
    void openWallet(const std::string& confirmLabel, std::function<void()> onConfirm, const std::string& source,
                    bool withFooter);
    void setWalletButtonAppearance(QELWidget& widget, const std::string& imageBaseName) const;
    /// Whether a reward of this kind is presented as a love letter.
    bool isLoveLetterReward(RewardType type) const;

private:
    void waitingTimeExpired();
    void scheduleWaitingTimeExpired();
    void openEnterAfterUnlock();
    void onGameStartedEvent();
    int currentLevel() const;

    std::unique_ptr<FanGiftsGameState> activeGame;
    std::vector<ChanceTable> levelChances;
    std::vector<float> jackpotChances;
    std::set<RewardType> fragmentedGiftTypes;
    std::vector<RewardType> walletRewardsOrder;
    std::set<RewardType> possibleRewards;
    int firstLevel = 1;
    bool unlockSeenAtGameStart = false;
    std::set<int> specialLevels;
    std::set<int> megaSpecialLevels;
    std::optional<MenuOpenCause> enterOpenCause;
    bool enterMenuQueued = false;
    bool enterWithStartedGame = false;
    /// The game-started event has been posted for this game state.
    bool gameStartedPosted_ = false;
    bool claimedPopupPending_ = false;
};
