#pragma once

#include <functional>

#include "engine/text/TextInput.h"

namespace engine {

/// The text input of forms and chats. Set the callbacks that you need:
///
///     nameBox->onEditingEnded = [this](EditBox& box, EditBox::EndAction) { rename(box.getString()); };
class EditBox : public TextInput {
public:
    /// Only `Any` wraps over several lines.
    enum class InputMode { Any, EmailAddress, SingleLine };
    /// The caption of a phone keyboard's return key. Whatever it says, the key ends the editing.
    enum class ReturnType { Default, Done };

    static EditBox* create(Size size);

    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return inputMode_; }

    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }

    std::function<void(EditBox&)> onEditingBegan;
    std::function<void(EditBox&)> onTextChanged;
    std::function<void(EditBox&, EndAction)> onEditingEnded;

private:
    void editingBegan() override;
    void textEdited(Edit edit) override;
    void editingEnded(EndAction action) override;

    InputMode inputMode_ = InputMode::SingleLine;
    ReturnType returnType_ = ReturnType::Default;
};

}  // namespace engine
