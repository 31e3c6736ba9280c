#include "Base/animation/AnimatedLabelTTF.h"

#include <utility>
#include <vector>

#include "engine/text/LabelTTF.h"
#include "engine/text/Typesetter.h"

using namespace engine;

namespace {

constexpr std::string_view kTypingTimer = "updateText";

/// A byte that cannot start a character counts as one.
std::size_t characterLength(unsigned char lead) {
    if (lead >> 5 == 0b110) return 2;
    if (lead >> 4 == 0b1110) return 3;
    if (lead >> 3 == 0b11110) return 4;
    return 1;
}

std::size_t bytesInFirstCharacters(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (; count > 0 && bytes < text.size(); --count) bytes += characterLength(text[bytes]);
    return bytes;
}

}  // namespace

AnimatedLabelTTF* AnimatedLabelTTF::create(const DisplayText& text, std::string_view fontName, float fontSize,
                                           Size dimensions, TextHAlignment horizontal, TextVAlignment vertical,
                                           bool animated) {
    auto* label = makeAutoreleased<AnimatedLabelTTF>();
    label->setLabel(text, fontName, fontSize, dimensions, horizontal, vertical, animated);
    return label;
}

void AnimatedLabelTTF::setLabel(const DisplayText& text, std::string_view fontName, float fontSize, Size dimensions,
                                TextHAlignment horizontal, TextVAlignment vertical, bool animated) {
    setDimensions(dimensions);
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
    setLabelTTFFontNameAndSize(*this, fontName, fontSize);
    setString(text);
    animated_ = animated;
}

void AnimatedLabelTTF::setString(const DisplayText& text) {
    sourceText_ = fullText_ = text.text;
    prepareText();
}

void AnimatedLabelTTF::runText(bool restart) {
    if (restart) {
        elapsed_ = 0;
        showText({});
    }
    if (!animated_ || fullText_.empty()) return finish();
    schedule(kTypingTimer, 0, [this](float dt) { updateText(dt); });
}

void AnimatedLabelTTF::run(Completion completed, bool restart) {
    setAnimationCompletedFunc(std::move(completed));
    runText(restart);
}

void AnimatedLabelTTF::finish() {
    elapsed_ = static_cast<double>(fullText_.size()) / kCharactersPerSecond;
    showText(fullText_);
    unschedule(kTypingTimer);
    if (const Completion completed = std::exchange(completedFunc_, {})) completed();
}

// The whole text is laid out once. Where it wraps at a space, a line break takes the space's place. Where it wraps
// inside a word, after a hyphen, the word goes down whole, as it would have while it was typed, and the rest is laid
// out anew.
void AnimatedLabelTTF::prepareText() {
    for (bool movedAWord = true; movedAWord;) {
        movedAWord = false;
        const std::vector<std::size_t> starts = Typesetter::get().lineStarts(fullText_, getStyle());
        for (std::size_t line = 1; line < starts.size() && !movedAWord; ++line) {
            const std::size_t start = starts[line];
            if (start == 0 || start > fullText_.size()) continue;
            char& before = fullText_[start - 1];
            if (before == '\n') continue;
            if (before == ' ') {
                before = '\n';
                continue;
            }
            // A word longer than a line breaks where it must.
            const std::size_t space = fullText_.rfind(' ', start - 1);
            if (space == std::string::npos || space < starts[line - 1]) continue;
            fullText_[space] = '\n';
            movedAWord = true;
        }
    }

    const std::string shown = getString();
    showText(fullText_);
    fullTextSize_ = getContentSize();
    showText(shown);
}

void AnimatedLabelTTF::updateText(float dt) {
    elapsed_ += dt;
    const std::size_t typed =
        bytesInFirstCharacters(fullText_, static_cast<std::size_t>(kCharactersPerSecond * elapsed_));
    if (typed >= fullText_.size()) return finish();
    showText(fullText_.substr(0, typed));
}

void AnimatedLabelTTF::showText(std::string text) {
    Label::setString(DisplayText(std::move(text)));
}
