#include "host/java/Dialogs.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "host/java/DialogView.h"
#include "host/java/JavaSide.h"

namespace host {

void Dialogs::show(Dialog dialog) {
    if (dialog.buttons.empty()) dialog.buttons.push_back({"OK"});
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
    if (auto& action = open_.back().buttons[index].action) java_.post(std::move(action));
    open_.pop_back();
    redraw();
}

void Dialogs::redraw() {
    if (!engine::Director::exists()) return;
    const auto onPress = [this](size_t index) { pressAt(index); };
    engine::Director::get().setOverlay(open_.empty() ? nullptr : DialogView::create(open_.back(), onPress));
}

}  // namespace host
