#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// A pointer that holds one reference to a counted object for as long as it points to it.
///
/// It converts to and from a plain pointer, so functions take and return plain pointers and only owners name this
/// type. T may be incomplete wherever the pointer is merely declared, copied, read or destroyed.
template <class T>
class AutoManagedPtr {
public:
    AutoManagedPtr() = default;
    AutoManagedPtr(std::nullptr_t) {}
    AutoManagedPtr(T* object) : object_(object), counted_(object) { hold(); }
    AutoManagedPtr(const AutoManagedPtr& other) : object_(other.object_), counted_(other.counted_) { hold(); }
    AutoManagedPtr(AutoManagedPtr&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) AutoManagedPtr(const AutoManagedPtr<U>& other)
        : AutoManagedPtr(other.get()) {}

    ~AutoManagedPtr() {
        if (counted_) counted_->release();
    }

    /// The old object is released last, so its destructor already finds the new value here.
    AutoManagedPtr& operator=(AutoManagedPtr other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the reference that the caller holds, such as the first one of a new object.
    static AutoManagedPtr adopt(T* object) {
        AutoManagedPtr pointer;
        pointer.object_ = object;
        pointer.counted_ = object;
        return pointer;
    }

    void reset() { *this = nullptr; }
    void swap(AutoManagedPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void hold() const {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;  ///< The same object; kept apart so that releasing it needs no definition of T.
};

/// Constructs a T that the returned pointer alone owns. It never enters the autorelease pool, which suits workers.
template <class T, class... Args>
AutoManagedPtr<T> makeManaged(Args&&... args) {
    return AutoManagedPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace engine
