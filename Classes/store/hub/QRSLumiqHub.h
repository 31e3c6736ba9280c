#pragma once

#include <string>

#include "Base/events/ObserverEventHandler.h"

class QRSResponse;

/// The web shop's requests to the game server, and the two messages that come back: the purchases made on the web
/// shop, as a reply to no request of the client's, and the address of a basket with a single product.
class QRSLumiqHub : public ObserverEventHandler {
public:
    static QRSLumiqHub& get();

    QRSLumiqHub();

    /// Says that the waiting purchases were credited, so that the server stops sending them.
    void consumePendingPurchases();
    void lumiqHubPopupShown(double timestamp);

    struct Basket {
        std::string productId;
        std::string productDescription;
        int amount = 1;
        int offerProfileId = 0;
        int inAppProductProfileId = 0;
        int segmentationProfileId = 0;
    };
    /// Asks for the address of a basket that holds the product.
    void lumiqHubRequestBasket(const Basket& basket);

private:
    void responseReceived(const QRSResponse& response);
    void responseGetLumiqHubPurchases(const QRSResponse& response);
    void responseGetLumiqHubBasketUrl(const QRSResponse& response);
};
