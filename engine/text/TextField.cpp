/*
 * Turns the editing hooks that TextInput calls into events for a single listener, and builds a
 * multiline field whose placeholder has the text's font, in gray.
 */
#include "engine/text/TextField.h"

namespace engine {

TextField* TextField::create(std::string_view placeholder, std::string_view fontName, float fontSize, Size size) {
    auto* field = createObjectFunction<TextField>(size);
    field->setMultiline(true);
    field->setFont(fontName, fontSize);
    field->setPlaceholderFont(fontName, fontSize);
    field->setPlaceholderFontColor(colors::kGray);
    field->setPlaceholder(placeholder);
    return field;
}

void TextField::editingBegan() {
    report(Event::AttachedToKeyboard);
}

void TextField::textEdited(Edit edit) {
    report(edit == Edit::Insert ? Event::InsertedText : Event::DeletedBackward);
}

void TextField::editingEnded(EndAction) {
    report(Event::DetachedFromKeyboard);
}

void TextField::report(Event event) {
    // The listener is copied first, so that it may replace or clear `onEvent` while it runs.
    if (const auto listener = onEvent) listener(*this, event);
}

}  // namespace engine
