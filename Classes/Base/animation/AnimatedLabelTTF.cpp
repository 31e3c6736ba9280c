#include "Base/animation/AnimatedLabelTTF.h"

#include <algorithm>

#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {

constexpr std::string_view kTypingTimer = "updateText";
/// A label that grows by more than this share of its font size has gained a line.
constexpr float kNewLineGrowth = 0.9f;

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

void AnimatedLabelTTF::prepareText() {
    const std::string shown = getString();
    const auto wordEnd = [this](std::size_t from) { return std::min(fullText_.find(' ', from), fullText_.size()); };
    const auto heightUpTo = [this](std::size_t end) {
        showText(fullText_.substr(0, end));
        return getContentSize().height;
    };

    std::size_t space = wordEnd(1);
    float height = heightUpTo(space);
    while (space < fullText_.size()) {
        const std::size_t nextSpace = wordEnd(space + 1);
        const float heightWithWord = heightUpTo(nextSpace);
        if (heightWithWord > height + kNewLineGrowth * getLabelTTFFontSize(*this)) {
            // Where the text breaks the line itself, a second break would only push a word down.
            if (fullText_.find('\n', space) >= nextSpace) fullText_[space] = '\n';
            height = heightWithWord;
        }
        space = nextSpace;
    }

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
