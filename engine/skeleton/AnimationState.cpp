/*
 * Plays one entry at a time on a skeleton, with at most one earlier entry fading out. `update`
 * moves both on, starts the next waiting entry when the current round ends, then poses the
 * skeleton. What listeners should hear is queued in `dueCalls_` on the way and called last, so
 * that they may change what plays. Entries point to their clips without owning them, so a clip
 * must outlive its entries and queued calls.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

/// How often an entry has passed a moment of its animation by `time`.
double timesPassed(const TrackEntry& entry, float moment, double time) {
    // In a loop of duration 2, a moment at 0.5 has been passed 3 times by 4.6: at 0.5, 2.5 and
    // 4.5. Nothing counts as passed at time 0, so an event at 0 fires on the first advance.
    const float duration = entry.animation->duration;
    if (time <= 0 || time < moment) return 0;
    return entry.loop && duration > 0 ? std::floor((time - moment) / duration) + 1 : 1;
}

}  // namespace

float TrackEntry::getAnimationTime() const {
    const double duration = animation->duration;
    return static_cast<float>(loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration));
}

void AnimationState::setMix(const SkeletonClip& from, const SkeletonClip& to, float duration) {
    mixes_[{&from, &to}] = duration;
}

void AnimationState::setAnimation(const SkeletonClip& animation, bool loop) {
    waiting_.clear();
    start(std::make_shared<TrackEntry>(TrackEntry{&animation, loop}));
}

void AnimationState::addAnimation(const SkeletonClip& animation, bool loop) {
    if (!current_) return setAnimation(animation, loop);
    waiting_.push_back(std::make_shared<TrackEntry>(TrackEntry{&animation, loop}));
}

// Skips `endFadingOut`, whose rewind would touch the pose. The `onEnded` calls wait in the queue,
// which `update` empties even when nothing plays.
void AnimationState::clear() {
    waiting_.clear();
    tell(std::exchange(fadingOut_, nullptr), &TrackEntry::onEnded);
    tell(std::exchange(current_, nullptr), &TrackEntry::onEnded);
}

void AnimationState::update(float dt) {
    if (current_) {
        if (fadingOut_) fadingOut_->time += dt;

        // For a loop of duration 2 at time 5, the round ends at 6. A frame of 1.5 then takes the
        // old entry to 6.5 and the new one to 0.5. An entry already past its end has 0 left, so
        // its successor gets the whole frame.
        const float duration = current_->animation->duration;
        const double roundEnd =
            current_->loop ? (timesPassed(*current_, duration, current_->time) + 1) * duration : duration;
        const double untilRoundEnd = std::max(roundEnd - current_->time, 0.0);
        advanceCurrent(dt);
        if (!waiting_.empty() && dt >= untilRoundEnd) {
            start(std::move(waiting_.front()));
            waiting_.pop_front();
            advanceCurrent(dt - untilRoundEnd);
        }
        pose();
    }
    skeleton_.updateWorldTransform();
    callListeners();
}

float AnimationState::mixBetween(const TrackEntry& from, const TrackEntry& to) const {
    const auto found = mixes_.find({from.animation, to.animation});
    return found == mixes_.end() ? 0 : found->second;
}

void AnimationState::start(EntryPtr entry) {
    // There is room for one fading entry, so a third animation cuts the first one's fade short.
    endFadingOut();
    fadingOut_ = std::exchange(current_, std::move(entry));
}

void AnimationState::advanceCurrent(double dt) {
    const double before = std::exchange(current_->time, current_->time + dt);
    // Compares counts, so a frame that spans several rounds still makes one call.
    const auto justPassed = [&](float moment) {
        return timesPassed(*current_, moment, current_->time) > timesPassed(*current_, moment, before);
    };
    for (const Key<std::string>& event : current_->animation->events.keys) {
        if (!justPassed(event.time)) continue;
        dueCalls_.push_back([entry = current_, &event] {
            if (const auto listener = entry->onEvent) listener(*entry, event.value);
        });
    }
    if (justPassed(current_->animation->duration)) tell(current_, &TrackEntry::onCompleted);
}

void AnimationState::endFadingOut() {
    if (fadingOut_) fadingOut_->animation->rewind(skeleton_);
    tell(std::exchange(fadingOut_, nullptr), &TrackEntry::onEnded);
}

void AnimationState::pose() {
    // A mix of 0 ends the fade here, before it could become the divisor below.
    if (fadingOut_ && current_->time >= mixBetween(*fadingOut_, *current_)) endFadingOut();

    float share = 1;
    current_->animation->rewind(skeleton_);
    if (fadingOut_) {
        // At 0.1 seconds into a mix of 0.4, the new animation gets 0.25 and the old one 0.75.
        share = static_cast<float>(current_->time / mixBetween(*fadingOut_, *current_));
        fadingOut_->animation->rewind(skeleton_);
        fadingOut_->animation->add(skeleton_, fadingOut_->getAnimationTime(), 1 - share);
    }
    current_->animation->add(skeleton_, current_->getAnimationTime(), share);
    current_->animation->switchPictures(skeleton_, current_->getAnimationTime());
}

void AnimationState::tell(const EntryPtr& entry, TrackEntry::Listener TrackEntry::*listener) {
    if (!entry) return;
    dueCalls_.push_back([entry, listener] {
        // A copy, because a listener may replace itself.
        if (const auto call = *entry.*listener) call(*entry);
    });
}

void AnimationState::callListeners() {
    // Each call leaves the queue before it runs, because a listener may queue more; those run in
    // this loop too.
    while (!dueCalls_.empty()) {
        const auto call = std::move(dueCalls_.front());
        dueCalls_.pop_front();
        call();
    }
}

}  // namespace engine
