#pragma once

#include <span>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode { OneByOne, AllAtOnce };

/// A node that can take touches and keys. It starts as large as the window and is placed by its bottom left corner.
///
/// Input goes to the layers from the topmost down, wherever the touch is and whether or not they are visible: a layer
/// decides in `onTouchBegan` what it wants. The handlers are public so that an owner can forward its touches to them.
class Layer : public Node {
public:
    static Layer* create();

    Layer();

    /// Turning touch off, or changing the mode, drops the touches that the layer was following.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    /// Whether a touch that the layer claims is kept from the layers below. True unless changed.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    bool isSwallowingTouches() const { return swallowsTouches_; }

    /// One by one: true claims the touch, and only a claimed touch is followed to its end.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    /// All at once: the touches that no layer has swallowed.
    virtual void onTouchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesMoved(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesEnded(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesCancelled(std::span<const Touch> /*touches*/) {}

    void setKeyboardEnabled(bool enabled) { keyboardEnabled_ = enabled; }
    bool isKeyboardEnabled() const { return keyboardEnabled_; }
    virtual void onKeyPressed(KeyCode /*key*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}

private:
    void dropTouches();

    TouchMode touchMode_ = TouchMode::OneByOne;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keyboardEnabled_ = false;
};

/// Turns touch off for every layer and menu in the tree, so that they get only the touches forwarded to them.
void disableTouchesRecursively(Node& root);

}  // namespace engine
