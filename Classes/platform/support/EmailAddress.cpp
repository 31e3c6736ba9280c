/*
 * Trims, checks and masks e-mail addresses. The check does not trim, so typed text should pass
 * through normalizeEmail first: a leading space alone makes it invalid.
 */
#include "platform/support/EmailAddress.h"

namespace corvane::support {
namespace {

constexpr size_t kMaxAddressLength = 254;
constexpr size_t kMaxLocalPartLength = 64;
constexpr std::string_view kWhiteSpace = "\t\n\v\f\r ";
constexpr std::string_view kMask = "***";

// Refuses the space and the control characters. Bytes from 0x80 up pass, so UTF-8 letters are
// allowed.
bool isPrintable(unsigned char byte) {
    return byte >= 0x21 && byte != 0x7F;
}

}  // namespace

std::string normalizeEmail(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Text of nothing but white space becomes empty, which isValidEmail refuses.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

bool isValidEmail(std::string_view text) {
    if (text.empty() || text.size() > kMaxAddressLength) return false;
    for (const char c : text) {
        if (!isPrintable(static_cast<unsigned char>(c))) return false;
    }
    const size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    // The index of the '@' is also the length of the part before it, which must be 1 to 64 bytes.
    if (at == 0 || at > kMaxLocalPartLength) return false;
    const std::string_view domain = text.substr(at + 1);
    return !domain.empty() && domain.front() != '.' && domain.back() != '.' &&
           domain.find('.') != std::string_view::npos && domain.find("..") == std::string_view::npos;
}

std::string maskEmail(std::string_view text) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos) return std::string(kMask);
    return std::string(kMask) + std::string(text.substr(at));
}

}  // namespace corvane::support
