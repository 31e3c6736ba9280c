#include "Base/values/MessagePack.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

namespace datum::msgpack {
namespace {

using std::int16_t, std::int32_t, std::int64_t, std::int8_t;
using std::uint16_t, std::uint32_t, std::uint64_t, std::uint8_t;

/// The first byte of a value. The "fix" forms hold a small number or length in its low bits.
enum Code : uint8_t {
    kFixMap = 0x80,
    kFixArray = 0x90,
    kFixStr = 0xA0,
    kNil = 0xC0,
    kFalse = 0xC2,
    kTrue,
    kBin8,
    kBin16,
    kBin32,
    kFloat32 = 0xCA,
    kFloat64,
    kUint8,
    kUint16,
    kUint32,
    kUint64,
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kStr8 = 0xD9,
    kStr16,
    kStr32,
    kArray16,
    kArray32,
    kMap16,
    kMap32,
    kNegativeFixInt,
};

constexpr std::size_t kFixContainerLimit = 16;
constexpr std::size_t kFixStrLimit = 32;
/// The format has room for -32 too, but the server has always been sent that as an int 8.
constexpr int64_t kLowestFixInt = -31;

class Writer {
public:
    explicit Writer(std::ostream& out) : out_(out) {}

    bool write(const variant& value) {
        switch (value.type()) {
            case kind_null: put(kNil); return true;
            case kind_boolean: put(value.get<bool>() ? kTrue : kFalse); return true;
            case kind_signed: return writeSigned(value.get<int64_t>());
            case kind_unsigned: return writeUnsigned(value.get<uint64_t>());
            case kind_double: return writeDouble(value.get<double>());
            case kind_string: return writeString(value.get<std::string>());
            case kind_binary: return writeBinary(value.get<variant::binary>());
            case kind_array: return writeArray(value.get<variant::array>());
            case kind_object: return writeObject(value.get<variant::object>());
        }
        return false;
    }

private:
    bool writeSigned(int64_t number) {
        if (number >= kLowestFixInt && number < 0) return put(number);
        return putNarrowest<int8_t, int16_t, int32_t, int64_t>(kInt8, number);
    }

    bool writeUnsigned(uint64_t number) {
        if (number < kFixMap) return put(number);
        return putNarrowest<uint8_t, uint16_t, uint32_t, uint64_t>(kUint8, number);
    }

    bool writeDouble(double number) {
        const bool inRange = std::isinf(number) || std::abs(number) <= std::numeric_limits<float>::max();
        if (inRange && static_cast<float>(number) == number) {
            return put(kFloat32, std::bit_cast<uint32_t>(static_cast<float>(number)));
        }
        return put(kFloat64, std::bit_cast<uint64_t>(number));
    }

    bool writeString(const std::string& text) {
        const bool begun = text.size() < kFixStrLimit ? put(kFixStr + text.size())
                                                      : putNarrowest<uint8_t, uint16_t, uint32_t>(kStr8, text.size());
        return begun && out_.write(text.data(), std::ssize(text));
    }

    bool writeBinary(const variant::binary& bytes) {
        return putNarrowest<uint8_t, uint16_t, uint32_t>(kBin8, bytes.size()) &&
               out_.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }

    bool writeArray(const variant::array& elements) {
        return putCount(kFixArray, kArray16, elements.size()) &&
               std::ranges::all_of(elements, [this](const variant& element) { return write(element); });
    }

    bool writeObject(const variant::object& entries) {
        return putCount(kFixMap, kMap16, entries.size()) && std::ranges::all_of(entries, [this](const auto& entry) {
                   return writeString(entry.first) && write(entry.second);
               });
    }

    bool putCount(Code fixCode, Code code16, std::size_t count) {
        return count < kFixContainerLimit ? put(fixCode + count) : putNarrowest<uint16_t, uint32_t>(code16, count);
    }

    /// The codes of one family follow each other, from its narrowest field to its widest.
    template <class Field, class... Wider>
    bool putNarrowest(uint8_t code, std::integral auto number) {
        if (std::in_range<Field>(number)) return put(code, static_cast<Field>(number));
        if constexpr (sizeof...(Wider) > 0) return putNarrowest<Wider...>(code + 1, number);
        return false;
    }

    bool put(uint8_t code, std::integral auto field) {
        put(code);
        for (int byte = sizeof field - 1; byte >= 0; --byte) put(field >> 8 * byte);
        return !out_.fail();
    }

    bool put(uint8_t byte) { return !out_.put(static_cast<char>(byte)).fail(); }

    std::ostream& out_;
};

/// Believes no length or count: memory grows only as the bytes to fill it arrive.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}

    bool read(variant& target) {
        if (depth_ > kMaxDepth) return false;
        ++depth_;
        const std::optional<uint8_t> code = take<uint8_t>();
        const bool complete = code && read(*code, target);
        --depth_;
        return complete;
    }

private:
    using Length = std::optional<std::size_t>;
    static constexpr std::size_t kChunkSize = 16 * 1024;

    bool read(uint8_t code, variant& target) {
        if (code < kFixMap) return store(code, target);
        if (code < kFixArray) return readObject(code - kFixMap, target);
        if (code < kFixStr) return readArray(code - kFixArray, target);
        if (code < kNil) return readBytes<std::string>(code - kFixStr, target);
        if (code >= kNegativeFixInt) return store(static_cast<int8_t>(code), target);

        switch (code) {
            case kNil: return store(nullptr, target);
            case kFalse: return store(false, target);
            case kTrue: return store(true, target);
            case kBin8: return readBytes<variant::binary>(take<uint8_t>(), target);
            case kBin16: return readBytes<variant::binary>(take<uint16_t>(), target);
            case kBin32: return readBytes<variant::binary>(take<uint32_t>(), target);
            case kFloat32: return readNumber<float, uint32_t>(target);
            case kFloat64: return readNumber<double, uint64_t>(target);
            case kUint8: return readNumber<uint8_t>(target);
            case kUint16: return readNumber<uint16_t>(target);
            case kUint32: return readNumber<uint32_t>(target);
            case kUint64: return readNumber<uint64_t>(target);
            case kInt8: return readNumber<int8_t, uint8_t>(target);
            case kInt16: return readNumber<int16_t, uint16_t>(target);
            case kInt32: return readNumber<int32_t, uint32_t>(target);
            case kInt64: return readNumber<int64_t, uint64_t>(target);
            case kStr8: return readBytes<std::string>(take<uint8_t>(), target);
            case kStr16: return readBytes<std::string>(take<uint16_t>(), target);
            case kStr32: return readBytes<std::string>(take<uint32_t>(), target);
            case kArray16: return readArray(take<uint16_t>(), target);
            case kArray32: return readArray(take<uint32_t>(), target);
            case kMap16: return readObject(take<uint16_t>(), target);
            case kMap32: return readObject(take<uint32_t>(), target);
            default: return false;  // The extension types, and the code that is never used.
        }
    }

    template <class Number, class Bits = Number>
    bool readNumber(variant& target) {
        const std::optional<Bits> bits = take<Bits>();
        return bits && store(std::bit_cast<Number>(*bits), target);
    }

    template <class Bytes>
    bool readBytes(Length length, variant& target) {
        if (!length) return false;
        Bytes bytes;
        while (bytes.size() < *length) {
            const std::size_t start = bytes.size();
            const std::size_t chunk = std::min(*length - start, kChunkSize);
            bytes.resize(start + chunk);
            if (!in_.read(reinterpret_cast<char*>(bytes.data()) + start, chunk)) return false;
        }
        return store(std::move(bytes), target);
    }

    bool readArray(Length count, variant& target) {
        if (!count) return false;
        variant::array elements;
        bool complete = true;
        while (complete && elements.size() < *count) complete = read(elements.emplace_back());
        if (!complete) elements.resize(elements.size() + claimUnreadBytes(*count - elements.size()));
        target = std::move(elements);
        return complete;
    }

    bool readObject(Length count, variant& target) {
        if (!count) return false;
        target = kind_object;
        for (std::size_t entry = 0; entry < *count; ++entry) {
            variant key;
            if (!read(key) || !key.is<std::string>() || !read(target[key.get<std::string>()])) return false;
        }
        return true;
    }

    /// The elements that a broken array never got to are null, as far as there was input left to stand for them.
    std::size_t claimUnreadBytes(std::size_t wanted) {
        const std::size_t unread = std::max<std::streamsize>(in_.rdbuf()->in_avail(), 0);
        const std::size_t granted = std::min(wanted, unread - claimedBytes_);
        claimedBytes_ += granted;
        return granted;
    }

    template <std::unsigned_integral Field>
    std::optional<Field> take() {
        uint8_t bytes[sizeof(Field)];
        if (!in_.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return std::nullopt;
        uint64_t field = 0;
        for (uint8_t byte : bytes) field = field << 8 | byte;
        return static_cast<Field>(field);
    }

    static bool store(variant value, variant& target) {
        target = std::move(value);
        return true;
    }

    std::istream& in_;
    int depth_ = 0;
    std::size_t claimedBytes_ = 0;
};

}  // namespace

bool serialize(const variant& value, std::ostream& out) {
    return Writer(out).write(value);
}

bool deserialize(std::istream& in, variant& target) {
    return Reader(in).read(target);
}

}  // namespace datum::msgpack
