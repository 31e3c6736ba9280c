#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

class TextInput;

/// The phone's keyboard. It is open for at most one text input at a time, and hands that one what the host says was
/// typed. While it is closed, typing does nothing.
class Keyboard : public Service<Keyboard> {
public:
    bool isOpen() const { return input_ != nullptr; }
    TextInput* getInput() const { return input_; }

    void insertText(std::string_view utf8);
    void deleteBackward();
    void pressReturn();
    /// What the back key does while the keyboard is open.
    void close();
    /// Closes the keyboard when a touch begins outside its input, even while the game blocks all touches.
    void touchBegan(Vec2 worldPoint);

private:
    friend class TextInput;

    TextInput* input_ = nullptr;
};

}  // namespace engine
