/*
 * Carries the web shop's traffic with the game server. Outgoing calls turn their arguments into
 * requests and return no result. Answers arrive separately, through the notification that the
 * constructor subscribes to, and are sorted by response type. Successful ones have their payload
 * handed to `LumiqHubController`, which does the crediting and opens the page; no state is kept
 * here between a request and its answer.
 */
#include "store/hub/QRSLumiqHub.h"

#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSResponse.h"
#include "Base/values/ValueAccessors.h"
#include "store/hub/LumiqHubController.h"

using namespace engine;

QRSLumiqHub::QRSLumiqHub() {
    addObserver(kNotificationQRSResponseReceived, &QRSLumiqHub::responseReceived);
}

// The request names no purchase ids, so it cannot tell the server that only some of the purchases
// were credited.
void QRSLumiqHub::consumePendingPurchases() {
    QRSManager::get().sendRequest(RequestType::LumiqHubConsumePendingPurchases);
}

// Only tells the server; the time in the saved game is set by the method of the same name in
// `LumiqHubState`.
void QRSLumiqHub::lumiqHubPopupShown(double timestamp) {
    QRSManager::get().sendRequest(RequestType::LumiqHubPopupShown, {{"timestamp", timestamp}});
}

void QRSLumiqHub::lumiqHubRequestBasket(const Basket& basket) {
    QRSManager::get().sendRequestWithoutDelay(RequestType::LumiqHubRequestBasket,
                                              {{"product_id", basket.productId},
                                               {"product_description", basket.productDescription},
                                               {"amount", basket.amount},
                                               {"offerProfileId", basket.offerProfileId},
                                               {"inAppProductProfileId", basket.inAppProductProfileId},
                                               {"segmentationProfileId", basket.segmentationProfileId}});
}

void QRSLumiqHub::responseReceived(const QRSResponse& response) {
    switch (response.getResponseType()) {
        case ResponseType::LumiqHubPurchases: responseGetLumiqHubPurchases(response); break;
        case ResponseType::LumiqHubBasketUrl: responseGetLumiqHubBasketUrl(response); break;
        default: break;
    }
}

void QRSLumiqHub::responseGetLumiqHubPurchases(const QRSResponse& response) {
    // The purchases come as a reply to a request that the server made up, never as a push, which the client keeps for
    // the session itself.
    if (!response.succeeded() || response.getMessageType() != MessageType::Reply) return;
    LumiqHubController::get().processPurchases(valueVectorForKey(response.data, "lumiqHubPurchases"));
}

void QRSLumiqHub::responseGetLumiqHubBasketUrl(const QRSResponse& response) {
    // A failed answer ends here, without a call to the controller.
    if (!response.succeeded()) return;
    LumiqHubController::get().lumiqHubBasketUrlReceived(stringForKey(response.data, "basket"));
}
