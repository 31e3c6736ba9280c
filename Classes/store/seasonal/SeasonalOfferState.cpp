/*
 * Registers the seasonal sale's saved state by type name and pairs each saved field with its key.
 */
#include "store/seasonal/SeasonalOfferState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<SeasonalOfferState> registration("SeasonalOfferState");

}  // namespace

void SeasonalOfferState::listFields(FieldList& field) {
    field("activationTimestamp", activationTimestamp);
    // The key differs from the member's name, so renaming the member must leave this string alone.
    field("segmentSpecificOfferedProfileIds", offeredProfileIds);
    field("purchasedTimestamp", purchasedTimestamp);
}
