#pragma once

#include <cstddef>
#include <map>

/// How long an NPC types, in seconds. The parameters choose one of three rules: the story's own speeds, one time for
/// every line, or a time by the line's length.
struct TypingSpeed {
    enum class Rule { Story, Constant, ByLength };

    static TypingSpeed loadTypingSpeedParameters();

    /// `lineSpeed` is the line's own, or 0; `length` is in bytes.
    float forLine(float lineSpeed, std::size_t length) const;
    float getSpeedByCharacterCount(std::size_t count) const;
    /// For dots that the story shows without a line.
    float forDots(float duration) const;

    Rule rule = Rule::Story;
    /// Set by the story, for the lines without a speed of their own.
    float typingSpeed = 0;
    float defaultTypingSpeed = 0;
    float typingSpeedFactor = 0;
    float constantSpeedSeconds = 0;
    bool hasFixedDotsDuration = false;
    float showTypingDotsDurationSeconds = 0;
    /// The seconds for a line of up to that many characters.
    std::map<int, float> typingSpeedThresholds;
};
