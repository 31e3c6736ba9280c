#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;
struct SkeletonClip;

/// One playing of an animation. Its listeners may start, queue or clear animations.
struct TrackEntry {
    using Listener = std::function<void(const TrackEntry&)>;
    using EventListener = std::function<void(const TrackEntry&, std::string_view event)>;

    /// Where in the animation it stands: wrapped when it loops, else held at the end.
    float getAnimationTime() const;

    const SkeletonClip* animation = nullptr;
    bool loop = false;
    double time = 0;  ///< Since it began.

    EventListener onEvent;
    Listener onCompleted;  ///< At the end of the animation, and of each round of a loop.
    Listener onEnded;      ///< When it has been cleared or replaced, and no longer moves the skeleton.
};

/// Plays one animation after another on a skeleton, and cross-fades from each into the next.
class AnimationState {
public:
    explicit AnimationState(Skeleton& skeleton) : skeleton_(skeleton) {}

    /// How long `to` takes to fade in when it follows `from`. Without a mix it takes over at once.
    void setMix(const SkeletonClip& from, const SkeletonClip& to, float duration);

    /// Plays an animation now, and forgets those that wait.
    void setAnimation(const SkeletonClip& animation, bool loop);
    /// Plays an animation after the others: when the one before it ends, or ends its round.
    void addAnimation(const SkeletonClip& animation, bool loop);
    /// Stops, leaving the skeleton as it stands.
    void clear();

    TrackEntry* getCurrent() const { return current_.get(); }

    /// Advances, poses the skeleton, and only then calls the listeners.
    void update(float dt);

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    float mixBetween(const TrackEntry& from, const TrackEntry& to) const;
    void start(EntryPtr entry);
    void advanceCurrent(double dt);
    void endFadingOut();
    void pose();
    void tell(const EntryPtr& entry, TrackEntry::Listener TrackEntry::*listener);
    void callListeners();

    Skeleton& skeleton_;
    std::map<std::pair<const SkeletonClip*, const SkeletonClip*>, float> mixes_;
    EntryPtr current_;
    EntryPtr fadingOut_;
    std::deque<EntryPtr> waiting_;
    std::deque<std::function<void()>> dueCalls_;
};

}  // namespace engine
