/*
 * Turns one text of fields into an alert and reports the clicked button to native code, with the
 * caller's tag.
 */
#include "host/java/classes/OrvaAlertDialog.h"

#include <algorithm>

#include "host/java/Dialogs.h"

namespace host::java {
namespace {

constexpr const char* kKind = "alert";
constexpr int kButtonFields = 3;

const StandInClass::Registration<OrvaAlertDialog> registration;

/// Cuts the text after the last separator off `fields`.
std::string takeLastField(std::string& fields) {
    // An empty result means either an empty field or no separator at all; in the second case
    // `fields` stays as it was.
    const size_t separator = fields.rfind(';');
    if (separator == std::string::npos) return {};
    std::string field = fields.substr(separator + 1);
    fields.resize(separator);
    return field;
}

}  // namespace

OrvaAlertDialog::OrvaAlertDialog(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/OrvaAlertDialog") {
    method("cancelAlert", [this] { java_.dialogs().dismiss(kKind); });
}

void OrvaAlertDialog::spawn(std::string fields, int tag) {
    // The buttons are read from the end, so that the message may hold the separator.
    Dialog dialog{.kind = kKind};
    // "Hi;a;b;OK;;" gives up two empty fields and "OK", which leaves "Hi" as title and "a;b" as
    // message. Inserting at the front restores the order, and each button keeps the index of its
    // field even when an earlier one is empty.
    for (int index = kButtonFields - 1; index >= 0; --index) {
        std::string text = takeLastField(fields);
        if (text.empty()) continue;
        auto click = [this, index, tag] { java_.callNative("OrvaAlertDialog.buttonClicked", index, tag); };
        dialog.buttons.insert(dialog.buttons.begin(), {std::move(text), click});
    }
    // Without a separator the whole text is the title, and the erase below leaves an empty
    // message.
    const size_t separator = std::min(fields.find(';'), fields.size());
    dialog.title = fields.substr(0, separator);
    dialog.message = fields.erase(0, separator + 1);
    java_.dialogs().show(std::move(dialog));
}

}  // namespace host::java
