// Apart from the other string helpers because <regex> is slow to compile, and must see this limit first. Its matcher
// recurses through the states of a pattern, so their number is what bounds the stack.
#define _GLIBCXX_REGEX_STATE_LIMIT 4000

#include <regex>

#include "Base/util/StringHelpers.h"

namespace {

constexpr std::size_t kLongestPattern = 2000;

/// The default matcher backtracks, recursing for every character of the text. This one advances all possible matches
/// in step instead, but knows no back-references: patterns with those are tried on short texts only.
#ifdef __GLIBCXX__
constexpr auto kWithoutBacktracking = std::regex::ECMAScript | std::regex_constants::__polynomial;
#else
constexpr auto kWithoutBacktracking = std::regex::ECMAScript;
#endif
constexpr std::size_t kLongestTextToBacktrack = 500;

bool matches(std::string_view text, std::string_view pattern, std::regex::flag_type flags) {
    return std::regex_match(text.begin(), text.end(), std::regex(pattern.begin(), pattern.end(), flags));
}

bool hasBackReference(std::string_view pattern) {
    for (std::size_t at = 0; at + 1 < pattern.size(); ++at) {
        if (pattern[at] == '\\' && pattern[++at] >= '1' && pattern[at] <= '9') return true;
    }
    return false;
}

}  // namespace

bool validateRegex(std::string_view text, std::string_view pattern) {
    if (pattern.size() > kLongestPattern) return false;
    try {
        if (!hasBackReference(pattern)) return matches(text, pattern, kWithoutBacktracking);
        return text.size() <= kLongestTextToBacktrack && matches(text, pattern, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        return false;
    }
}
