#pragma once

#include "engine/actions/Action.h"
#include "engine/core/AutoManagedPtr.h"

namespace engine {

/// Runs one action and then an endless one, so that an idle loop can start late and still be tagged and stopped as one.
class DelayedRepeatForever : public Action {
public:
    /// `repeated` is a `repeatForever`. Null when an action is missing.
    static DelayedRepeatForever* create(float delaySeconds, Action* repeated);
    static DelayedRepeatForever* create(Action* first, Action* repeated);
    bool init(Action* first, Action* repeated);

    DelayedRepeatForever* clone() const override;
    void startWithTarget(Node& target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    AutoManagedPtr<Action> first_;
    AutoManagedPtr<Action> repeated_;
};

}  // namespace engine
