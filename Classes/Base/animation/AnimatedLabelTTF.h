#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/Label.h"

/// The label of a speech bubble: it types its text out, as if someone were writing it.
///
/// Setting a text only prepares it. Its lines are broken beforehand, so that no word jumps down while it is typed, and
/// it is measured, so that the bubble can take its size before the first character shows.
class AnimatedLabelTTF : public engine::Label {
public:
    using Completion = std::function<void()>;

    static constexpr int kCharactersPerSecond = 40;

    /// One that is not `animated` shows its whole text as soon as it is run.
    static AnimatedLabelTTF* create(const engine::DisplayText& text, std::string_view fontName, float fontSize,
                                    engine::Size dimensions, engine::TextHAlignment horizontal,
                                    engine::TextVAlignment vertical, bool animated);
    void setLabel(const engine::DisplayText& text, std::string_view fontName, float fontSize, engine::Size dimensions,
                  engine::TextHAlignment horizontal, engine::TextVAlignment vertical, bool animated);

    /// What is shown stays until `run`, `runText` or `finish`.
    void setString(const engine::DisplayText& text) override;
    const std::string& getSourceText() const { return sourceText_; }
    /// The text with its line breaks.
    const std::string& getFullText() const { return fullText_; }
    engine::Size getFullTextSize() const { return fullTextSize_; }

    /// Starts typing; without `restart`, from where the clock stood.
    void runText(bool restart);
    void run(Completion completed, bool restart);
    /// Called once, when the whole text stands.
    void setAnimationCompletedFunc(Completion completed) { completedFunc_ = std::move(completed); }
    /// Shows the whole text now.
    void finish();

private:
    void prepareText();
    void updateText(float dt);
    void showText(std::string text);

    std::string sourceText_;
    std::string fullText_;
    engine::Size fullTextSize_;
    Completion completedFunc_;
    double elapsed_ = 0;
    bool animated_ = true;
};
