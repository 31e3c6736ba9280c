// A game from its start to its end: the price of starting, the paid continue, giving up, collecting, the jackpot, and
// the rewards that an interrupted game leaves for the next start.

#include "Base/events/ProgressEvents.h"
#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "Base/util/SqRandom.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engine/render/Sprite.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/fan_gifts/QRSFanGifts.h"
#include "minigames/fan_gifts/info/FanGiftsLogoPopup.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/IconGenericPopup.h"
#include "shell/state/PlayerState.h"
#include "store/offers/OffersController.h"
#include "store/rewards/RewardHelper.h"
#include "store/spending/Payment.h"

using namespace engine;

namespace {

// The exit time that claimUnclaimedRewards reads as "none recorded"; it is compared exactly, so
// callers must pass this very value.
constexpr double kNoExitRecorded = -1;

// Turns the way the menu was opened into the placement reported with the start of a game. Both
// notification causes share one name, and no cause or an unlisted one gives an empty string.
std::string placementOf(std::optional<MenuOpenCause> cause) {
    if (!cause) return "";
    switch (*cause) {
        case MenuOpenCause::Direct: return "MiniGameTab";
        case MenuOpenCause::InGameNotification:
        case MenuOpenCause::PushNotification: return "Notification";
        case MenuOpenCause::FanGiftsCard: return "FGSwipeCard";
        default: return "";
    }
}

/// Gems to the balance, every other kind to the gifts.
void payRewards(const std::vector<RewardData>& rewards) {
    PlayerState& player = PlayerState::get();
    for (const RewardData& reward : rewards) {
        if (reward.type == RewardType::Gems) {
            player.awardPlayerGems(reward.amount);
        } else {
            player.addGiftCountByType(reward.type, reward.amount);
        }
    }
}

}  // namespace

void FanGiftsController::startGameIfPossible(std::function<void()> onStarted, std::function<void()> onNotEnoughGems,
                                             std::optional<MenuOpenCause> cause) {
    // A second start while a game runs would take the price again.
    if (activeGame) return;
    // Only the second price is charged; the first goes along for the reports.
    const auto [fixed, now] = getGameStartPrice();
    buyIfPossible(static_cast<float>(now),
                  {.onSuccess =
                       [this, fixed, now, onStarted, cause] {
                           if (activeGame) return;
                           EngagementCampaignsController::get().cancelShowingLevelUpMenu();
                           // gamesPlayed counts finished games, so the first game gets number 1.
                           // The game must exist before loadActiveGameData, which does nothing
                           // without one and takes its first level from it.
                           activeGame = std::make_unique<FanGiftsGameState>(FanGiftsState::get().gamesPlayed + 1);
                           loadActiveGameData();
                           activeGame->jackpotAmount =
                               intForKey(getParameters(), "jackpotGemsAmountsStep") * activeGame->level;
                           QRSFanGifts::get().fanGiftsStartGame(fixed, now, placementOf(cause));
                           if (getRemainingWaitingTime() > 0) skipWaitingTime();
                           // Called last, so the callback finds the tables and the jackpot amount
                           // already set.
                           if (onStarted) onStarted();
                       },
                   .onFailure =
                       [fixed, now, onNotEnoughGems] {
                           if (onNotEnoughGems) onNotEnoughGems();
                           AnalyticsController::insufficientCurrency("FanGifts", fixed, now, "FGPlayAgain");
                       }});
}

// Each continue moves one step along the list and the last price then repeats: with 10, 20 and 40,
// the first costs 10, the third 40 and the sixth still 40. The empty check must come first, since
// size() - 1 would wrap around.
int FanGiftsController::getContinuePrice() const {
    const ValueVector& prices = valueVectorForKey(getParameters(), "continuePrice");
    if (prices.empty()) return 0;
    const std::size_t used = activeGame ? static_cast<std::size_t>(activeGame->continues) : 0;
    return prices[std::min(used, prices.size() - 1)].asInt();
}

// Does nothing unless a fail card is open. The price is read once and captured, so the charge, the
// report and the running total agree even though the continue count rises afterwards.
void FanGiftsController::continueWithPaymentIfPossible(std::function<void()> onContinued) {
    if (!activeGame || !activeGame->failCardOpen) return;
    const int price = getContinuePrice();
    buyIfPossible(
        static_cast<float>(price),
        {.onSuccess =
             [this, price, onContinued] {
                 if (!activeGame || !activeGame->failCardOpen) return;
                 QRSFanGifts::get().fanGiftsFailCardOpen(activeGame->rewards, price, price, activeGame->level);
                 // Level, rewards and lastReward stay untouched; openGift needs the failed
                 // lastReward to draw again without a fail card.
                 activeGame->failCardOpen = 0;
                 activeGame->gemsSpentOnContinues += price;
                 ++activeGame->continues;
                 postNotification(kNotificationFanGiftsPaidToContinue);
                 if (onContinued) onContinued();
             },
         .onFailure = [price] { AnalyticsController::insufficientCurrency("FanGifts", price, price, "FGPlayOn"); }});
}

// Pays nothing: the collected rewards go with the game, and endActiveGame also clears those
// recorded as unclaimed. The game still counts as played and starts the cooldown.
void FanGiftsController::giveUp() {
    sendEventNotification("fanGiftsGameLost");
    endActiveGame(QRSTime::currentTimeServer(), /*silent=*/false);
}

// Pays and reports before endActiveGame, which destroys the reward list. One timestamp serves both
// the claim and the end of the game.
void FanGiftsController::finishGame() {
    if (!activeGame) return;
    const double now = QRSTime::currentTimeServer();
    payRewards(activeGame->rewards);
    QRSFanGifts::get().claimFanGiftRewards(activeGame->rewards, now, activeGame->level);
    endActiveGame(now, /*silent=*/false);
}

// Shared end for lost, collected and interrupted games. The saved state goes first, so the next
// start time is known when the waiting time is scheduled, and the notification goes last, when
// activeGame is already empty. A silent caller has to send that notification itself, as
// showRewardsClaimedPopup does.
void FanGiftsController::endActiveGame(double time, bool silent) {
    FanGiftsState::get().endActiveGame(time);
    scheduleWaitingTimeExpired();
    OffersController::get().checkAndShowActiveOfferPopup();
    activeGame.reset();
    if (!silent) sendEventNotification(kNotificationFanGiftsActiveGameEnded);
}

// Drops the running game without touching FanGiftsState: it is not counted as played, and rewards
// recorded as unclaimed remain for claimUnclaimedRewards.
void FanGiftsController::discardActiveGame() {
    if (!activeGame) return;
    activeGame.reset();
    postNotification(kNotificationFanGiftsActiveGameDiscarded);
}

bool FanGiftsController::isJackpotWon() const {
    return activeGame && activeGame->getCurrentJackpotCards() == 3;
}

// The old amount is reported before it is replaced by the one for the current level. Raising
// jackpotsWon and removing the cards belong together: the total goes from three held cards to one
// jackpot times three, still 3, so the next card's chance continues along jackpotChances instead
// of starting over.
void FanGiftsController::onJackpotCollected() {
    if (!activeGame) return;
    QRSFanGifts::get().fanGiftsJackpotWon(activeGame->jackpotAmount, activeGame->level);
    activeGame->jackpotAmount = intForKey(getParameters(), "jackpotGemsAmountsStep") * activeGame->level;
    ++activeGame->jackpotsWon;
    RewardHelper::removeRewardFromVector(activeGame->rewards, RewardType::JackpotCard);
}

// Recording also sets the end time to now, so if the app does not return, the cooldown already
// counts from this moment. A game that has collected nothing leaves no record.
void FanGiftsController::updateUnclaimedRewards() {
    if (!activeGame || activeGame->rewards.empty()) return;
    const double now = QRSTime::currentTimeServer();
    FanGiftsState::get().updateUnclaimedFanGiftRewards(activeGame->rewards, activeGame->level, now);
    QRSFanGifts::get().updateUnclaimedFanGiftRewards(activeGame->rewards, activeGame->level,
                                                     activeGame->failCardOpen == 1, now);
}

void FanGiftsController::claimUnclaimedRewards(double exitTime) {
    FanGiftsState& state = FanGiftsState::get();
    if (state.unclaimedRewards.empty()) return;
    // Without a recorded exit the claim happens now.
    const double time = exitTime == kNoExitRecorded ? QRSTime::currentTimeServer() : exitTime;
    const std::vector<RewardData> rewards = state.unclaimedRewards;
    payRewards(rewards);
    QRSFanGifts::get().claimFanGiftRewards(rewards, time, state.activeGameLevel);
    // The cooldown runs from the exit, not from the return: an exit at 1000 with a cooldown of 600
    // allows the next start at 1600. This call clears the unclaimed list, so paying and reporting
    // come before it.
    endActiveGame(time, /*silent=*/true);
    claimedPopupPending_ = true;
    // Before gameStartedPosted_ is set, only the pending flag is left, and the popup waits.
    if (gameStartedPosted_) showRewardsClaimedPopup();
}

void FanGiftsController::showRewardsClaimedPopup() {
    claimedPopupPending_ = false;
    // Makes up for the silent end in claimUnclaimedRewards, and comes before the HUD check so that
    // listeners hear it even when no popup can be shown.
    sendEventNotification(kNotificationFanGiftsActiveGameEnded);
    if (!HudLayer::exists()) return;
    HudLayer::get().showPopup(createFanGiftsLogoPopup({.text = "Thank you for playing! Your rewards have been claimed. "
                                                               "Play again to get lucky at the Dodi zi Ruve!",
                                                       .confirm = "OK"}),
                              Show::Queued, Duplicate::Allow);
}

// Takes the highest threshold that is not above the current level: with 1, 5 and 10, level 7 uses
// 5. Comparing the keys as numbers makes the map's order irrelevant. If no threshold fits, the
// music keeps its state.
void FanGiftsController::updateIntensityLevel() const {
    const ValueMap& intensities = valueMapForKey(getParameters(), "musicIntensity");
    int best = -1;
    std::string state;
    for (const auto& [key, name] : intensities) {
        const int from = std::atoi(key.c_str());
        if (from <= currentLevel() && from > best) {
            best = from;
            state = name.asString();
        }
    }
    if (!state.empty()) WwiseWrapper::get().setState("intensity", state);
}

std::string FanGiftsController::getCupidRewardResponse() const {
    const ValueVector& responses = valueVectorForKey(getParameters(), "cupidResponses");
    // Without this an empty list would be indexed.
    if (responses.empty()) return "";
    return responses[SqRandom::getInt(static_cast<std::uint32_t>(responses.size()))].asString();
}
