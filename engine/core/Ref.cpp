/*
 * Counts references with atomic operations on a plain int, and deletes the object when the last
 * one goes.
 */
#include "engine/core/Ref.h"

#include <atomic>

#include "engine/core/AutoreleasePool.h"

namespace engine {

void Ref::retain() const {
    std::atomic_ref(references_).fetch_add(1, std::memory_order_relaxed);
}

void Ref::release() const {
    // `fetch_sub` returns the count before the change, so 1 means the last reference. The
    // acquire-release order lets the destructor see what other threads wrote before they released
    // theirs.
    if (std::atomic_ref(references_).fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void Ref::autorelease() const {
    AutoreleasePool::get().add(*this);
}

int Ref::getReferenceCount() const {
    return std::atomic_ref(references_).load(std::memory_order_relaxed);
}

}  // namespace engine
