#pragma once

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Ref.h"

class QRSResponse;

/// Deletes the player's account, and carries out what the server decides by itself: a change of the gem balance, or the
/// payout of an offer wall.
class QRSGame : public engine::Ref, public ObserverEventHandler {
public:
    static QRSGame& get();
    QRSGame();

    /// Ends in kNotificationUserDeleted or kNotificationUserDeletionFailed.
    void deleteUserAccount(double timestamp);

private:
    void responseReceived(const QRSResponse& response);
};
