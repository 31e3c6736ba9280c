/*
 * Reads one variant of the offer from its record and turns its gem offer ids into offers when
 * asked. Only the ids are kept, so each call looks the offer up again, and callers must be ready
 * for null.
 */
#include "store/first_purchase/FirstPurchaseOfferProfile.h"

#include "Base/values/ValueAccessors.h"
#include "store/products/BasicGemsOfferProfile.h"

// Only the exact text "oneTime" selects the one-time presentation; any other text gives the
// starter pack.
FirstPurchaseOfferProfile::FirstPurchaseOfferProfile(const engine::ValueMap& record)
    : Profile(record),
      enabled(boolForKey(record, "enabled")),
      gemsOfferId(intForKey(record, "gemsOfferId")),
      originalPriceGemsOfferId(intForKey(record, "originalPriceGemsOfferId")),
      durationSeconds(intForKey(record, "durationSeconds")),
      maxPopupsPerOccurrence(intForKey(record, "maxPopupsPerOccurrence")),
      popupCooldownSeconds(intForKey(record, "popupCooldownSeconds")),
      presentation(stringForKey(record, "presentation") == "oneTime" ? Presentation::OneTime
                                                                     : Presentation::StarterPack),
      offerButtonText(stringForKey(record, "offerButtonText")),
      oneTimeTitleText(stringForKey(record, "oneTimeTitleText")),
      oneTimeSubtitleText(stringForKey(record, "oneTimeSubtitleText")),
      oneTimeConfirmationHeaderText(stringForKey(record, "oneTimeConfirmationHeaderText")),
      oneTimeConfirmationTitleText(stringForKey(record, "oneTimeConfirmationTitleText")),
      oneTimeConfirmationSubtitleText(stringForKey(record, "oneTimeConfirmationSubtitleText")),
      oneTimeConfirmationButtonText(stringForKey(record, "oneTimeConfirmationButtonText")) {}

const BasicGemsOfferProfile* FirstPurchaseOfferProfile::getBasicGemsOfferProfile() const {
    return BasicGemsOfferProfile::find(gemsOfferId);
}

// An id of zero or below means that no original price is configured, and the lookup is skipped.
const BasicGemsOfferProfile* FirstPurchaseOfferProfile::getOriginalPriceGemsOfferProfile() const {
    return originalPriceGemsOfferId > 0 ? BasicGemsOfferProfile::find(originalPriceGemsOfferId) : nullptr;
}

// Accepts null so that callers can pass on the result of the lookup untested. They take the empty
// text as the sign to hide the price label.
std::string FirstPurchaseOfferProfile::getOriginalPrice(const BasicGemsOfferProfile* originalPriceOffer) {
    return originalPriceOffer ? originalPriceOffer->getDisplayPrice() : "";
}
