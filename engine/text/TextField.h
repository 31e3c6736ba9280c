#pragma once

#include <functional>

#include "engine/text/TextInput.h"

namespace engine {

/// A text input that wraps within its content size and reports everything through one listener.
class TextField : public TextInput {
public:
    enum class Event { AttachedToKeyboard, DetachedFromKeyboard, InsertedText, DeletedBackward };

    static TextField* create(std::string_view placeholder, std::string_view fontName, float fontSize, Size size);

    std::function<void(TextField&, Event)> onEvent;

private:
    void editingBegan() override;
    void textEdited(Edit edit) override;
    void editingEnded(EndAction action) override;
    void report(Event event);
};

}  // namespace engine
