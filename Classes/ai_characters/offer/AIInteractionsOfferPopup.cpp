/*
 * Fills the numbered slots of a layout with the packages of AICharactersOfferController and puts
 * each on sale through the inherited store handling. The popup marks itself as shown in
 * InAppPurchaseManager between onEnter and onExit. While touches are blocked, a pair of
 * notifications brackets the wait for the chat around it.
 */
#include "ai_characters/offer/AIInteractionsOfferPopup.h"

#include "Base/layout/QELWidget.h"
#include "Base/localization/LocalizedText.h"
#include "ai_characters/offer/AICharactersOfferController.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

AIInteractionsOfferPopup* AIInteractionsOfferPopup::create(Callback onPurchased) {
    return createObjectFunction<AIInteractionsOfferPopup>(std::move(onPurchased));
}

// Fails when the layout did not load, before any node is looked up. Without an offer controller it
// still succeeds, with no package put on sale.
bool AIInteractionsOfferPopup::init(Callback onPurchased) {
    if (!QELLayer::init("AIInteractionsOfferPopup.plist") || !getQelManager()->isLoaded()) return false;
    successCallback = std::move(onPurchased);

    if (const AICharactersOfferController* offer = AICharactersOfferController::get()) {
        int index = 0;
        // Slot numbers follow the order of the list, and a package without a profile still uses up
        // its number: if the second of three is missing, the third is still sold by buyButton_2.
        for (const auto& [profileId, gain] : offer->getInteractionPackages()) {
            auto* button = findNode("buyButton_%d", index);
            auto* price = findNode<Label>("priceLabel_%d", index);
            const BasicGemsOfferProfile* package = BasicGemsOfferProfile::find(profileId);
            // The layout has room for so many packages; a package that the content lacks shows nothing.
            if (!button || !price) break;
            if (package) sell(*package, *button, *price);
            if (auto* amount = findNode<Label>("interactionsAmountLabel_%d", index)) {
                amount->setString(LocalizedText::createFromInteger(gain));
            }
            ++index;
        }
    }
    // The panel is as large as its layout, which is placed in it only then.
    setContentSize(rootNode().getBoundingBox().size);
    attachLayout();
    acceptTouches = false;
    return true;
}

// The flag must be lowered again in onExit, or the manager would go on taking the popup for
// visible.
void AIInteractionsOfferPopup::onEnter() {
    InAppMenuHandler::onEnter();
    InAppPurchaseManager::get().aiInteractionsOfferPopupShown = true;
    AnalyticsController::popupShown("AIQuickPurchase");
}

void AIInteractionsOfferPopup::onExit() {
    InAppPurchaseManager::get().aiInteractionsOfferPopupShown = false;
    InAppMenuHandler::onExit();
}

// The base class runs first, so that the overlay it puts up is there to be removed.
void AIInteractionsOfferPopup::blockTouchHandling() {
    InAppMenuHandler::blockTouchHandling();
    // The panel is small: the chat dims itself instead.
    removeBlackOverlay(getOverlay());
    postNotification(kNotificationAITextingOfferPopupStoreAppear);
}

// Every appear notification needs this counterpart, since the chat relies on the pair to know when
// the wait is over.
void AIInteractionsOfferPopup::unblockTouchHandling() {
    InAppMenuHandler::unblockTouchHandling();
    postNotification(kNotificationAITextingOfferPopupStoreRemove);
}
