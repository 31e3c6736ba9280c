#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class BaseOfferProfile;

/// How much a player has spent: nothing, under 10 dollars, under 30, under 50, or more.
enum class UserCategory { None = 0, Mingler = 1, Spender = 2, Dolphin = 3, Whale = 4 };

/// The saved record of the player's spending. Money is in US dollars and times are server seconds.
class UserPurchaseState : public Saved<engine::Ref> {
public:
    static UserPurchaseState& get();

    /// For "gems" it counts only what was spent on gems. Without a game state the category is none.
    static UserCategory getUserCategoryForResource(std::string_view resource);
    static UserCategory getUserCategoryForAmount(float dollars);
    /// An unknown name means none.
    static UserCategory getUserCategoryFromString(std::string_view name);
    static bool isUserCategoryInCategories(const engine::ValueVector& names);

    void onPurchaseCompleted(const BaseOfferProfile& offer, double timestamp);
    void addNewTransactionId(const std::string& id) { lastTransactionIds.insert(id); }
    bool wasTransactionIdUsed(const std::string& id) const { return lastTransactionIds.contains(id); }
    /// Whole days since the last purchase. Check that there was one.
    int getDaysAfterPurchase() const;

    void listFields(FieldList& field) override;

    /// Zero while the player has bought nothing.
    double firstPurchaseTime = 0;
    double lastPurchaseTime = 0;
    float totalMoneySpent = 0;
    float totalMoneySpentGems = 0;
    int totalGemsSpent = 0;
    int numberOfPurchases = 0;
    /// The server's count, which the game only carries.
    int activeDaysSincePurchase = 0;
    std::set<std::string> lastTransactionIds;
    double frenzyOfferActivationTimestamp = 0;
    std::string largestBoughtProductId;
};
