/*
 * Formats, searches, edits, splits and compares strings, mostly byte by byte. UTF-8 is decoded
 * only where whole characters matter, in shortening and in filtering typed text. Version
 * comparison splits at the dots and compares the parts as numbers, with the reading of a part
 * passed in as a function. Functions that take a string by reference edit it in place.
 */
#include "Base/util/StringHelpers.h"

#include <algorithm>
#include <charconv>
#include <compare>
#include <cstdlib>
#include <iterator>
#include <optional>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::size_t npos = std::string_view::npos;

// Where char is signed, a byte of a multi-byte character converts to a huge value, 0xC3 to
// 0xFFFFFFC3, and so falls into none of the ASCII ranges tested below.
constexpr bool isWithin(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

char lower(char letter) {
    return isWithin(letter, 'A', 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char upper(char letter) {
    return isWithin(letter, 'a', 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool isEqual(std::string_view a, std::string_view b, bool caseSensitive) {
    return caseSensitive ? a == b : stringCaseInsensitiveIsEqual(a, b);
}

// Skips leading white space and stops at the first character that is no digit: "12b" gives 12 and
// "beta" gives 0.
int leadingNumber(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Takes no leading white space or plus sign, and gives nothing for a number too large for an int.
// An empty optional orders below every number, which the comparison relies on.
std::optional<int> leadingNumberIfAny(const std::string& text) {
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

// Compares in both directions, and parts that are less in neither are equal. "1.10" beats "1.9"
// because 10 is greater than 9, and a list that is the beginning of the other is the lesser one.
int compareParts(std::string_view a, std::string_view b, auto valueOf) {
    const std::vector<std::string> left = split(a, '.'), right = split(b, '.');
    if (std::ranges::lexicographical_compare(left, right, {}, valueOf, valueOf)) return -1;
    return std::ranges::lexicographical_compare(right, left, {}, valueOf, valueOf) ? 1 : 0;
}

}  // namespace

std::string getFixedPrecisionStringFromDouble(double number, int digits) {
    // A negative precision would make the formatter throw.
    return fmt::format("{:.{}f}", number, std::max(digits, 0));
}

std::string getVariablePrecisionStringFromDouble(double number) {
    return fmt::format("{:g}", number);
}

bool stringCaseInsensitiveIsEqual(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool startsWith(std::string_view text, std::string_view prefix, bool caseSensitive) {
    // The cut is clamped to the text, so a text shorter than the prefix simply compares unequal.
    return isEqual(text.substr(0, prefix.size()), prefix, caseSensitive);
}

bool endsWith(std::string_view text, std::string_view suffix, bool caseSensitive) {
    // The sizes must be compared first, or the unsigned subtraction would wrap around.
    return text.size() >= suffix.size() && isEqual(text.substr(text.size() - suffix.size()), suffix, caseSensitive);
}

// True for an empty text as well.
bool containsOnlyWhitespaceCharacters(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == npos;
}

bool stringReplaceFirstOriginal(std::string& text, std::string_view search, std::string_view replacement) {
    // An empty search is found at 0, so the replacement is put in front of the text.
    const std::size_t found = text.find(search);
    if (found != npos) text.replace(found, search.size(), replacement);
    return found != npos;
}

bool stringReplaceAllOriginal(std::string& text, std::string_view search, std::string_view replacement) {
    // An empty search would be found again without end, so it counts as not found.
    const std::size_t first = search.empty() ? npos : text.find(search);
    // Goes on behind the inserted text, so replacing "a" by "aa" in "aba" gives "aabaa" and ends.
    for (std::size_t found = first; found != npos; found = text.find(search, found + replacement.size())) {
        text.replace(found, search.size(), replacement);
    }
    return first != npos;
}

std::string stringReplaceCopy(std::string text, std::string_view search, std::string_view replacement) {
    stringReplaceFirstOriginal(text, search, replacement);
    return text;
}

std::string stringReplaceAllCopy(std::string text, std::string_view search, std::string_view replacement) {
    stringReplaceAllOriginal(text, search, replacement);
    return text;
}

void replacePlaceholders(std::string& text, const std::function<std::string(const std::string& name)>& valueOf) {
    for (std::size_t next = 0;;) {
        const std::size_t open = text.find('[', next);
        const std::size_t close = text.find(']', open);
        // With no opening bracket the search for the closing one starts at npos and fails too, so
        // one test covers both.
        if (close == npos) return;

        const std::string value = valueOf(text.substr(open + 1, close - open - 1));
        if (!value.empty()) text.replace(open, close - open + 1, value);
        // A name without a value stays in the text with its brackets, and the search goes on
        // behind it.
        next = value.empty() ? close + 1 : open + value.size();
    }
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

void split(std::string_view text, char delimiter, std::vector<std::string>& pieces) {
    // The last piece is always the one just added, so earlier contents of the list do not matter.
    // For "a,,b" the starts are 0, 2 and 3, and then 5 is past the end. A delimiter at the very
    // end leaves the start at the text's size, hence no empty last piece.
    for (std::size_t start = 0; start < text.size(); start += pieces.back().size() + 1) {
        pieces.emplace_back(text.substr(start, text.find(delimiter, start) - start));
    }
}

std::string concatenateFromVector(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

// Without a delimiter the whole text is the first piece.
int extractFrontNumber(std::string_view text, char delimiter) {
    return leadingNumber(std::string(text.substr(0, text.find(delimiter))));
}

int compareVersions(std::string_view a, std::string_view b) {
    return compareParts(a, b, leadingNumber);
}

// For "1.beta" against "1.0" this gives -1, where the function above gives 0.
int compareVersionStrings(std::string_view a, std::string_view b) {
    return compareParts(a, b, leadingNumberIfAny);
}

std::string shortenWithEllipsis(std::string_view text, std::size_t characters) {
    // Decoding throws on malformed UTF-8, so bad sequences are replaced first and count as
    // characters. A text that is short enough is returned with its original bytes.
    std::u32string all = utf8::utf8to32(utf8::replace_invalid(text));
    if (all.size() <= characters) return std::string(text);
    all.resize(characters);
    return utf8::utf32to8(all).append("\u2026");
}

std::string toUpperCase(std::string text) {
    std::ranges::transform(text, text.begin(), upper);
    return text;
}

std::string toLowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), lower);
    return text;
}

// Works on bytes, so a non-ASCII letter vanishes whole.
void toAlphaNumeric(std::string& text) {
    std::erase_if(text, [](char byte) { return !isWithin(byte, '0', '9') && !isWithin(lower(byte), 'a', 'z'); });
}

std::string& trimStart(std::string& text) {
    return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::string& trimEnd(std::string& text) {
    // If there is nothing but white space, npos + 1 wraps to 0 and the whole text is erased.
    return text.erase(text.find_last_not_of(kWhiteSpace) + 1);
}

std::string& trimWhitespaces(std::string& text) {
    return trimStart(trimEnd(text));
}

// True means refused. U+1F600 is refused without emoji and let through with them, as are the
// joiners and selectors that hold emoji sequences together.
bool checkForInvalidChar(char32_t codePoint, bool emojiAllowed) {
    if (emojiAllowed) return isWithin(codePoint, 0x1F700, 0x1F8FF);  // Alchemy, shapes and arrows.

    return isWithin(codePoint, 0x200C, 0x200D) ||    // Joiners
           codePoint == 0x20E3 ||                    // Keycap
           isWithin(codePoint, 0x2190, 0x21FF) ||    // Arrows
           isWithin(codePoint, 0x2600, 0x27BF) ||    // Symbols and dingbats
           isWithin(codePoint, 0xFE00, 0xFE0F) ||    // Variation selectors
           isWithin(codePoint, 0x1F000, 0x1FAFF) ||  // Pictographs
           isWithin(codePoint, 0xE0000, 0xE007F);    // Tags
}

std::string getStringWithLegalCharacters(std::string_view text, const std::function<bool(char32_t)>& isLegal,
                                         bool emojiAllowed) {
    std::string legal;
    for (auto next = text.begin(); next != text.end();) {
        // Everything up to the first invalid byte is known to be well-formed, which the unchecked
        // decoding requires. It moves on before the test, so a refused character is skipped by the
        // continue.
        for (const auto invalid = utf8::find_invalid(next, text.end()); next != invalid;) {
            const char32_t codePoint = utf8::unchecked::next(next);
            if (checkForInvalidChar(codePoint, emojiAllowed) || (isLegal && !isLegal(codePoint))) continue;
            utf8::unchecked::append(codePoint, std::back_inserter(legal));
        }
        // Passes over a single bad byte and tries again from the next, so the valid text behind it
        // is kept.
        if (next != text.end()) ++next;
    }
    return legal.find_first_not_of(' ') == npos ? std::string() : legal;
}
