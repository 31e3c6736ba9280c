#pragma once

#include <string>
#include <string_view>
#include <utility>

/// A value from the content together with the way in which the player's own is to be compared with it. A comparison
/// that is not listed here matches nothing.
struct ComparableValue {
    ComparableValue(std::string reference, std::string operation)
        : value(std::move(reference)), comparison(std::move(operation)) {}

    /// "==", "!=", "startsWith" or "endsWith"
    static bool matches(std::string_view actual, std::string_view reference, std::string_view comparison);
    /// "==", "!=", "<", "<=", ">" or ">="
    static bool matches(double actual, double reference, std::string_view comparison);

    std::string value;
    std::string comparison;
};
