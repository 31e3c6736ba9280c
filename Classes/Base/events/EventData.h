#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"

/// What an event carries: a view of something that the poster owns, valid only until the post returns. It is made
/// from a value or from a pointer to one, and remembers the type, so an observer cannot read it as something else.
/// An engine object can be read as any of its classes; everything else only as exactly what was posted.
class EventData {
public:
    EventData() = default;
    EventData(std::nullptr_t) {}
    EventData(const char*) = delete;  // Post a std::string.

    template <class T>
    EventData(T* pointer) : address_(pointer), type_(&typeid(T)) {
        if constexpr (std::is_base_of_v<engine::Ref, T>) object_ = pointer;
    }

    template <class T>
    requires(!std::is_pointer_v<T>) EventData(const T& value) : EventData(&value) {}

    bool empty() const { return address_ == nullptr; }

    /// Null when there is no data or it is not a `T`.
    template <class T>
    const T* as() const {
        if constexpr (std::is_void_v<T>) {
            return address_;
        } else if constexpr (std::is_base_of_v<engine::Ref, T>) {
            return dynamic_cast<const T*>(object_);
        } else {
            return address_ && *type_ == typeid(T) ? static_cast<const T*>(address_) : nullptr;
        }
    }

private:
    const void* address_ = nullptr;
    const std::type_info* type_ = nullptr;
    const engine::Ref* object_ = nullptr;
};
