#pragma once

#include "store/purchase/InAppMenuHandler.h"

/// Posted while a purchase from the packages is pending, and when it ends, so that the chat dims itself whole.
inline constexpr std::string_view kNotificationAITextingOfferPopupStoreAppear = "aiTextingOfferPopupStoreAppear";
inline constexpr std::string_view kNotificationAITextingOfferPopupStoreRemove = "aiTextingOfferPopupStoreRemove";

/// The packages of more interactions with their prices, as a panel inside the chat's offer bubble. A tap buys one
/// through the store; AICharactersOfferController grants what it brings. The prices are those known when it is built.
class AIInteractionsOfferPopup : public InAppMenuHandler {
public:
    /// `onPurchased` runs after a package was bought.
    static AIInteractionsOfferPopup* create(Callback onPurchased);
    bool init(Callback onPurchased);

    void onEnter() override;
    void onExit() override;

protected:
    void blockTouchHandling() override;
    void unblockTouchHandling() override;
};
