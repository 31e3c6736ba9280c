#pragma once

#include <string>
#include <string_view>

namespace corvane::support {

/// The contact address without the white space that typing or pasting leaves at either end. Case and inner spaces
/// stay as they are.
std::string normalizeEmail(std::string_view text);

/// A loose check of the address's shape: 1 to 254 printable bytes (UTF-8 allowed), one "@", a local part of 1 to 64
/// bytes and a dotted domain. Callers normalise first.
bool isValidEmail(std::string_view text);

/// The address as a log line may show it: "***" and, when there is an "@", the domain from it on.
std::string maskEmail(std::string_view text);

}  // namespace corvane::support
