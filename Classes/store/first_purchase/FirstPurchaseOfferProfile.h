#pragma once

#include <string>

#include "Base/content/Profile.h"

class BasicGemsOfferProfile;

/// One variant of the first-purchase offer. Its texts are in English.
class FirstPurchaseOfferProfile : public Profile {
public:
    enum class Presentation {
        StarterPack,  ///< A popup, a button in the header and a banner in the shop.
        OneTime,      ///< A popup that the player takes, or declines for good.
    };

    explicit FirstPurchaseOfferProfile(const engine::ValueMap& record);

    bool isOneTime() const { return presentation == Presentation::OneTime; }
    const BasicGemsOfferProfile* getBasicGemsOfferProfile() const;
    /// Whose price is shown struck out; null for none.
    const BasicGemsOfferProfile* getOriginalPriceGemsOfferProfile() const;
    /// Empty when there is no such offer.
    static std::string getOriginalPrice(const BasicGemsOfferProfile* originalPriceOffer);

    bool enabled;
    int gemsOfferId;
    int originalPriceGemsOfferId;
    int durationSeconds;
    int maxPopupsPerOccurrence;
    int popupCooldownSeconds;
    Presentation presentation;
    std::string offerButtonText;
    std::string oneTimeTitleText;
    std::string oneTimeSubtitleText;
    std::string oneTimeConfirmationHeaderText;
    std::string oneTimeConfirmationTitleText;
    std::string oneTimeConfirmationSubtitleText;
    std::string oneTimeConfirmationButtonText;
};
