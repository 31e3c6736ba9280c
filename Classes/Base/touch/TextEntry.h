#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"

// Layouts have no text inputs: they hold a label in its place, which gives it its box, font, colour and placeholder.
// The label stays behind, hidden.

/// Says which characters may be typed. An empty filter allows all of them.
using CharacterFilter = std::function<bool(char32_t)>;

/// A single-line box with a "done" key, whose placeholder is the label's text in a paler type. Its `onTextChanged` is
/// taken: it applies the filter.
engine::EditBox* replaceLabelWithEditBox(engine::Label& label, CharacterFilter filter, int maxLength, bool allowEmoji);

/// A maximum length of 0 sets no limit. Emoji are never allowed.
engine::TextField* replaceLabelWithTextField(engine::Label& label, CharacterFilter filter,
                                             std::function<void()> onAttach, std::function<void()> onDetach,
                                             int maxLength);

/// For an edit box or a text field.
std::string getTextOrPlaceholder(const engine::TextInput& input);
