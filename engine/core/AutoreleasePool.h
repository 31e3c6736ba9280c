#pragma once

#include <shared_mutex>
#include <vector>

namespace engine {

class Ref;

/// Holds the first reference of every newly created object until the end of the frame.
///
/// Any thread may add to it. A worker pauses the pool while it builds objects, so that the main thread's frames do not
/// release them under it.
class AutoreleasePool {
public:
    static AutoreleasePool& get();

    void add(const Ref& object);
    /// Releases everything in the pool, unless it is paused.
    void clear();

    /// Pauses nest: the pool drains again once every pause has been matched by a resume.
    void setPaused(bool paused);
    bool isPaused() const;

    /// Pauses the pool for a scope.
    class Pause {
    public:
        Pause() { get().setPaused(true); }
        ~Pause() { get().setPaused(false); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
    };

private:
    mutable std::shared_mutex mutex_;
    std::vector<const Ref*> objects_;
    int pauses_ = 0;
};

}  // namespace engine
