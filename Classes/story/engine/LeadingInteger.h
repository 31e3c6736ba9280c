#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// How stories read numbers: the decimal integer that a text begins with, whatever follows it.
inline std::optional<int> leadingInteger(std::string_view text) {
    int value = 0;
    const bool parsed = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    return parsed ? std::optional(value) : std::nullopt;
}
