#pragma once

#include <vector>

#include "engine/core/AutoManagedPtr.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Takes the host's fingers and keys and delivers them to the layers on screen, from the topmost down.
class InputDispatcher {
public:
    /// Returns the layer that swallowed the touch, if one did.
    Layer* beginTouch(Vec2 location, int id = 0);
    void moveTouch(Vec2 location, int id = 0);
    void endTouch(Vec2 location, int id = 0);
    /// The system has taken the fingers away, as it does when the app leaves the screen.
    void cancelTouches();

    /// Presses and releases a key. While there is an overlay, only the overlay hears it.
    void pressKey(KeyCode key);

    /// The layer hears no more of the touches that it has claimed.
    void dropClaimsOf(const Layer& layer);

private:
    struct Finger {
        Touch touch;
        std::vector<AutoManagedPtr<Layer>> claimants;
        bool swallowed = false;
    };
    using OneByOne = void (Layer::*)(const Touch&);
    using AllAtOnce = void (Layer::*)(std::span<const Touch>);

    Finger* find(int id);
    void lift(int id, OneByOne oneByOne, AllAtOnce allAtOnce);
    /// Takes a copy, since the handlers may change the fingers.
    static void deliver(Finger finger, OneByOne oneByOne, AllAtOnce allAtOnce);
    static void deliverToAllAtOnce(const Touch& touch, AllAtOnce handler);

    std::vector<Finger> fingers_;
};

}  // namespace engine
