#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

struct RewardData;

/// Tells the server about fan-gifts games, so that it can keep the saved `FanGiftsState`. No reply is awaited. A
/// reward list goes as a map from the kind's number to its amount; a kind that is listed twice counts once.
class QRSFanGifts : public engine::Ref {
public:
    static QRSFanGifts& get();

    void claimFanGiftRewards(const std::vector<RewardData>& rewards, double timestamp, int level);
    void fanGiftsStartGame(int fixedPrice, int gemsSpent, const std::string& placement);
    /// After a fail card: paid to continue, or gave up with 0 gems spent.
    void fanGiftsFailCardOpen(const std::vector<RewardData>& rewards, int fixedPrice, int gemsSpent, int level);
    void fanGiftsJackpotWon(int gemsGained, int level);
    void updateUnclaimedFanGiftRewards(const std::vector<RewardData>& rewards, int level, bool failCardOpen,
                                       double timestamp);
    void fanGiftsStarted();
    void megaLevelReached(double timestamp);
    /// Only from the developer menu.
    void debugGiftAmountChanged(int amount, int type);
};
