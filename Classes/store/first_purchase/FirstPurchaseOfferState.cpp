/*
 * Keeps the offer's history between sessions by listing its fields for saving.
 */
#include "store/first_purchase/FirstPurchaseOfferState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<FirstPurchaseOfferState> registration("FirstPurchaseOfferState");

}  // namespace

// The popup times belong to one occurrence, so clearing them gives the new one its full limit and
// no cooldown.
void FirstPurchaseOfferState::appendOccurrenceActivation(double time) {
    occurrenceActivations.push_back(time);
    popupsShownInCurrentOccurrence.clear();
}

void FirstPurchaseOfferState::listFields(FieldList& field) {
    field("occurrenceActivations", occurrenceActivations);
    field("popupsShownInCurrentOccurrence", popupsShownInCurrentOccurrence);
    field("purchaseTimestamp", purchaseTimestamp);
    field("declined", declined);
}
