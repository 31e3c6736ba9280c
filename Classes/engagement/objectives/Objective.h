#pragma once

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class ObjectiveProfile;

/// A saved counter of one kind of progress event ("Base/events/ProgressEvents.h"), for achievements and tasks.
///
/// While it listens (between `addObservers` and `removeObservers`) every event named by its profile's
/// `trackingEvent` that passes the profile's filters adds its amount to `currentCount`, or, with "setValueIfLarger",
/// raises the count to it. After each change it calls `eventProcessedSuccesfully`, and the owner decides what that
/// means: reaching `getNeeded` stops nothing, and the count goes on past it.
///
/// A derived class saves `currentCount` under keys of its own, and looks its profile up in its own table.
class Objective : public engine::Ref, public ObserverEventHandler {
public:
    /// Starts listening to the profile's event. Does nothing while the profile is missing.
    void addObservers();
    void removeObservers();

    /// Applies one progress event's map: {"eventAmount", "setValueIfLarger", and the sender's filters}.
    void processEvent(const engine::ValueMap& event);
    /// Whether the event passes the text, parameter and number filters of the profile.
    bool checkWithFilterDict(const engine::ValueMap& event) const;
    /// 100 once finished; else the count's share of what is needed, at most 100 (and below 0 for a negative count).
    float getPercentage() const;
    /// Reached what is needed, and not yet collected: its reward waits for the player.
    bool isRewardWaiting() const { return !isFinished() && currentCount >= getNeeded(); }

    /// After every event that changed the count, or added 0 to it.
    virtual void eventProcessedSuccesfully() = 0;
    virtual int getNeeded() const = 0;
    virtual bool isFinished() const = 0;
    /// Null when the content has no such record.
    virtual const ObjectiveProfile* getProfile() const = 0;

    int currentCount = 0;
};
