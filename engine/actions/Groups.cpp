/*
 * Builds larger actions from smaller ones, which run in turn, side by side or round after round. A
 * sequence and a parallel group get their length from their members and translate their own
 * progress into each member's, while the endless repeat passes on frame times and restarts its
 * round. A member's target doubles as the sign that it is running, so starting and stopping must
 * stay paired. Copies clone their members and share no running state.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Log.h"

// The actions that are made of other actions. Any member's callback may stop the whole group, which then has no target.

namespace engine {

namespace {

using Members = std::vector<AutoManagedPtr<Action>>;

class RepeatForever final : public Action {
public:
    explicit RepeatForever(Action& round) : round_(&round) {}

    Action* clone() const override { return makeAutoreleased<RepeatForever>(*round_->clone()); }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        round_->startWithTarget(target);
    }

    void stop() override {
        round_->stop();
        Action::stop();
    }

    void step(float dt) override {
        round_->step(dt);
        // The target is checked first because the round's own callback may just have stopped this
        // action.
        if (!getTarget() || !round_->isDone()) return;

        // The next round takes up what was left of the frame, so that an endless spin does not stutter.
        const float duration = round_->getDuration();
        // A round of 0.5 s that has reached 0.6 s leaves 0.1 s. Whole rounds missed in a long
        // frame are dropped, so 1.6 s leaves 0.1 s as well.
        const float overrun = duration > 0 ? std::fmod(round_->getElapsed(), duration) : 0;
        round_->startWithTarget(*getTarget());
        // A round without length has no time to catch up on; it runs again at the next step.
        if (duration == 0) return;
        round_->step(0);
        if (getTarget()) round_->step(overrun);
    }

    bool isDone() const override { return false; }

private:
    AutoManagedPtr<Action> round_;
};

// Null actions are left out silently and endless ones with an error, because a group takes its
// length from its members.
Members membersOf(const std::vector<Action*>& actions) {
    Members members;
    for (Action* action : actions) {
        if (dynamic_cast<RepeatForever*>(action)) {
            logError("An endless action cannot be part of a group");
        } else if (action) {
            members.push_back(action);
        }
    }
    return members;
}

Members clonesOf(const Members& members) {
    Members clones;
    for (const Action* member : members) clones.push_back(member->clone());
    return clones;
}

class Sequence final : public Action {
public:
    explicit Sequence(Members members) : members_(std::move(members)) {
        float total = 0;
        for (const Action* member : members_) total += member->getDuration();
        setDuration(total);
    }

    Action* clone() const override { return makeAutoreleased<Sequence>(clonesOf(members_)); }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        current_ = 0;
        currentStart_ = 0;
    }

    void stop() override {
        // Members before the current one were stopped as they finished, and later ones have not
        // started. After the last member there is nothing left to stop.
        if (current_ < members_.size()) members_[current_]->stop();
        Action::stop();
    }

    void update(float progress) override {
        // Kept for the whole loop, since a callback may clear the group's target. Instant members
        // that follow still run on it; the check below ends the loop at the first one with a
        // length.
        Node& target = *getTarget();
        const float time = progress * getDuration();
        for (; current_ < members_.size(); ++current_) {
            Action& member = *members_[current_];
            const float duration = member.getDuration();
            if (duration > 0 && !getTarget()) return;

            if (!member.getTarget()) member.startWithTarget(target);
            // With members of 1, 0 and 2 s, progress 0.5 means 1.5 s: the first two finish and the
            // third gets 0.5 / 2 = 0.25. Testing progress as well keeps rounding from holding back
            // the last member at the end.
            if (duration > 0 && progress < 1 && time < currentStart_ + duration) {
                // An easing may carry the time back before this member's start. The member then
                // waits at 0, as finished ones are not reopened.
                member.update(std::max(time - currentStart_, 0.f) / duration);
                return;
            }
            member.update(1);
            member.stop();
            currentStart_ += duration;
        }
    }

private:
    Members members_;
    std::size_t current_ = 0;
    float currentStart_ = 0;
};

class Together final : public Action {
public:
    explicit Together(Members members) : members_(std::move(members)) {
        for (const Action* member : members_) setDuration(std::max(getDuration(), member->getDuration()));
    }

    Action* clone() const override { return makeAutoreleased<Together>(clonesOf(members_)); }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        for (Action* member : members_) member->startWithTarget(target);
    }

    void stop() override {
        for (Action* member : members_) member->stop();
        Action::stop();
    }

    void update(float progress) override {
        const float time = progress * getDuration();
        for (Action* member : members_) {
            // A member without a target has finished, or a callback has stopped the whole group
            // during this loop.
            if (!member->getTarget()) continue;
            const float duration = member->getDuration();
            // With members of 1 and 2 s, progress 0.25 gives them 0.5 and 0.25; at 0.75 the
            // shorter one is past its end, gets 1 and is stopped.
            if (duration > 0 && duration == getDuration()) {
                member->update(progress);  // The longest members follow an easing past either end.
            } else if (duration > 0 && time < duration) {
                member->update(time / duration);
            } else {
                member->update(1);
                member->stop();
            }
        }
    }

private:
    Members members_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& actions) {
    return makeAutoreleased<Sequence>(membersOf(actions));
}

Action* together(const std::vector<Action*>& actions) {
    return makeAutoreleased<Together>(membersOf(actions));
}

// The list names one action several times without cloning it, which works because a sequence stops
// each member before it starts the next. A count of zero or less gives an empty sequence.
Action* repeat(Action* action, int times) {
    return sequence(std::vector(std::max(times, 0), action));
}

Action* repeatForever(Action* action) {
    return action ? makeAutoreleased<RepeatForever>(*action) : nullptr;
}

Action* tagged(int tag, Action* action) {
    if (action) action->setTag(tag);
    return action;
}

}  // namespace engine
