/*
 * Passes what the host says was typed to the one open text input, and does nothing without one.
 * Typing and deleting work at the end of the text, and edit receives the whole new string.
 */
#include "engine/text/Keyboard.h"

#include <utf8.h>

#include "engine/text/TextInput.h"

namespace engine {

void Keyboard::insertText(std::string_view utf8) {
    if (input_) input_->edit(input_->getString() + std::string(utf8), TextInput::Edit::Insert);
}

void Keyboard::deleteBackward() {
    if (!input_ || input_->getString().empty()) return;

    const std::string& text = input_->getString();
    auto lastCharacter = text.end();
    // Steps back over a whole code point, so that both bytes of an "é" go together.
    utf8::prior(lastCharacter, text.begin());
    input_->edit(std::string(text.begin(), lastCharacter), TextInput::Edit::Delete);
}

void Keyboard::pressReturn() {
    if (input_) input_->closeKeyboard(TextInput::EndAction::Return);
}

void Keyboard::close() {
    if (input_) input_->closeKeyboard();
}

void Keyboard::touchBegan(Vec2 worldPoint) {
    if (input_ && !input_->isPointInRect(worldPoint)) close();
}

}  // namespace engine
