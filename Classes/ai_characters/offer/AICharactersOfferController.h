#pragma once

#include "Base/util/InsertionOrderAssociativeContainer.h"
#include "store/offers/BaseOfferController.h"

class BasicGemsOfferProfile;

/// Sells more interactions with the AI characters. Each package is a gem-store product named in the "aiCharacters"
/// parameters' "interactionsOffers", which says how many interactions it brings; this offer knows which products they
/// are, and grants the interactions when one is bought, whichever screen sold it. It runs while the feature does, and
/// has no popup, banner or timer of its own: the chat shows its packages (AIInteractionsOfferPopup).
class AICharactersOfferController : public BaseOfferController {
public:
    /// Profile ids of "basicGemsOffers" to the interactions that each brings, in the order of the parameters.
    using Packages = InsertionOrderAssociativeContainer<int, int>;

    static BaseOfferController* create();
    /// Null when the store's offers have not made one.
    static AICharactersOfferController* get();

    const Packages& getInteractionPackages() const { return interactionPackages; }

    OfferType getOfferType() const override { return OfferType::AICharacters; }
    std::string getOfferName() const override { return "AICharacters"; }
    const BaseOfferProfile* getOfferProfile() const override { return nullptr; }

    void importParameters() override;
    void onGameStarted() override {}
    void checkOffer() override {}
    void startOffer() override {}
    void endOffer(double) override {}
    bool isActive() const override;
    double getStartTimestamp() const override { return 0; }

    QELLayer* showPopup(std::string_view) override { return nullptr; }
    bool shouldShowOfferPopupOnActivation() const override { return false; }
    QELLayer* createFeaturedPackageBannerCell() override { return nullptr; }
    bool isFeaturedPackage() const override { return false; }

    bool onOfferBought(std::string_view productId, double time) override;
    std::optional<PurchaseFailedAnalyticsData> getPurchaseFailedAnalyticsData(std::string_view productId,
                                                                              double time) const override;

private:
    /// The package that sells the product, as (its profile, the interactions it brings).
    std::optional<std::pair<const BasicGemsOfferProfile*, int>> findPackage(std::string_view productId) const;

    Packages interactionPackages;
};
