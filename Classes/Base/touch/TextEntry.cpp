/*
 * Puts a live text input where a layout holds a label. Both replace functions build the input from
 * the label's font, size and text and hook the character filter to its change callback. They then
 * pass it to `takePlaceOf`, which copies position, scale and colour, hides the label and adds the
 * input to the same parent. The label must therefore be in the scene tree, under a parent, before
 * it is replaced.
 */
#include "Base/touch/TextEntry.h"

#include <cmath>
#include <cstdint>

#include "Base/util/StringHelpers.h"
#include "engine/text/EditBox.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextField.h"

using namespace engine;

namespace {

/// A placeholder is the label's colour at this opacity, so that a hint never passes for what the player typed.
constexpr std::uint8_t kHintAlpha = 128;

// Drops the fraction rather than rounding, so 23.7 becomes 23.
float wholeFontSize(const Label& label) {
    return std::trunc(getLabelTTFFontSize(label));
}

// The position is copied as it stands, which is right only because the input joins the label's own
// parent and so shares its coordinates.
void takePlaceOf(Label& label, TextInput& input, int maxLength) {
    input.setAnchorPoint(label.getAnchorPoint());
    input.setPosition(label.getPosition());
    input.setScale(label.getScaleX(), label.getScaleY());
    input.setCascadeOpacityEnabled(label.isCascadeOpacityEnabled());
    input.setTextHorizontalAlignment(label.getHorizontalAlignment());
    input.setFontColor(label.getTextColor());
    input.setMaxLength(maxLength);

    label.setVisible(false);
    label.getParent()->addChild(&input);
}

// Writes the text back only when the filter took something out, so legal typing does not set the
// string again.
void keepLegalCharacters(TextInput& input, const CharacterFilter& filter, bool allowEmoji) {
    const std::string legal = getStringWithLegalCharacters(input.getString(), filter, allowEmoji);
    if (legal != input.getString()) input.setString(legal);
}

}  // namespace

EditBox* replaceLabelWithEditBox(Label& label, CharacterFilter filter, int maxLength, bool allowEmoji) {
    EditBox* box = EditBox::create(label.getContentSize());
    box->setInputMode(EditBox::InputMode::SingleLine);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setFont(getLabelTTFFontName(label), wholeFontSize(label));
    box->setPlaceholderFont(getLabelTTFFontName(label), wholeFontSize(label));
    Color4B hint = label.getTextColor();
    // Scales the label's own opacity: 255 gives 128, and a label already at 128 gives 64.
    hint.a = static_cast<std::uint8_t>(hint.a * kHintAlpha / 255);
    box->setPlaceholderFontColor(hint);
    box->setPlaceholder(label.getString());
    // The box calls this long after the function has returned, so the closure owns the filter.
    box->onTextChanged = [filter = std::move(filter), allowEmoji](EditBox& changed) {
        keepLegalCharacters(changed, filter, allowEmoji);
    };
    takePlaceOf(label, *box, maxLength);
    return box;
}

TextField* replaceLabelWithTextField(Label& label, CharacterFilter filter, std::function<void()> onAttach,
                                     std::function<void()> onDetach, int maxLength) {
    TextField* field =
        TextField::create(label.getString(), getLabelTTFFontName(label), wholeFontSize(label), label.getContentSize());
    field->setTextVerticalAlignment(label.getVerticalAlignment());
    // Captures by value, since the filter and both callbacks are used after this call. Either
    // callback may be empty and is then skipped.
    field->onEvent = [=](TextField& sender, TextField::Event event) {
        if (event == TextField::Event::AttachedToKeyboard && onAttach) onAttach();
        if (event == TextField::Event::DetachedFromKeyboard && onDetach) onDetach();
        if (event == TextField::Event::InsertedText) keepLegalCharacters(sender, filter, /*allowEmoji=*/false);
    };
    takePlaceOf(label, *field, maxLength);
    return field;
}

std::string getTextOrPlaceholder(const TextInput& input) {
    return input.getString().empty() ? input.getPlaceholder() : input.getString();
}
