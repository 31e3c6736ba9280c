#include "engine/text/TextInput.h"

#include <algorithm>
#include <cmath>

#include <utf8.h>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Keyboard.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

constexpr float kCursorWidth = 3;
constexpr float kCursorBlink = 0.5f;
/// Lets letters reach a little over and under a box that is no higher than they are. In ems.
constexpr float kOverhang = 0.15f;
/// The height in ems that the letters of a line take; the rest of the line is blank.
constexpr float kLetterHeight = 1.15f;
/// Keeps a count of lines whole where a height is a whole number of them.
constexpr float kRounding = 1e-3f;

/// The lines of a text laid out without a height of its own, whose box is as high as they are, rounded up.
int lineCount(const TextMetrics& text) {
    return std::max(1, static_cast<int>(std::floor(text.box.height / text.lineHeight + kRounding)));
}

/// How many lines' letters a box of that height has room for, one at least: the last needs only its letters' height.
int linesThatFit(float height, const TextMetrics& text) {
    const float further = (height - kLetterHeight * text.fontSize) / text.lineHeight;
    return 1 + std::max(0, static_cast<int>(std::floor(further + kRounding)));
}

/// Valid UTF-8 without line breaks, of at most `maxLength` characters.
std::string acceptable(std::string_view text, int maxLength) {
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    std::ranges::replace_if(
        characters, [](char32_t character) { return character < U' '; }, U' ');
    if (maxLength > 0 && std::ssize(characters) > maxLength) characters.resize(maxLength);
    return utf8::utf32to8(characters);
}

}  // namespace

TextInput::~TextInput() {
    if (isEditing()) Keyboard::get().input_ = nullptr;
}

bool TextInput::init(Size size) {
    window_ = ClippingRectangleNode::create();
    label_ = Label::create();
    cursor_ = Sprite::create();
    label_->setAnchorPoint(anchor::kBottomLeft);
    cursor_->setAnchorPoint(anchor::kLeft);
    window_->addChild(label_);
    window_->addChild(cursor_);
    window_->setCascadeOpacityEnabled(true);
    addChild(window_);

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacityEnabled(true);
    setTouchEnabled(true);
    setContentSize(size);
    return true;
}

void TextInput::setString(std::string_view text) {
    text_ = acceptable(text, maxLength_);
    refresh();
}

void TextInput::setMaxLength(int length) {
    maxLength_ = length;
    setString(text_);
}

void TextInput::setFont(std::string_view fontName, float fontSize) {
    textStyle_.fontName = fontFileName(fontName);
    textStyle_.fontSize = fontSize;
    refresh();
}

void TextInput::setFontColor(Color4B color) {
    textStyle_.color = color;
    refresh();
}

void TextInput::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    refresh();
}

void TextInput::setPlaceholderFont(std::string_view fontName, float fontSize) {
    placeholderStyle_.fontName = fontFileName(fontName);
    placeholderStyle_.fontSize = fontSize;
    refresh();
}

void TextInput::setPlaceholderFontColor(Color4B color) {
    placeholderStyle_.color = color;
    refresh();
}

void TextInput::setTextHorizontalAlignment(TextHAlignment alignment) {
    horizontalAlignment_ = alignment;
    refresh();
}

void TextInput::setTextVerticalAlignment(TextVAlignment alignment) {
    verticalAlignment_ = alignment;
    refresh();
}

void TextInput::setMultiline(bool multiline) {
    multiline_ = multiline;
    refresh();
}

void TextInput::setContentSize(Size size) {
    Layer::setContentSize(size);
    refresh();
}

void TextInput::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) closeKeyboard();
}

void TextInput::openKeyboard() {
    if (!enabled_ || isEditing()) return;

    Keyboard& keyboard = Keyboard::get();
    keyboard.close();
    keyboard.input_ = this;
    refresh();
    editingBegan();
}

void TextInput::closeKeyboard(EndAction action) {
    if (!isEditing()) return;

    Keyboard::get().input_ = nullptr;
    refresh();
    editingEnded(action);
}

bool TextInput::isEditing() const {
    return Keyboard::exists() && Keyboard::get().getInput() == this;
}

bool TextInput::onTouchBegan(const Touch& touch) {
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->showsChildrenAt(touch.getLocation())) return false;
    }
    return enabled_ && isVisibleInTree() && isBeingTouched(touch);
}

void TextInput::onTouchEnded(const Touch& touch) {
    if (isBeingTouched(touch)) openKeyboard();
}

void TextInput::onExit() {
    closeKeyboard();
    Layer::onExit();
}

void TextInput::edit(std::string_view newText, Edit kind) {
    if (acceptable(newText, maxLength_) == text_) return;
    setString(newText);
    textEdited(kind);
}

void TextInput::refresh() {
    if (!window_) return;
    const Size size = getContentSize();
    const float overhang = multiline_ ? 0 : kOverhang * textStyle_.fontSize;
    window_->setClippingRegion({0, -overhang, size.width, size.height + 2 * overhang});

    // The placeholder makes way for the cursor, as it is often in the very colour of the text.
    if (text_.empty() && !isEditing()) {
        TextStyle style = placeholderStyle_;
        style.dimensions = size;
        style.horizontalAlignment = horizontalAlignment_;
        style.verticalAlignment = verticalAlignment_;
        style.overflow = TextOverflow::Shrink;
        label_->setStyle(style);
        label_->setString(DisplayText(placeholder_));
        label_->setPosition({});
    } else {
        placeText();
    }

    cursor_->stopAllActions();
    cursor_->setVisible(isEditing());
    if (isEditing()) cursor_->runAction(repeatForever(sequence(delay(kCursorBlink), toggleVisibility())));
}

void TextInput::placeText() {
    const Size room = getContentSize() - Size(kCursorWidth, 0);
    TextStyle style = textStyle_;
    style.dimensions = {multiline_ ? room.width : 0, 0};
    style.horizontalAlignment = horizontalAlignment_;
    // The lines stand on the foot of the label's box, a whole number of lines from it.
    if (multiline_) style.verticalAlignment = TextVAlignment::Bottom;
    label_->setString({});
    label_->setStyle(style);
    label_->setString(DisplayText(text_));

    // Of a text that does not fit, the end shows while it is edited, and the beginning otherwise.
    const TextMetrics text = Typesetter::get().measure(text_, style);
    const Size spare = room - text.box;
    const float overflowShare = isEditing() ? 1 : 0;
    Vec2 corner{spare.width * (spare.width < 0 ? overflowShare : shareOf(horizontalAlignment_)),
                spare.height * (1 - shareOf(verticalAlignment_))};

    // Lines that do not all fit scroll by whole lines, in a window of as many as the box has room for, placed in the
    // box as the text is aligned: no part of a line out of the window shows along its edges.
    const int lines = multiline_ ? lineCount(text) : 1;
    const int shown = linesThatFit(room.height, text);
    if (lines > shown) {
        const float window = static_cast<float>(shown) * text.lineHeight;
        const float windowFoot = (room.height - window) * (1 - shareOf(verticalAlignment_));
        const float hidden = static_cast<float>(lines - shown) * text.lineHeight;
        corner.y = windowFoot - hidden * (1 - overflowShare);
        window_->setClippingRegion({0, windowFoot, getContentSize().width, window});
    }
    label_->setPosition(corner);

    cursor_->setContentSize({kCursorWidth, style.fontSize});
    cursor_->setColor(style.color.rgb());
    cursor_->setPosition(corner + Vec2(text.endX, text.lineHeight / 2));
}

}  // namespace engine
