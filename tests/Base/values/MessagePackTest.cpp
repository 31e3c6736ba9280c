#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Base/values/MessagePack.h"
#include "Base/values/ValueExtension.h"
#include "engine/core/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

using namespace datum;
using engine::Value, engine::ValueMap, engine::ValueVector;
using namespace std::string_literals;

namespace {

std::string pack(const variant& value) {
    std::ostringstream out;
    EXPECT_TRUE(msgpack::serialize(value, out));
    return out.str();
}

std::pair<bool, variant> unpack(const std::string& bytes) {
    std::istringstream in(bytes);
    variant value = "untouched";
    const bool complete = msgpack::deserialize(in, value);
    return {complete, std::move(value)};
}

/// Both sides of every boundary between two encodings. The peer's script has the same list.
variant samples() {
    variant all = variant::array{nullptr, false, true, 1.5, 0.1, 1e300, INFINITY, "Zoë"};
    for (int bits : {5, 7, 8, 15, 16, 31, 32, 63}) {
        const std::uint64_t power = 1ULL << bits;
        for (std::uint64_t number : {power - 1, power}) all.push(number);
        for (std::uint64_t number : {1 - power, -power}) all.push(static_cast<std::int64_t>(number));
    }
    for (long number : {-1L, -33L, -129L, -32769L, -2147483649L}) all.push(number);
    all.push(UINT64_MAX);
    for (std::size_t size : {0, 15, 16, 31, 32, 255, 256, 65535, 65536}) {
        all.push(std::string(size, 's'));
        all.push(variant::binary(size, 0xC1));
        all.push(variant::array(size));
        variant::object entries;
        for (std::size_t key = 0; key < size; ++key)
            entries.emplace_hint(entries.end(), fmt::format("{:05}", key), true);
        all.push(std::move(entries));
    }
    return all;
}

TEST(MessagePack, AgreesWithAnIndependentImplementationInBothDirections) {
    const TemporaryFolder folder;
    const variant all = samples();
    // Debian's own Python, for which its python3-msgpack is installed.
    const std::string peer =
        fmt::format("/usr/bin/python3 '{}' '{}' '{}'", sourcePath("tests/Base/values/msgpack_peer.py"),
                    folder.write("ours", pack(all)), folder / "theirs");
    ASSERT_EQ(std::system(peer.c_str()), 0);

    const auto [complete, theirs] = unpack(engine::readFile(folder / "theirs").value());
    ASSERT_TRUE(complete);
    ASSERT_EQ(theirs.size(), all.size());
    for (std::size_t index = 0; index < all.size(); ++index) EXPECT_TRUE(theirs[index] == all[index]) << index;
}

TEST(MessagePack, ChoosesTheEncodingsThatTheServerKnows) {
    const std::pair<variant, std::string> cases[] = {
        {127u, "\x7F"},
        {255u, "\xCC\xFF"},
        {65536u, "\xCE\0\1\0\0"s},
        {0, "\xD0\0"s},
        {128, "\xD1\0\x80"s},
        {32768, "\xD2\0\0\x80\0"s},
        {1L << 31, "\xD3\0\0\0\0\x80\0\0\0"s},
        {-1, "\xFF"},
        {-31, "\xE1"},
        {-32, "\xD0\xE0"},
        {1.5, "\xCA\x3F\xC0\0\0"s},
        {0.1, "\xCB\x3F\xB9\x99\x99\x99\x99\x99\x9A"},
        {std::string(32, 'x'), "\xD9\x20" + std::string(32, 'x')},
        {variant::array(16), "\xDC\0\x10"s + std::string(16, '\xC0')},
        {variant::object{{"y", true}, {"x", nullptr}}, "\x82\xA1x\xC0\xA1y\xC3"},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(pack(value), bytes);
        EXPECT_EQ(unpack(bytes), std::pair(true, value));
    }

    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    EXPECT_FALSE(msgpack::serialize("text", broken));
}

TEST(MessagePack, BadInputFailsAndLeavesWhatWasRead) {
    const std::pair<std::string, variant> cases[] = {
        {"", "untouched"},
        {"\xC7\1\2\3", "untouched"},
        {"\xCD\1", "untouched"},
        {"\xD9\5xy", "untouched"},
        {"\x81\1\2", kind_object},
        {"\x82\xA1x\1\xA1y", variant::object{{"x", 1u}, {"y", nullptr}}},
        {"\xDC\0\3\1\2"s, variant::array{1u, 2u, nullptr}},
        {"\x93\xC1\1\2", variant::array(3)},
        // Lengths of four thousand million.
        {"\xDB\xFF\xFF\xFF\xFFxy", "untouched"},
        {"\xC6\xFF\xFF\xFF\xFFxy", "untouched"},
        {"\xDD\xFF\xFF\xFF\xFF\1", variant::array{1u, nullptr}},
        {"\xDF\xFF\xFF\xFF\xFF", kind_object},
    };
    for (const auto& [bytes, left] : cases) {
        EXPECT_EQ(unpack(bytes), std::pair(false, left)) << testing::PrintToString(bytes);
    }
}

TEST(MessagePack, EndlessNestingMakesNoMoreElementsThanThereAreBytes) {
    std::string bytes;
    for (int level = 0; level < 20'000; ++level) bytes += "\xDD\xFF\xFF\xFF\xFF";
    const auto [complete, root] = unpack(bytes);
    EXPECT_FALSE(complete);

    std::size_t elements = 0;
    for (const variant* level = &root; level->size() > 0; level = &(*level)[0]) elements += level->size();
    EXPECT_LE(elements, bytes.size());
}

TEST(MessagePack, CarriesValueMapsWithIntegersOf32Bits) {
    const ValueMap request{{"y", 1}, {"x", ValueVector{2.5f, 3u, std::uint8_t{4}, engine::ValueMapIntKey{{1, 1}}}}};
    EXPECT_EQ(pack(ValueExtension::serializeMap(request)), "\x82\xA1x\x94\xCA\x40\x20\0\0\3\xC0\xC0\xA1y\xD0\1"s);

    const variant reply =
        variant::object{{"list", variant::array{4294967296UL, -4294967297L, variant::binary{0, 'x'}}}};
    EXPECT_EQ(ValueExtension::deserialize(reply), Value(ValueMap{{"list", ValueVector{0u, -1, "\0x"s}}}));
}

}  // namespace
