/*
 * Writes variants as compact JSON text and reads them back with a recursive parser that looks one
 * character ahead in the stream. Reading starts in `deserialize` and goes to `parse_value`, which
 * picks the reader from the next character; arrays and objects share `parse_list` and return to
 * `parse_value` one level deeper. Values are built in place in the target, and a failure travels
 * up as false, leaving what was built. Writing mirrors this, with `serialize` and the two
 * stringify functions calling each other down the tree.
 */
#include "Base/values/VariantJson.h"

#include <cctype>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include <utf8cpp/utf8.h>

namespace datum::json {
namespace {

// The characters that are written as a backslash and a letter, and those letters.
constexpr std::string_view kEscaped = "\b\t\n\f\r\"/\\";
// Matched to kEscaped by position, in both directions, so the two must keep the same length and
// order: a newline is at index 2 there, and index 2 here is 'n'.
constexpr std::string_view kEscapeLetters = "btnfr\"/\\";
constexpr char32_t kReplacementCharacter = 0xFFFD;

void write_string(std::string_view text, std::ostream& out) {
    out << '"';
    for (char character : text) {
        if (const std::size_t index = kEscaped.find(character); index != kEscaped.npos) {
            out << '\\' << kEscapeLetters[index];
        } else {
            out << character;
        }
    }
    out << '"';
}

void stringify_array(const variant::array& elements, std::ostream& out) {
    const char* separator = "";
    out << '[';
    // The separator is empty for the first element and a comma from then on; as part of the
    // argument it is written before the element itself.
    for (const variant& element : elements) serialize(element, out << std::exchange(separator, ","));
    out << ']';
}

void stringify_object(const variant::object& entries, std::ostream& out) {
    const char* separator = "";
    out << '{';
    for (const auto& [key, value] : entries) {
        write_string(key, out << std::exchange(separator, ","));
        serialize(value, out << ':');
    }
    out << '}';
}

bool nextIsOneOf(std::istream& in, std::string_view characters) {
    const int next = in.peek();
    return next != EOF && characters.find(static_cast<char>(next)) != characters.npos;
}

bool accept(std::istream& in, char expected) {
    return in.peek() == expected && in.get(expected);
}

void strip_white_space(std::istream& in) {
    while (true) {
        while (nextIsOneOf(in, " \t\n\r")) in.get();
        if (!accept(in, '/')) return;
        if (!accept(in, '/')) return void(in.unget());
        while (in.peek() != EOF && in.peek() != '\n') in.get();
    }
}

bool acceptToken(std::istream& in, char token) {
    strip_white_space(in);
    return accept(in, token);
}

char parse_escaped_char(char letter) {
    const std::size_t index = kEscapeLetters.find(letter);
    return index == kEscapeLetters.npos ? letter : kEscaped[index];
}

int convert_hex_to_dec(int digit) {
    // The end of input fails this test too, so a cut-off escape is reported like a bad digit.
    if (!std::isxdigit(digit)) return -1;
    return std::isdigit(digit) ? digit - '0' : std::tolower(digit) - 'a' + 10;
}

/// The four hexadecimal digits of a u escape, or nothing when they are not.
std::optional<char32_t> readCodeUnit(std::istream& in) {
    char32_t unit = 0;
    for (int place = 0; place < 4; ++place) {
        const int digit = convert_hex_to_dec(in.get());
        if (digit < 0) return std::nullopt;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// A surrogate pair, escaped as two units, is one character; half of one is a replacement character.
class Utf16Escapes {
public:
    explicit Utf16Escapes(std::string& text) : text_(text) {}

    void add(char32_t unit) {
        if (highHalf_ && isLowSurrogate(unit)) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            append(0x10000 + ((highHalf_ - 0xD800) << 10) + (unit - 0xDC00));
            highHalf_ = 0;
            return;
        }
        // A high half still waiting has missed its partner, so its replacement goes in ahead of
        // this unit.
        end();
        if (isHighSurrogate(unit)) {
            highHalf_ = unit;
        } else {
            append(isLowSurrogate(unit) ? kReplacementCharacter : unit);
        }
    }

    /// Whatever follows that is not an escaped unit.
    void end() {
        if (std::exchange(highHalf_, 0)) append(kReplacementCharacter);
    }

private:
    void append(char32_t character) { utf8::unchecked::append(character, std::back_inserter(text_)); }

    std::string& text_;
    // 0 while no half is waiting, which no high surrogate can be.
    char32_t highHalf_ = 0;
};

bool read_string(std::istream& in, std::string& text) {
    if (!accept(in, '"')) return false;
    Utf16Escapes escapes(text);
    for (char character = 0; in.get(character);) {
        if (character == '\\' && accept(in, 'u')) {
            const std::optional<char32_t> unit = readCodeUnit(in);
            if (!unit) return false;
            escapes.add(*unit);
            continue;
        }
        // Comes before the closing quote is tested, so that a half left at the very end of the
        // string is still written.
        escapes.end();
        if (character == '"') return true;
        if (character != '\\') {
            text += character;
        } else if (in.get(character)) {
            text += parse_escaped_char(character);
        }
    }
    return false;
}

template <class Number>
Number extract(const std::string& text) {
    // Text that does not parse gives 0, and an integer out of range gives the nearest limit of its
    // type.
    Number number = 0;
    std::istringstream(text) >> number;
    return number;
}

// The kind follows from the spelling: 1e3 is a double, -5 signed, 5 unsigned. A signed 5 that was
// written out therefore comes back unsigned.
variant readNumber(std::istream& in) {
    std::string text;
    while (nextIsOneOf(in, "0123456789+-.eE")) text += static_cast<char>(in.get());
    if (text.find_first_of(".eE") != text.npos) return extract<double>(text);
    if (text.starts_with('-')) return extract<std::int64_t>(text);
    return extract<std::uint64_t>(text);
}

bool parse_value(std::istream& in, variant& target, int depth);

/// Reads what is between two brackets, calling `readItem` for each element or member.
bool parse_list(std::istream& in, char open, char close, auto readItem) {
    if (!accept(in, open)) return false;
    do {
        // Testing for the bracket ahead of each item covers both the empty list and a trailing
        // comma, as in [1,].
        if (acceptToken(in, close)) return true;
        if (!readItem()) return false;
    } while (acceptToken(in, ','));
    return accept(in, close);
}

bool parse_array(std::istream& in, variant& target, int depth) {
    target = kind_array;
    // The element is added as null and then filled in place, so [1,x] fails with [1,null] in the
    // target.
    return parse_list(in, '[', ']', [&] { return parse_value(in, target[target.size()], depth + 1); });
}

bool parse_object(std::istream& in, variant& target, int depth) {
    target = kind_object;
    return parse_list(in, '{', '}', [&] {
        std::string key;
        // A repeated key goes back to null first, and its last value wins.
        return read_string(in, key) && acceptToken(in, ':') && parse_value(in, target[key] = nullptr, depth + 1);
    });
}

bool parse_value(std::istream& in, variant& target, int depth) {
    // The outermost value is at depth 0, so one at 128 is still read and one at 129 is refused.
    if (depth > kMaxDepth) return false;
    strip_white_space(in);

    const auto keyword = [&](std::string_view word, variant value) {
        // Only the first letter has been looked at; the rest is skipped by length, so True and
        // NULL pass as well.
        in.ignore(std::ssize(word));
        target = std::move(value);
        return true;
    };
    switch (std::tolower(in.peek())) {
        case '[': return parse_array(in, target, depth);
        case '{': return parse_object(in, target, depth);
        case 'f': return keyword("false", false);
        case 't': return keyword("true", true);
        case 'n': return keyword("null", nullptr);
        case '"': {
            std::string text;
            const bool complete = read_string(in, text);
            target = std::move(text);
            return complete;
        }
        default:
            if (!nextIsOneOf(in, "-0123456789")) return false;
            target = readNumber(in);
            return true;
    }
}

}  // namespace

void serialize(const variant& value, std::ostream& out) {
    switch (value.type()) {
        case kind_null:
        case kind_binary: out << "null"; break;
        case kind_boolean: out << (value.get<bool>() ? "true" : "false"); break;
        case kind_signed: out << value.get<std::int64_t>(); break;
        case kind_unsigned: out << value.get<std::uint64_t>(); break;
        // Takes the stream's own number format; by default 2.0 is written as 2 and reads back as
        // unsigned.
        case kind_double: out << value.get<double>(); break;
        case kind_string: write_string(value.get<std::string>(), out); break;
        case kind_array: stringify_array(value.get<variant::array>(), out); break;
        case kind_object: stringify_object(value.get<variant::object>(), out); break;
    }
}

bool deserialize(std::istream& in, variant& target) {
    return parse_value(in, target, 0);
}

}  // namespace datum::json
