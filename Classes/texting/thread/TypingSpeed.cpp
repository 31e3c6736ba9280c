/*
 * Reads the typing parameters once into a plain value, which then answers how long a line or the
 * dots take. Loading settles the rule, and forLine branches on it; the threshold table serves only
 * the rule by length. The story's typingSpeed is not loaded and stays 0, which means that no speed
 * is given.
 */
#include "texting/thread/TypingSpeed.h"

#include <cstdlib>

#include "Base/animation/AnimationController.h"
#include "Base/content/Parameters.h"

using namespace engine;

TypingSpeed TypingSpeed::loadTypingSpeedParameters() {
    const ValueMap& general = Parameters::get().getParameters();
    const ValueMap bubbles = AnimationController::getBubbleAnimationParameters();
    const bool constant = AnimationController::isNewBubbleAnimationTypeEnabled("constantSpeedEnabled");
    const bool byLength = AnimationController::isNewBubbleAnimationTypeEnabled("thresholdSpeedEnabled");

    TypingSpeed speed;
    // Constant wins for lines if both are enabled, while the dots still get their fixed time from
    // the other switch.
    if (constant || byLength) speed.rule = constant ? Rule::Constant : Rule::ByLength;
    speed.defaultTypingSpeed = floatForKey(general, "defaultTypingSpeed");
    speed.typingSpeedFactor = floatForKey(general, "typingSpeedFactor");
    speed.constantSpeedSeconds = floatForKey(bubbles, "constantSpeedSeconds");
    speed.hasFixedDotsDuration = byLength;
    speed.showTypingDotsDurationSeconds = floatForKey(bubbles, "showTypingDotsDurationSeconds");

    const ValueMap& thresholds = valueMapForKey(bubbles, "thresholdSpeedsSeconds");
    for (const auto& [count, seconds] : thresholds) {
        // The keys are text in the parameters; as numbers they sort by size, which the lookup
        // needs.
        speed.typingSpeedThresholds[std::atoi(count.c_str())] = floatForKey(thresholds, count);
    }
    return speed;
}

float TypingSpeed::forLine(float lineSpeed, std::size_t length) const {
    if (rule == Rule::Constant) return constantSpeedSeconds;
    if (rule == Rule::ByLength) return getSpeedByCharacterCount(length);

    const float storySpeed = lineSpeed != 0 ? lineSpeed : typingSpeed;
    // The line's speed goes before the story's, and that before the default. A line at 0, a story
    // at 2 and a factor of 0.5 give 1 second.
    return (storySpeed != 0 ? storySpeed : defaultTypingSpeed) * typingSpeedFactor;
}

float TypingSpeed::getSpeedByCharacterCount(std::size_t count) const {
    if (typingSpeedThresholds.empty()) return defaultTypingSpeed;
    // With thresholds 10 and 50, a count of 10 takes the first, 11 the second, and 80, above both,
    // the last.
    const auto fitting = typingSpeedThresholds.lower_bound(static_cast<int>(count));
    return fitting != typingSpeedThresholds.end() ? fitting->second : typingSpeedThresholds.rbegin()->second;
}

float TypingSpeed::forDots(float duration) const {
    return hasFixedDotsDuration ? showTypingDotsDurationSeconds : typingSpeedFactor * duration;
}
