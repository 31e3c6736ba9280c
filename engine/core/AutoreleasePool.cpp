/*
 * Collects objects under a lock and later drops one reference to each. Clearing takes the whole
 * list at once, releases it unlocked and looks again, until nothing was added meanwhile or a pause
 * has begun.
 */
#include "engine/core/AutoreleasePool.h"

#include <mutex>

#include "engine/core/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::get() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(const Ref& object) {
    std::unique_lock lock(mutex_);
    objects_.push_back(&object);
}

void AutoreleasePool::clear() {
    // Destructors run outside the lock, and may create objects of their own.
    for (;;) {
        std::vector<const Ref*> due;
        {
            std::unique_lock lock(mutex_);
            if (pauses_ > 0 || objects_.empty()) return;
            due.swap(objects_);
        }
        for (const Ref* object : due) object->release();
    }
}

void AutoreleasePool::setPaused(bool paused) {
    std::unique_lock lock(mutex_);
    // A count and not a flag, so that the end of an inner pause leaves the outer one in force.
    pauses_ += paused ? 1 : -1;
}

bool AutoreleasePool::isPaused() const {
    std::shared_lock lock(mutex_);
    return pauses_ > 0;
}

}  // namespace engine
