#include "engine/text/EditBox.h"

// Each callback is copied before it is called, so that it may replace itself.

namespace engine {

EditBox* EditBox::create(Size size) {
    return createObjectFunction<EditBox>(size);
}

void EditBox::setInputMode(InputMode mode) {
    inputMode_ = mode;
    setMultiline(mode == InputMode::Any);
}

void EditBox::editingBegan() {
    if (const auto callback = onEditingBegan) callback(*this);
}

void EditBox::textEdited(Edit) {
    if (const auto callback = onTextChanged) callback(*this);
}

void EditBox::editingEnded(EndAction action) {
    if (const auto callback = onEditingEnded) callback(*this, action);
}

}  // namespace engine
