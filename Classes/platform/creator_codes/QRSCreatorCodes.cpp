/*
 * Sends a typed code to the server and passes the answer on. Replies are not tied to the request:
 * they arrive through a general response notification, so the handler picks out its own by type.
 */
#include "platform/creator_codes/QRSCreatorCodes.h"

#include <string>

#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSResponse.h"
#include "Base/server/RequestType.h"
#include "Base/server/ResponseType.h"
#include "platform/creator_codes/CreatorCodesController.h"
#include "shell/state/GameState.h"

QRSCreatorCodes::QRSCreatorCodes() {
    addObserver(kNotificationQRSResponseReceived, &QRSCreatorCodes::responseReceived);
}

void QRSCreatorCodes::checkCreatorCode(double timestamp, std::string_view code, std::string_view platform) {
    QRSManager::get().sendRequestWithoutDelay(
        RequestType::CheckCreatorCode,
        {{"timestamp", timestamp}, {"creatorCode", std::string(code)}, {"creatorCodePlatform", std::string(platform)}});
}

void QRSCreatorCodes::responseReceived(const QRSResponse& response) {
    // A failed reply ends here without notifying the shop section, which stays as it was; a
    // refused code is reported only by a successful reply without a positive activation time.
    if (response.getResponseType() != ResponseType::CreatorCodeChecked || !response.succeeded()) return;
    if (!GameState::exists()) return;
    CreatorCodesController::get().creatorCodeChecked(response.data);
}
