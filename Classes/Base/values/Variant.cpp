#include "Base/values/Variant.h"

namespace datum {
namespace {

const variant& null() {
    static const variant value;
    return value;
}

}  // namespace

variant::variant(variant_type kind) {
    switch (kind) {
        case kind_null: break;
        case kind_boolean: payload_.emplace<bool>(); break;
        case kind_signed: payload_.emplace<std::int64_t>(); break;
        case kind_unsigned: payload_.emplace<std::uint64_t>(); break;
        case kind_double: payload_.emplace<double>(); break;
        case kind_string: payload_.emplace<std::string>(); break;
        case kind_binary: payload_.emplace<binary>(); break;
        case kind_array: payload_.emplace<array>(); break;
        case kind_object: payload_.emplace<object>(); break;
    }
}

variant::variant(const variant&) = default;
variant::variant(variant&&) noexcept = default;
variant::~variant() = default;

variant& variant::operator=(variant other) noexcept {
    payload_ = std::move(other.payload_);
    return *this;
}

void variant::type(variant_type kind) {
    if (kind != type()) *this = variant(kind);
}

variant& variant::operator[](std::size_t index) {
    type(kind_array);
    auto& elements = std::get<array>(payload_);
    if (index >= elements.size()) elements.resize(index + 1);
    return elements[index];
}

variant& variant::operator[](std::string_view key) {
    type(kind_object);
    return std::get<object>(payload_)[std::string(key)];
}

void variant::push(variant element) {
    type(kind_array);
    std::get<array>(payload_).push_back(std::move(element));
}

const variant& variant::operator[](std::size_t index) const {
    const auto& elements = get<array>();
    return index < elements.size() ? elements[index] : null();
}

const variant& variant::operator[](std::string_view key) const {
    const auto& entries = get<object>();
    const auto entry = entries.find(key);
    return entry == entries.end() ? null() : entry->second;
}

std::size_t variant::size() const {
    switch (type()) {
        case kind_string: return get<std::string>().size();
        case kind_binary: return get<binary>().size();
        case kind_array: return get<array>().size();
        case kind_object: return get<object>().size();
        default: return 0;
    }
}

bool variant::operator==(const variant& other) const {
    return payload_ == other.payload_;
}

}  // namespace datum
