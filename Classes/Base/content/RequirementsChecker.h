#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// Decides whether this player is one whom an offer, a popup or an event is meant for. The content says so in a map
/// from kinds of requirement to their terms:
///
///     {"chaptersRead": {"value": 3, "comparison": ">="}, "language": {"value": "en"}}
///
/// A kind that the checker does not know passes. A feature with kinds of its own keeps a checker of its own.
class RequirementsChecker {
public:
    using Predicate = std::function<bool(const engine::ValueMap& terms)>;

    /// The checker with just the built-in kinds.
    static const RequirementsChecker& get();

    RequirementsChecker();

    bool checkIfSatisfied(const engine::ValueMap& requirements) const;
    bool checkIfSpecificRequirementSatisfied(const engine::ValueMap& requirements, std::string_view kind) const;

    /// Replaces a kind of the same name.
    void addNewRequirement(std::string_view kind, Predicate predicate);

    /// Whether the fact matches "any", "all" or "none" of the values. Any other quantifier passes.
    static bool checkIfMatchesValues(const engine::ValueVector& values, std::string_view fact,
                                     std::string_view comparison, std::string_view quantifier);

private:
    std::map<std::string, Predicate, std::less<>> kinds_;
};
