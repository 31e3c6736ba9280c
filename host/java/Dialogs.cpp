/*
 * Keeps the open dialogs as a stack whose last entry is the one on screen. show and dismiss go
 * through JavaSide's queue and so change the stack later, on the thread that pumps it; a press
 * takes the top entry off at once and queues its action. Each change of the stack ends in redraw,
 * which builds the view of the top entry anew.
 */
#include "host/java/Dialogs.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "host/java/DialogView.h"
#include "host/java/JavaSide.h"

namespace host {

void Dialogs::show(Dialog dialog) {
    if (dialog.buttons.empty()) dialog.buttons.push_back({java_.words("OK")});
    java_.post([this, dialog = std::move(dialog)] {
        open_.push_back(dialog);
        redraw();
    });
}

void Dialogs::dismiss(std::string kind) {
    java_.post([this, kind = std::move(kind)] {
        if (std::erase_if(open_, [&](const Dialog& dialog) { return dialog.kind == kind; }) > 0) redraw();
    });
}

// Acts at once, as unloadLibrary drops whatever is still queued.
void Dialogs::dismissAll() {
    open_.clear();
    redraw();
}

bool Dialogs::press(std::string_view button) {
    if (open_.empty()) return false;
    const auto& buttons = open_.back().buttons;
    const auto found = std::ranges::find(buttons, button, &Dialog::Button::text);
    if (found == buttons.end()) return false;
    pressAt(found - buttons.begin());
    return true;
}

void Dialogs::pressAt(size_t index) {
    Dialog& dialog = open_.back();
    Dialog::Button& button = dialog.buttons[index];
    // The action is moved out before pop_back destroys the dialog that holds it, and runs from the
    // queue once this dialog is gone.
    if (button.sends) {
        if (dialog.written.empty()) return;
        java_.post([sends = std::move(button.sends), written = std::move(dialog.written)] { sends(written); });
    } else if (button.action) {
        java_.post(std::move(button.action));
    }
    open_.pop_back();
    redraw();
}

// Kept with the dialog rather than in its view, which a dialog shown above it and closed again draws anew.
void Dialogs::write(std::string text) {
    if (!open_.empty()) open_.back().written = std::move(text);
}

void Dialogs::redraw() {
    if (!engine::Director::exists()) return;
    const auto onPress = [this](size_t index) { pressAt(index); };
    const auto onWrite = [this](std::string text) { write(std::move(text)); };
    engine::Director::get().setOverlay(open_.empty() ? nullptr : DialogView::create(open_.back(), onPress, onWrite));
}

}  // namespace host
