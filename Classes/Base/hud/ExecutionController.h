#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"

class QELLayer;

/// The stack of open screens, and the queue of those that wait for their turn.
///
/// Every screen has a numbered slot, which the HUD chooses. The last screen of the highest slot is the one on top, for
/// the back key and the header; drawing order is simply the order of arrival. A queued screen starts when its slot is
/// empty, and none overtakes another.
class ExecutionController {
public:
    using Screens = std::vector<engine::AutoManagedPtr<QELLayer>>;

    /// The nodes that started screens are added to.
    struct Areas {
        engine::Node& withFooter;
        engine::Node& withoutFooter;
        engine::Node& fullScreen;
        engine::Node& overHeader;  ///< The full screen again, in front of the header's buttons.
    };

    static const Screens EMPTY_EXECUTION_OBJECT_VECTOR;

    static ExecutionController& get();

    explicit ExecutionController(const Areas& areas) : areas_(areas) {}

    // Both ignore null, and a screen that is open or waiting already unless it allows duplicates.
    void add(QELLayer* screen);
    void addToQueue(QELLayer* screen);
    bool isDuplicate(const QELLayer& screen) const;

    /// Starts the first waiting screen if its slot is free.
    void select();
    void onMenuExit(const QELLayer& screen);

    /// Drops the queue and removes every screen at once.
    void removeAll();
    /// Drops the queue and has every screen close in its own way, from the top down.
    void exitAll();

    const Screens& getAllActiveObjects(int slot) const;
    /// The last screen started in the slot, or null.
    QELLayer* getActiveObject(int slot) const;
    /// Of all slots, from the top down.
    Screens getActiveObjectsFromTop() const;
    int getActiveObjectCount(int slot) const;
    int getActivePopupCount(int slot) const;
    int getQueueCount() const { return static_cast<int>(queue_.size()); }
    int getQueueCountForSlot(int slot) const;
    /// 0 when no screen is open.
    int getTopSlot() const;

private:
    void activate(QELLayer& screen, bool fromQueue);
    void onStart(QELLayer& screen, bool fromQueue);
    void dropQueue();

    Areas areas_;
    std::map<int, Screens> activeObjects_;  ///< By slot; no list is empty.
    std::deque<engine::AutoManagedPtr<QELLayer>> queue_;
};
