#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace datum {

enum variant_type {
    kind_null,
    kind_boolean,
    kind_signed,
    kind_unsigned,
    kind_double,
    kind_string,
    kind_binary,
    kind_array,
    kind_object,
};

/// How deeply the codecs let their input nest. They recurse, so it is what protects the stack.
inline constexpr int kMaxDepth = 128;

/// A value that knows its own kind, and the form in which messages meet the codecs. It owns its whole tree.
class variant {
public:
    using binary = std::vector<std::uint8_t>;
    using array = std::vector<variant>;
    using object = std::map<std::string, variant, std::less<>>;

    variant() = default;
    variant(std::nullptr_t) {}
    /// The empty value of the kind.
    variant(variant_type kind);
    variant(bool flag) : payload_(flag) {}
    variant(std::signed_integral auto number) : payload_(std::int64_t{number}) {}
    variant(std::unsigned_integral auto number) : payload_(std::uint64_t{number}) {}
    variant(double number) : payload_(number) {}
    variant(const char* text) : payload_(std::string(text)) {}
    variant(const char* text, std::size_t length) : payload_(std::string(text, length)) {}
    variant(std::string text) : payload_(std::move(text)) {}
    variant(binary bytes) : payload_(std::move(bytes)) {}
    variant(array elements) : payload_(std::move(elements)) {}
    variant(object entries) : payload_(std::move(entries)) {}

    variant(const variant&);
    variant(variant&&) noexcept;
    /// By value, so that a variant can be given one of its own children.
    variant& operator=(variant other) noexcept;
    ~variant();

    variant_type type() const { return static_cast<variant_type>(payload_.index()); }
    /// Becomes the empty value of the kind, unless it is of that kind already.
    void type(variant_type kind);

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(payload_);
    }

    /// The payload if it is exactly a `T`, else an empty one.
    template <class T>
    const T& get() const {
        static const T empty{};
        return is<T>() ? std::get<T>(payload_) : empty;
    }

    /// Reads an integer into any integer type that it fits, any number into a floating-point type, and everything else
    /// into its own type only. Leaves `out` alone when it cannot.
    template <class T>
    bool get(T& out) const {
        std::optional<T> value = as<T>();
        if (value) out = std::move(*value);
        return value.has_value();
    }

    template <class T>
    bool can_be() const {
        return as<T>().has_value();
    }

    explicit operator bool() const { return get<bool>(); }
    explicit operator std::int64_t() const { return get<std::int64_t>(); }
    explicit operator std::uint64_t() const { return get<std::uint64_t>(); }
    explicit operator double() const { return get<double>(); }
    explicit operator const std::string&() const { return get<std::string>(); }
    explicit operator const binary&() const { return get<binary>(); }
    explicit operator const array&() const { return get<array>(); }
    explicit operator const object&() const { return get<object>(); }

    // These make the variant an array or an object, and give it the element if it has none.
    variant& operator[](std::size_t index);
    variant& operator[](std::string_view key);
    void push(variant element);

    // These give null for what is not there.
    const variant& operator[](std::size_t index) const;
    const variant& operator[](std::string_view key) const;

    /// Bytes, elements or entries; 0 for the other kinds.
    std::size_t size() const;

    bool operator==(const variant& other) const;

private:
    template <class T>
    std::optional<T> as() const {
        if constexpr (std::floating_point<T>) {
            if (is<double>()) return static_cast<T>(get<double>());
            if (is<std::int64_t>()) return static_cast<T>(get<std::int64_t>());
            if (is<std::uint64_t>()) return static_cast<T>(get<std::uint64_t>());
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            if (is<std::uint64_t>()) return narrow<T>(get<std::uint64_t>());
            // An unsigned type is offered the bit pattern, so only the widest one takes a negative number.
            using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
            if (is<std::int64_t>()) return narrow<T>(static_cast<Wide>(get<std::int64_t>()));
        } else {
            if (is<T>()) return get<T>();
        }
        return std::nullopt;
    }

    template <class T>
    static std::optional<T> narrow(std::integral auto number) {
        return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    }

    // In the order of variant_type.
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, binary, array, object>
        payload_;
};

}  // namespace datum
