#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace engine {

/// A change that a node makes over time. Actions.h builds the usual ones; derive from this for a new kind.
///
/// An action can be run again once it is done, and can appear twice in one sequence, but it runs on one node at a
/// time: give a second node a `clone`.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    /// A copy that has not started and has no tag.
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node& target);
    virtual void stop() { target_ = nullptr; }
    /// Advances by a frame. The first step only starts the clock, so that a slow frame does not eat the beginning.
    virtual void step(float dt);
    /// Shows the state at a progress from 0 to 1; an easing may overshoot either end.
    virtual void update(float /*progress*/) {}
    virtual bool isDone() const { return ticking_ && elapsed_ >= duration_; }

    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    /// Null unless the action is running.
    Node* getTarget() const { return target_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

private:
    Node* target_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    int tag_ = kNoTag;
    bool ticking_ = false;
};

}  // namespace engine
