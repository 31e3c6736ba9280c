#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueMapIntKey = std::map<int, Value>;

/// A value whose kind is known only at run time: what content records, parameters and requests are made of.
///
///     ValueMap request{{"npcId", npc.id}, {"premium", true}, {"traits", ValueVector{3, 7}}};
///
/// Reading is lenient and never fails. Any scalar converts to any other, and what does not convert reads as 0, false
/// or empty.
class Value {
public:
    enum class Type { None, Byte, Integer, Unsigned, Float, Double, Boolean, String, Vector, Map, IntKeyMap };

    /// The value of kind none.
    static const Value kNull;

    Value() = default;
    Value(std::uint8_t value) : type_(Type::Byte), as_{.number = static_cast<double>(value)} {}
    Value(int value) : type_(Type::Integer), as_{.number = static_cast<double>(value)} {}
    Value(unsigned value) : type_(Type::Unsigned), as_{.number = static_cast<double>(value)} {}
    Value(float value) : type_(Type::Float), as_{.number = value} {}
    Value(double value) : type_(Type::Double), as_{.number = value} {}
    Value(bool value) : type_(Type::Boolean), as_{.number = value ? 1.0 : 0.0} {}
    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum value) : Value(static_cast<int>(value)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(ValueVector values);
    Value(ValueMap values);
    Value(ValueMapIntKey values);
    /// Any other pointer would turn into a bool unnoticed.
    Value(const void*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::None; }
    bool isString() const { return type_ == Type::String; }
    bool isVector() const { return type_ == Type::Vector; }
    bool isMap() const { return type_ == Type::Map; }
    bool isScalar() const { return !isNull() && !isContainer(); }
    bool isContainer() const { return type_ >= Type::Vector; }

    /// Fractions are cut off, and a number out of range gives the nearest int. A string is read as far as it is a
    /// number.
    int asInt() const;
    unsigned asUnsignedInt() const;
    std::uint8_t asByte() const { return static_cast<std::uint8_t>(asInt()); }
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// A number is true unless it is 0, a string unless it is "0" or "false".
    bool asBool() const;
    std::string asString() const;

    // The content itself, without a copy. On a value of another kind, the const forms give an empty one and the
    // mutable forms make the value an empty one.
    const std::string& asStringReference() const;
    std::string& asStringReference();
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();
    const ValueMapIntKey& asIntKeyMap() const;
    ValueMapIntKey& asIntKeyMap();

    /// True for the same kind and the same content.
    bool operator==(const Value& other) const;
    /// The value in the manner of JSON, for logs and failed tests.
    std::string describe() const;

private:
    Type type_ = Type::None;
    union Content {
        double number;  ///< Holds every numeric kind exactly.
        std::string* text;
        ValueVector* vector;
        ValueMap* map;
        ValueMapIntKey* intKeyMap;
    } as_{.number = 0};
};

/// The elements of any range, as values.
template <class Range>
ValueVector toValueVector(const Range& range) {
    return ValueVector(range.begin(), range.end());
}

}  // namespace engine
