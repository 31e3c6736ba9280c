#pragma once

#include <utility>

#include "engine/core/Serializable.h"

namespace engine {

/// The base of every counted object. An object is born with one reference and dies with its last.
///
/// `create` hands that first reference to the autorelease pool, so a new object lives until the end of the frame
/// unless a parent node or an AutoManagedPtr takes it. Counting is safe from any thread.
class Ref : public Serializable {
public:
    Ref() = default;
    /// A copy is a new object, with a count of its own.
    Ref(const Ref&) : Serializable() {}
    Ref& operator=(const Ref&) { return *this; }

    void retain() const;
    void release() const;
    /// Releases one reference at the end of the frame.
    void autorelease() const;
    int getReferenceCount() const;

private:
    mutable int references_ = 1;
};

/// Allocates a T and calls its `init` with the arguments. Returns it autoreleased, or null when `init` fails.
template <class T, class... Args>
T* createObjectFunction(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// Constructs a T that needs no `init`, and returns it autoreleased.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace engine
