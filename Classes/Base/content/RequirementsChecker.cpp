/*
 * Evaluates a map of requirements as one conjunction: each kind is looked up among the registered
 * predicates and given its own terms. An empty map passes, and the first kind to fail ends the
 * check. The shared checker is const, so a feature that adds kinds has to construct its own.
 */
#include "Base/content/RequirementsChecker.h"

#include <algorithm>

#include "Base/util/ComparableValue.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;

const RequirementsChecker& RequirementsChecker::get() {
    static const RequirementsChecker builtIn;
    return builtIn;
}

bool RequirementsChecker::checkIfSatisfied(const ValueMap& requirements) const {
    return std::ranges::all_of(requirements, [&](const auto& requirement) {
        return checkIfSpecificRequirementSatisfied(requirements, requirement.first);
    });
}

bool RequirementsChecker::checkIfSpecificRequirementSatisfied(const ValueMap& requirements,
                                                              std::string_view kind) const {
    // Passes too when the requirements do not mention the kind, so a caller can ask about one kind
    // without testing for it first.
    const auto known = kinds_.find(kind);
    return known == kinds_.end() || !requirements.contains(kind) || known->second(valueMapForKey(requirements, kind));
}

void RequirementsChecker::addNewRequirement(std::string_view kind, Predicate predicate) {
    kinds_[std::string(kind)] = std::move(predicate);
}

bool RequirementsChecker::checkIfMatchesValues(const ValueVector& values, std::string_view fact,
                                               std::string_view comparison, std::string_view quantifier) {
    // Values are compared as text. With "==" and the fact "US", the list US, CA passes "any" but
    // fails "all" and "none".
    const auto matches = [&](const Value& value) {
        return ComparableValue::matches(fact, value.asString(), comparison);
    };
    if (quantifier == "any") return std::ranges::any_of(values, matches);
    if (quantifier == "all") return std::ranges::all_of(values, matches);
    if (quantifier == "none") return std::ranges::none_of(values, matches);
    return true;
}
