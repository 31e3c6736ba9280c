/*
 * Turns events of the fan-gifts game into server requests. Each method packs its arguments into a
 * map under fixed keys and hands it to one local helper, which passes it to the request manager;
 * reward lists are first flattened by a second helper. Nothing is stored here, so the order of
 * requests is simply the order of the calls. Some methods stamp the current server time
 * themselves, while others send the timestamp that the caller supplies.
 */
#include "minigames/fan_gifts/QRSFanGifts.h"

#include "Base/server/QRSManager.h"
#include "Base/server/QRSTime.h"
#include "store/rewards/RewardData.h"

using namespace engine;

namespace {

// Takes the map by value, so that the callers' temporaries are moved on to the manager and not
// copied.
void send(RequestType type, ValueMap data) {
    QRSManager::get().sendRequest(type, std::move(data));
}

// The first entry of a kind wins, because try_emplace leaves an existing key alone: amounts 5 and
// 2 of the same kind are sent as 5, not 7. Callers that want the sum have to merge the entries
// first.
ValueMap describe(const std::vector<RewardData>& rewards) {
    ValueMap map;
    for (const RewardData& reward : rewards)
        map.try_emplace(std::to_string(static_cast<int>(reward.type)), reward.amount);
    return map;
}

}  // namespace

// The time comes from the caller, so it can be that of the claim itself and not of the sending.
void QRSFanGifts::claimFanGiftRewards(const std::vector<RewardData>& rewards, double timestamp, int level) {
    send(RequestType::FanGiftsRewardsClaimed,
         {{"rewards", describe(rewards)}, {"timestamp", timestamp}, {"currentLevel", level}});
}

// "FixedPrice" is spelt with a capital, unlike the other keys; the fail card request uses the same
// spelling.
void QRSFanGifts::fanGiftsStartGame(int fixedPrice, int gemsSpent, const std::string& placement) {
    send(RequestType::FanGiftsStartGame, {{"timestamp", QRSTime::currentTimeServer()},
                                          {"FixedPrice", fixedPrice},
                                          {"gemsSpent", gemsSpent},
                                          {"startPlacement", placement}});
}

void QRSFanGifts::fanGiftsFailCardOpen(const std::vector<RewardData>& rewards, int fixedPrice, int gemsSpent,
                                       int level) {
    send(RequestType::FanGiftsFailCardOpen, {{"timestamp", QRSTime::currentTimeServer()},
                                             {"FixedPrice", fixedPrice},
                                             {"gemsSpent", gemsSpent},
                                             {"currentLevel", level},
                                             {"rewards", describe(rewards)}});
}

void QRSFanGifts::fanGiftsJackpotWon(int gemsGained, int level) {
    send(RequestType::FanGiftsJackpotWon,
         {{"gemsGained", gemsGained}, {"currentLevel", level}, {"timestamp", QRSTime::currentTimeServer()}});
}

// Sends the whole list as given, not the difference from the last call, along with whether a fail
// card is open.
void QRSFanGifts::updateUnclaimedFanGiftRewards(const std::vector<RewardData>& rewards, int level, bool failCardOpen,
                                                double timestamp) {
    send(RequestType::FanGiftsUnclaimedRewardsUpdated, {{"rewards", describe(rewards)},
                                                        {"currentLevel", level},
                                                        {"isFailCardOpen", failCardOpen},
                                                        {"timestamp", timestamp}});
}

// The request type says it all, so the map stays empty.
void QRSFanGifts::fanGiftsStarted() {
    send(RequestType::FanGiftsStarted, {});
}

void QRSFanGifts::megaLevelReached(double timestamp) {
    send(RequestType::FanGiftsMegaLevelReached, {{"timestamp", timestamp}});
}

void QRSFanGifts::debugGiftAmountChanged(int amount, int type) {
    send(RequestType::DebugGiftAmountChanged, {{"amount", amount}, {"type", type}});
}
