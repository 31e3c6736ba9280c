/*
 * Turns purchases of certain gem-store products into AI interactions. importParameters fills
 * interactionPackages from the AI characters' parameters; a bought or failed product id is then
 * traced back through findPackage to the gain listed for it. The gain itself is applied by
 * AICharactersController, so no balance is kept here.
 */
#include "ai_characters/offer/AICharactersOfferController.h"

#include "Base/values/ValueAccessors.h"
#include "ai_characters/characters/AICharactersController.h"
#include "store/offers/OffersController.h"
#include "store/products/BasicGemsOfferProfile.h"

using namespace engine;

BaseOfferController* AICharactersOfferController::create() {
    return makeAutoreleased<AICharactersOfferController>();
}

// The cast also gives null if the offer found under this type is of another class, so callers must
// check the result.
AICharactersOfferController* AICharactersOfferController::get() {
    return dynamic_cast<AICharactersOfferController*>(OffersController::get().getOfferByType(OfferType::AICharacters));
}

void AICharactersOfferController::importParameters() {
    for (const Value& entry : valueVectorForKey(AICharactersController::get().getParameters(), "interactionsOffers")) {
        if (entry.getType() != Value::Type::Map) continue;
        const ValueMap& package = entry.asValueMap();
        // A package listed twice keeps its first gain.
        interactionPackages.try_emplace_back(intForKey(package, "profileId"), intForKey(package, "interactionsGain"));
    }
}

bool AICharactersOfferController::isActive() const {
    return AICharactersController::get().enabled;
}

// The packages are keyed by profile id but purchases arrive by store product id, so each listed
// profile is looked up and compared. A profile that is missing or has no inAppProduct is passed
// over.
std::optional<std::pair<const BasicGemsOfferProfile*, int>> AICharactersOfferController::findPackage(
    std::string_view productId) const {
    for (const auto& [profileId, gain] : interactionPackages) {
        const BasicGemsOfferProfile* package = BasicGemsOfferProfile::find(profileId);
        if (package && package->inAppProduct && package->getProductId() == productId) return {{package, gain}};
    }
    return std::nullopt;
}

// True is returned only after the interactions were granted; a product of some other offer gives
// false and changes nothing.
bool AICharactersOfferController::onOfferBought(std::string_view productId, double) {
    if (!isActive()) return false;
    const auto package = findPackage(productId);
    if (!package) return false;
    AICharactersController::get().onInteractionsOfferBought(package->second);
    return true;
}

// The amount is the number of interactions in the package, not its price.
std::optional<PurchaseFailedAnalyticsData> AICharactersOfferController::getPurchaseFailedAnalyticsData(
    std::string_view productId, double) const {
    const auto package = findPackage(productId);
    if (!package) return std::nullopt;
    return PurchaseFailedAnalyticsData{.amount = package->second, .offerName = "AIPackage"};
}
