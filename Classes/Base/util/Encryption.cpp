/*
 * Turns bytes into text and back, and digests into printable form. `encrypt` first encodes to
 * Base64 and then shifts the symbols with `convertMessage`; `decrypt` undoes the two steps in the
 * opposite order and needs the same key. The digest functions take raw bytes from Digest.h and
 * spell them in hexadecimal or Base64. Nothing is kept between calls.
 */
#include "Base/util/Encryption.h"

#include <array>
#include <cstdint>

#include "Base/util/Digest.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/Files.h"

namespace orvautils::encryption {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kScrambled = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";
constexpr std::string_view kHexDigits = "0123456789abcdef";

constexpr std::uint8_t kNotBase64 = 0xFF;
// Built at compile time: maps a byte straight to its six-bit value, or to `kNotBase64`.
constexpr auto kBase64Values = [] {
    std::array<std::uint8_t, 256> values;
    values.fill(kNotBase64);
    for (std::uint8_t value = 0; char symbol : kBase64) values[symbol] = value++;
    return values;
}();

std::string toHex(std::string_view bytes) {
    std::string text;
    // The unsigned loop variable matters: a negative `char` would index outside the digits.
    for (std::uint8_t byte : bytes) text += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return text;
}

}  // namespace

char getBase64Char(unsigned index) {
    // The modulo by 64 keeps the low six bits, so `base64Encode` can pass its bits without masking
    // them.
    return kBase64[index % kBase64.size()];
}

std::string base64Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // Bits that were already used stay above the `held` ones and fall off the top in time. For
        // "M", which is 77, this emits 77 >> 2 = 19, "T", and holds 2 bits; the tail below pads
        // them to 16, "Q", giving "TQ==".
        for (held += 8; held >= 6; held -= 6) text += getBase64Char(bits >> (held - 6));
    }
    if (held > 0) text += getBase64Char(bits << (6 - held));
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (std::uint8_t symbol : text) {
        if (kBase64Values[symbol] == kNotBase64) break;
        bits = bits << 6 | kBase64Values[symbol];
        // Fewer than 8 bits left at the end are dropped: "TQ" yields 12 bits, of which the first 8
        // are "M" and the last 4 are padding.
        for (held += 6; held >= 8; held -= 8) bytes += static_cast<char>(bits >> (held - 8));
    }
    return bytes;
}

std::string base64EncodeFromFile(std::string_view path) {
    return base64Encode(engine::readFile(std::string(path)).value_or(""));
}

void base64DecodeToFile(std::string_view text, std::string_view path) {
    engine::replaceFile(std::string(path), base64Decode(text));
}

std::string sha1(std::string_view text, std::string_view key) {
    return toHex(sha1Digest(std::string(text).append(key)));
}

std::string sha1OfFile(std::string_view path, std::string_view key) {
    const std::string bytes = file::readAllBinaryToString(path);
    // Without this check a missing file would get the digest of the key alone.
    return bytes.empty() ? bytes : sha1(bytes, key);
}

std::string sha1Base64(std::string_view text) {
    return base64Encode(sha1Digest(text));
}

std::string md5(std::string_view text) {
    return toHex(md5Digest(text));
}

std::string md5OfFile(std::string_view path) {
    const std::string bytes = file::readAllBinaryToString(path);
    return bytes.empty() ? bytes : md5(bytes);
}

std::string encrypt(std::string_view text, std::string_view key) {
    return convertMessage(base64Encode(text), key, true);
}

std::string decrypt(std::string_view scrambled, std::string_view key) {
    return base64Decode(convertMessage(scrambled, key, false));
}

// Shifts each symbol by the place of its key character, modulo the 63 symbols. With the key "C",
// "a" goes from 26 to 28, "c"; backwards, 28 + 63 - 2 = 89 wraps to 26. An empty key leaves the
// text as it is and must not reach the modulo.
std::string convertMessage(std::string_view text, std::string_view key, bool forward) {
    std::string converted(text);
    for (std::size_t at = 0; at < text.size() && !key.empty(); ++at) {
        const std::size_t symbol = kScrambled.find(text[at]);
        const std::size_t shift = kScrambled.find(key[at % key.size()]);
        // Symbols such as "+", "/" and "=" stay as they are. The key still advances past them, so
        // both directions stay in step.
        if (symbol == kScrambled.npos || shift == kScrambled.npos) continue;
        converted[at] = kScrambled[(symbol + (forward ? shift : kScrambled.size() - shift)) % kScrambled.size()];
    }
    return converted;
}

}  // namespace orvautils::encryption
