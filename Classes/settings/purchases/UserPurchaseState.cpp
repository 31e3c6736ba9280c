/*
 * Keeps the running record of the player's purchases and sorts players into spending categories.
 * Each completed purchase updates the totals, the largest product, the count and the times
 * together. The category itself is not saved: it is worked out from the totals whenever it is
 * asked for, so a change of the thresholds applies to existing players at once.
 */
#include "settings/purchases/UserPurchaseState.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "Base/server/QRSTime.h"
#include "Base/util/NumberHelpers.h"
#include "shell/state/GameState.h"
#include "store/products/BaseOfferProfile.h"
#include "store/products/InAppProductProfile.h"

namespace {

constexpr double kDay = 86400;
constexpr float kSpenderDollars = 10;
constexpr float kDolphinDollars = 30;
constexpr float kWhaleDollars = 50;

const FactoryRegister<UserPurchaseState> registration("UserPurchaseState");

}  // namespace

UserCategory UserPurchaseState::getUserCategoryForResource(std::string_view resource) {
    if (!GameState::exists()) return UserCategory::None;
    // Any resource other than "gems", the empty one included, is judged by the whole total.
    return getUserCategoryForAmount(resource == "gems" ? get().totalMoneySpentGems : get().totalMoneySpent);
}

// Each threshold belongs to the higher category, and the tests run from the top down: 29.99 gives
// Spender, 30 gives Dolphin, 0.99 gives Mingler, and zero or less gives None.
UserCategory UserPurchaseState::getUserCategoryForAmount(float dollars) {
    if (dollars >= kWhaleDollars) return UserCategory::Whale;
    if (dollars >= kDolphinDollars) return UserCategory::Dolphin;
    if (dollars >= kSpenderDollars) return UserCategory::Spender;
    return dollars > 0 ? UserCategory::Mingler : UserCategory::None;
}

UserCategory UserPurchaseState::getUserCategoryFromString(std::string_view name) {
    if (name == "mingler") return UserCategory::Mingler;
    if (name == "spender") return UserCategory::Spender;
    if (name == "dolphin") return UserCategory::Dolphin;
    if (name == "whale") return UserCategory::Whale;
    return UserCategory::None;
}

// Goes by the whole total. An empty list matches nobody.
bool UserPurchaseState::isUserCategoryInCategories(const engine::ValueVector& names) {
    const UserCategory category = getUserCategoryForResource({});
    return std::ranges::any_of(names, [category](const engine::Value& name) {
        return getUserCategoryFromString(name.asString()) == category;
    });
}

// An offer without an in-app product adds no money and cannot become the largest, but it still
// counts as a purchase and moves the times.
void UserPurchaseState::onPurchaseCompleted(const BaseOfferProfile& offer, double timestamp) {
    if (const InAppProductProfile* product = offer.inAppProduct) {
        totalMoneySpent += static_cast<float>(product->priceInDollars);
        offer.addTotalMoneySpentForResource();

        // Only the product id is kept, so the price to beat is looked up anew each time. An id
        // that finds no product counts as 0, and an equal price keeps the earlier product.
        const InAppProductProfile* largest = GameProfile::get().getInAppProductWithProductId(largestBoughtProductId);
        if (product->priceInDollars > (largest ? largest->priceInDollars : 0)) {
            largestBoughtProductId = product->productId;
        }
    }
    ++numberOfPurchases;
    lastPurchaseTime = timestamp;
    // Set once: zero or less means that no purchase has been recorded yet.
    if (firstPurchaseTime <= 0) firstPurchaseTime = timestamp;
}

// The fraction is cut off, so 36 hours, or 1.5 days, give 1. With no purchase the time is 0 and
// the result counts the days from the start of the server's clock.
int UserPurchaseState::getDaysAfterPurchase() const {
    return truncateToInt((QRSTime::currentTimeServer() - lastPurchaseTime) / kDay);
}

// The strings are the keys of the saved record, so a key should stay the same when its member is
// renamed.
void UserPurchaseState::listFields(FieldList& field) {
    field("firstPurchaseTime", firstPurchaseTime);
    field("lastPurchaseTime", lastPurchaseTime);
    field("totalMoneySpent", totalMoneySpent);
    field("totalMoneySpentGems", totalMoneySpentGems);
    field("totalGemsSpent", totalGemsSpent);
    field("lastTransactionIds", lastTransactionIds);
    field("frenzyOfferActivationTimestamp", frenzyOfferActivationTimestamp);
    field("largestBoughtProductId", largestBoughtProductId);
    field("numberOfPurchases", numberOfPurchases);
    field("activeDaysSincePurchase", activeDaysSincePurchase);
}
