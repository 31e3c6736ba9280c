/*
 * Hashes a text with one of four routines, chosen by its length. Up to 64 bytes, the routines read
 * words from both ends that may overlap, so no padding is needed. Longer texts seed a running
 * state from their last 64 bytes and then stir in 64-byte blocks from the start. Every constant,
 * rotation and order of steps is part of the result, and words are read in the machine's own byte
 * order.
 */
#include "Base/util/CityHash.h"

#include <bit>
#include <cstring>
#include <utility>

namespace {

using std::rotr, std::size_t, std::uint32_t, std::uint64_t, std::uint8_t;

constexpr uint64_t k0 = 0xC3A5C85C97CB3127, k1 = 0xB492B66FBE98F273, k2 = 0x9AE16A3B2F90404F, k3 = 0xC949D7C7509E6557;
constexpr size_t kBlockSize = 64;

struct Lanes {
    uint64_t low, high;
};

// Copies the bytes because the address may be unaligned, which a cast pointer must not be.
template <class Word = uint64_t>
Word load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

uint64_t shiftMix(uint64_t word) {
    return word ^ word >> 47;
}

uint64_t fold(uint64_t u, uint64_t v) {
    constexpr uint64_t kMultiplier = 0x9DDFEA08EB382D69;
    return shiftMix((v ^ shiftMix((u ^ v) * kMultiplier)) * kMultiplier) * kMultiplier;
}

// The two reads overlap to cover any length: with 9 bytes they take bytes 0 to 7 and 1 to 8. For 4
// to 8 bytes the shift by 3 happens in 32 bits and loses the top three; widening the word first
// would change the hash.
uint64_t hashUpTo16(const char* begin, const char* end, size_t size) {
    if (size > 8) return fold(load(begin), rotr(load(end - 8) + size, static_cast<int>(size))) ^ load(end - 8);
    if (size >= 4) return fold(size + (load<uint32_t>(begin) << 3), load<uint32_t>(end - 4));
    if (size == 0) return k2;

    // One to three bytes are left here: the first, middle and last are taken, which are all the
    // same byte when the size is 1.
    const uint64_t y = load<uint8_t>(begin) + (load<uint8_t>(begin + size / 2) << 8);
    const uint64_t z = size + (load<uint8_t>(end - 1) << 2);
    return shiftMix(y * k2 ^ z * k3) * k2;
}

uint64_t hashUpTo32(const char* begin, const char* end, size_t size) {
    const uint64_t a = load(begin) * k1, b = load(begin + 8), c = load(end - 8) * k2, d = load(end - 16) * k0;
    return fold(rotr(a - b, 43) + rotr(c, 30) + d, a + rotr(b ^ k3, 20) - c + size);
}

// Covers 32 bytes with the caller's help: `a` already contains the first word and `z` the last,
// and only the two in between are read here.
Lanes mixHalf(uint64_t a, uint64_t z, const char* middle) {
    const uint64_t second = a + load(middle), third = second + load(middle + 8);
    return {third + z, rotr(a + z, 52) + rotr(third, 31) + rotr(a, 37) + rotr(second, 7)};
}

uint64_t hashUpTo64(const char* begin, const char* end, size_t size) {
    const Lanes v = mixHalf(load(begin) + (size + load(end - 16)) * k0, load(begin + 24), begin + 8);
    const Lanes w = mixHalf(load(begin + 16) + load(end - 32), load(begin + 24) + load(end - 8), end - 24);
    return shiftMix(shiftMix((v.low + w.high) * k2 + (w.low + v.high) * k0) * k0 + v.high) * k2;
}

Lanes mix32Bytes(const char* bytes, uint64_t a, uint64_t b) {
    const uint64_t first = a + load(bytes), sum = first + load(bytes + 8) + load(bytes + 16), last = load(bytes + 24);
    return {sum + last, rotr(b + first + last, 21) + rotr(sum, 44) + first};
}

// Needs more than 64 bytes, since the seeds reach back to `end - 64`.
uint64_t hashBlocks(const char* begin, const char* end, size_t size) {
    uint64_t x = load(end - 40);
    uint64_t y = load(end - 16) + load(end - 56);
    uint64_t z = fold(load(end - 48) + size, load(end - 24));
    Lanes v = mix32Bytes(end - 64, size, z);
    Lanes w = mix32Bytes(end - 32, y + k1, x);
    x = x * k1 + load(begin);

    // Stops before the last 64 bytes, which the seeds have already taken in. A text of 128 bytes
    // makes one round, and one of 129 makes two.
    for (const char* block = begin; block < end - kBlockSize; block += kBlockSize) {
        x = rotr(x + y + v.low + load(block + 8), 37) * k1 ^ w.high;
        y = rotr(y + v.high + load(block + 48), 42) * k1 + v.low + load(block + 40);
        z = rotr(z + w.low, 33) * k1;
        // Uses the old `v` and `w.low` before they are replaced, while the next line takes the new
        // `y` and `z`. Reordering these lines changes the hash.
        v = mix32Bytes(block, v.high * k1, x + w.low);
        w = mix32Bytes(block + 32, z + w.high, y + load(block + 16));
        std::swap(x, z);
    }
    return fold(fold(v.low, w.low) + shiftMix(y) * k1 + z, fold(v.high, w.high) + x);
}

}  // namespace

uint64_t cityHash64(std::string_view text) {
    const size_t size = text.size();
    const auto hash = size <= 16 ? hashUpTo16 : size <= 32 ? hashUpTo32 : size <= kBlockSize ? hashUpTo64 : hashBlocks;
    return hash(text.data(), text.data() + size, size);
}
