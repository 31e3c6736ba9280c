#pragma once

#include <concepts>
#include <type_traits>

#include "Base/saving/Saved.h"

namespace engine {
struct Color3B;
struct Color4B;
struct Color4F;
struct Size;
struct Vec2;
}  // namespace engine

/// The kinds of member that the save format knows. They are told by their shape, so no container need be included.
namespace saved {

/// The member that holds the name of an object's class.
inline constexpr const char* kTypeKey = "__class__";

template <class T>
concept Integer = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

template <class T>
concept Object = std::derived_from<T, engine::Serializable>;

/// A plain struct with a `listFields`: it is saved as an object without a type name.
template <class T>
concept Struct = !Object<T> && requires(T value, FieldList& field) {
    value.listFields(field);
};

/// AutoManagedPtr, unique_ptr or shared_ptr.
template <class T>
concept Owner = requires(T owner) {
    owner.reset();
    *owner.get();
};

template <class T>
concept Optional = requires(T optional) {
    optional.has_value();
};

/// A pointer of any kind that holds no object. A list or a map leaves such an entry out.
template <class T>
bool pointsToNothing(const T& value) {
    if constexpr (std::is_pointer_v<T> || Owner<T>) {
        return !value;
    } else {
        return false;
    }
}

template <class T>
concept Pair = requires {
    typename T::first_type;
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

/// Vector, deque, list or set.
template <class T>
concept Sequence = requires(T elements) {
    elements.insert(elements.end(), *elements.begin());
};

}  // namespace saved
