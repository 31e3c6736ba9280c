/*
 * Applies the server's replies about gems, rewards and account deletion, and sends the request for
 * that deletion. The constructor subscribes responseReceived, which chooses by the response type
 * and ignores types it does not list. Resources and rewards need a successful response, while a
 * deletion is announced either way.
 */
#include "Base/server/requests/QRSGame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSResponse.h"
#include "Base/values/ValueAccessors.h"
#include "platform/ads/AdController.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

// "gems" is a change and "setGems" a balance. The balance comes last, so with both present, 20 and
// 50, the player is awarded 20 and then set to 50.
void applyResources(const ValueMap& resources) {
    PlayerState& player = PlayerState::get();
    if (const std::optional<int> change = tryGetInt(resources, "gems")) {
        if (*change > 0) {
            player.awardPlayerGems(*change);
        } else {
            // The smallest int has no positive counterpart, so negating it would overflow. With 32
            // bits, -2147483648 is first raised to -2147483647 and spends 2147483647.
            player.spendPlayerGems(-std::max(*change, -std::numeric_limits<int>::max()));
        }
    }
    if (const std::optional<int> balance = tryGetInt(resources, "setGems")) player.setPlayerGems(*balance);
}

/// A payout's gems, which one past what an int counts is too: it is refused as such, not taken as an int's end.
long long payoutAmount(const ValueMap& payout) {
    constexpr double kPastAnyCounter = 0x1p53;
    const double amount = doubleForKey(payout, "payout_amount");
    // NaN would pass through the clamp, and casting it or a double beyond the range of long long
    // is undefined. NaN gives 0, 12.7 gives 12, and 3e9 stays 3000000000.
    return std::isnan(amount) ? 0 : static_cast<long long>(std::clamp(amount, -kPastAnyCounter, kPastAnyCounter));
}

}  // namespace

QRSGame::QRSGame() {
    addObserver(kNotificationQRSResponseReceived, &QRSGame::responseReceived);
}

void QRSGame::deleteUserAccount(double timestamp) {
    QRSManager::get().sendRequest(RequestType::DeleteUserAccount, {{"timestamp", timestamp}});
}

void QRSGame::responseReceived(const QRSResponse& response) {
    switch (response.getResponseType()) {
        case ResponseType::Resources:
            if (response.succeeded()) applyResources(response.data);
            break;
        case ResponseType::OfferWallReward:
            if (response.succeeded()) AdController::offerWallReward(intForKey(response.data, "amount"));
            break;
        // Held, as every server message is, until the game has started.
        case ResponseType::SurveyPayout:
            if (response.succeeded()) {
                AdController::surveyReward(payoutAmount(response.data), stringForKey(response.data, "payout_id"));
            }
            break;
        case ResponseType::AccountDeleted:
            postNotification(response.succeeded() ? kNotificationUserDeleted : kNotificationUserDeletionFailed);
            break;
        default: break;
    }
}
