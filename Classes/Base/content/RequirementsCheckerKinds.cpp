/*
 * Supplies the built-in kinds of requirement. Each predicate takes one fact about the player from
 * a state singleton at the moment of the check, and hands it with the content's terms to a shared
 * helper for numbers, text or lists. Nothing is cached, so the same requirements can give another
 * answer later in the session.
 */
#include "Base/content/RequirementsChecker.h"
#include "Base/localization/LocalizationController.h"
#include "Base/util/ComparableValue.h"
#include "Base/values/ValueAccessors.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/marketing/MarketingState.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/SessionState.h"
#include "store/purchase/InAppPurchaseManager.h"

using engine::ValueMap;

namespace {

/// What is left of a payment once the store has taken its share.
constexpr double kNetRevenueShare = 0.7;

// With the default comparison, 5 chapters read meet a "value" of 3, since 5 >= 3. Without a
// "value" the bound is -1, which a count of 0 also meets.
bool numberMeets(const ValueMap& terms, double fact, const char* defaultComparison = ">=") {
    return ComparableValue::matches(fact, intForKey(terms, "value", -1),
                                    stringForKey(terms, "comparison", defaultComparison));
}

bool textMeets(const ValueMap& terms, std::string_view fact) {
    return ComparableValue::matches(fact, stringForKey(terms, "value"), stringForKey(terms, "comparison", "=="));
}

// With an empty list "any" fails, while "all" and "none" pass.
bool isListed(const ValueMap& terms, std::string_view fact) {
    return RequirementsChecker::checkIfMatchesValues(valueVectorForKey(terms, "values"), fact,
                                                     stringForKey(terms, "comparison", "=="),
                                                     stringForKey(terms, "quantifier", "any"));
}

// Looks at no fact about the player: a "value" of false switches off the whole set of
// requirements.
bool enabled(const ValueMap& terms) {
    return boolForKey(terms, "value", true);
}

bool chaptersRead(const ValueMap& terms) {
    return numberMeets(terms, ActiveConversationsState::get().chaptersRead);
}

bool daysPlayed(const ValueMap& terms) {
    return numberMeets(terms, SessionState::get().getDaysPlayed());
}

// A player with no purchase fails whatever the comparison, so even "<" cannot select those who
// never bought.
bool daysAfterPurchase(const ValueMap& terms) {
    const UserPurchaseState& purchases = UserPurchaseState::get();
    return purchases.lastPurchaseTime > 0 && numberMeets(terms, purchases.getDaysAfterPurchase());
}

bool sessions(const ValueMap& terms) {
    return numberMeets(terms, SessionState::get().sessionNumAll);
}

bool userCategories(const ValueMap& terms) {
    return UserPurchaseState::isUserCategoryInCategories(valueVectorForKey(terms, "values"));
}

// The net amount is cut to a whole number before the comparison: 9.99 spent leaves 6.993, hence 6,
// which is above a "value" of 5 but not above 6.
bool lifetimeValue(const ValueMap& terms) {
    return numberMeets(terms, static_cast<int>(UserPurchaseState::get().totalMoneySpent * kNetRevenueShare), ">");
}

bool campaignType(const ValueMap& terms) {
    return textMeets(terms, MarketingState::get().campaignType);
}

bool network(const ValueMap& terms) {
    return textMeets(terms, MarketingState::get().networkName);
}

bool language(const ValueMap& terms) {
    return textMeets(terms, LocalizationController::get().getAppliedLanguageCode());
}

bool countryCode(const ValueMap& terms) {
    return isListed(terms, InAppPurchaseManager::get().getCountryCode());
}

// Until a code is known this fails, even with the quantifier "none".
bool geoLocation(const ValueMap& terms) {
    const std::optional<std::string>& code = InAppPurchaseManager::get().geoLocationCode;
    return code && isListed(terms, *code);
}

}  // namespace

// The keys are the spellings that content must use. Renaming one here makes the old spelling
// unknown, and an unknown kind passes for everyone.
RequirementsChecker::RequirementsChecker()
    : kinds_{
          {"enabled", enabled},         {"chaptersRead", chaptersRead},
          {"daysPlayed", daysPlayed},   {"daysAfterPurchase", daysAfterPurchase},
          {"sessions", sessions},       {"userCategories", userCategories},
          {"ltv", lifetimeValue},       {"campaignType", campaignType},
          {"network", network},         {"language", language},
          {"countryCode", countryCode}, {"geoLocation", geoLocation},
      } {}
