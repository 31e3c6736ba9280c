#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/text/DisplayText.h"

/// A text that the game puts on screen. Whoever makes one says whether it is English to be translated or is final
/// already, like a name or a number. It is translated once, when it is made; placeholders are filled in afterwards.
class LocalizedText : public engine::DisplayText {
public:
    using DisplayText::DisplayText;

    static LocalizedText createEmpty() { return {}; }
    static LocalizedText createAndTranslate(std::string_view english);
    static LocalizedText createWithoutTranslating(std::string text) { return LocalizedText(std::move(text)); }

    template <std::integral Integer>
    static LocalizedText createFromInteger(Integer value, std::string_view prefix = {}, std::string_view suffix = {}) {
        return LocalizedText(std::string(prefix).append(std::to_string(value)).append(suffix));
    }

    /// "01:02:05"
    static LocalizedText createClockStringFromTimestamp(double seconds);
    /// "2:05" below an hour, then hours and minutes: "1:02"
    static LocalizedText createShortClockStringFromTimestamp(double seconds);
    /// "2:05" below an hour, then "1:02:05"
    static LocalizedText createDynamicSizeClockStringFromTimestamp(double seconds);

    /// Replaces the first occurrence, or all of them. Returns whether there was one.
    bool replace(std::string_view search, std::string_view replacement, bool all = false);

    /// A copy with every occurrence replaced: `createAndTranslate("Hi, [name]!").with("[name]", npc.name)`.
    [[nodiscard]] LocalizedText with(std::string_view search, std::string_view replacement) const;

    /// Fills in each "[name]" for which `valueOf` has a text.
    void replacePlaceholders(const std::function<std::string(const std::string& name)>& valueOf);
};
