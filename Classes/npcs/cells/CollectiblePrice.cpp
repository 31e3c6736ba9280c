/*
 * Works out how a collectible is paid for and shows the matching parts of a layout. The choice is
 * made once, in the constructor, so an object kept across a change in gifts or frenzy goes stale
 * and a new one is needed.
 */
#include "npcs/cells/CollectiblePrice.h"

#include <string>

#include "Base/layout/QELWidget.h"
#include "engine/text/Label.h"
#include "npcs/records/CollectibleProfile.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

CollectiblePrice::Payment choosePayment(int price, RewardType ticket) {
    using enum CollectiblePrice::Payment;
    // The regular price decides, so a discount down to zero doesn't make an item free. Above that,
    // an available ticket goes before gems.
    if (price < 1) return Free;
    return PlayerState::get().isGiftByTypeAvailable(ticket) ? Ticket : Gems;
}

}  // namespace

// showsDiscount reads payment, so payment must be declared before it in the class.
CollectiblePrice::CollectiblePrice(const CollectibleProfile& collectible, RewardType ticket, int npcId)
    : payment(choosePayment(collectible.getPriceGems(), ticket)),
      regular(collectible.getPriceGems()),
      discounted(collectible.getDiscountedPriceGems(npcId)),
      showsDiscount(payment == Payment::Gems && FrenzyOfferController::shouldShowDiscountedUI(npcId)) {}

void CollectiblePrice::show(QELWidget& layout, const NodeNames& names) const {
    const auto find = [&](std::string_view name) { return layout.getNode(std::string(name).append(names.suffix)); };
    const auto showIf = [&](std::string_view name, bool shown) {
        if (Node* node = find(name)) node->setVisible(shown);
    };
    showIf("freeLabel", payment == Payment::Free);
    showIf(names.ticketLabel, payment == Payment::Ticket);
    showIf(names.ticketBackground, payment == Payment::Ticket);
    showIf("payNode", payment == Payment::Gems);
    showIf("frenzyDiscountTag", showsDiscount);

    // The cast gives null for a missing node as well as for one of another type, so a layout may
    // lack either label.
    auto* priceLabel = dynamic_cast<Label*>(find("priceLabel"));
    auto* regularLabel = dynamic_cast<Label*>(find("frenzyDiscountTagPrice"));
    if (payment == Payment::Gems && priceLabel && regularLabel) {
        FrenzyOfferController::setPriceLabel(*priceLabel, *regularLabel, regular, discounted, showsDiscount);
    }
}
