/*
 * Evaluates a comparison given by its name, with one overload for texts and one for numbers. The
 * argument types decide which names are known, so "<" between texts is false, as is "startsWith"
 * between numbers.
 */
#include "Base/util/ComparableValue.h"

#include <cmath>
#include <limits>

bool ComparableValue::matches(std::string_view actual, std::string_view reference, std::string_view comparison) {
    if (comparison == "==") return actual == reference;
    if (comparison == "!=") return actual != reference;
    if (comparison == "startsWith") return actual.starts_with(reference);
    if (comparison == "endsWith") return actual.ends_with(reference);
    return false;
}

bool ComparableValue::matches(double actual, double reference, std::string_view comparison) {
    // The tolerance is absolute, about 2.2e-16. It makes 0.1 + 0.2 equal 0.3, but from 1 upwards
    // two different doubles are never equal.
    const bool equal = std::abs(actual - reference) < std::numeric_limits<double>::epsilon();
    if (comparison == "==") return equal;
    if (comparison == "!=") return !equal;
    if (comparison == "<") return actual < reference;
    if (comparison == "<=") return actual <= reference;
    if (comparison == ">") return actual > reference;
    if (comparison == ">=") return actual >= reference;
    return false;
}
