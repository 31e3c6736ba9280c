#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A text that is ready to be shown. Labels take nothing else, so whoever makes one has to say whether it is English
/// to be translated or already final, as a name or a number is. Translation happens once, when it is made.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string finalText) : text(std::move(finalText)) {}

    static LocalizedText createEmpty() { return {}; }
    static LocalizedText createAndTranslate(std::string_view english);
    static LocalizedText createWithoutTranslating(std::string finalText) { return LocalizedText(std::move(finalText)); }

    template <std::integral Integer>
    static LocalizedText createFromInteger(Integer value, std::string_view prefix = {}, std::string_view suffix = {}) {
        return LocalizedText(std::string(prefix).append(std::to_string(value)).append(suffix));
    }

    /// "01:02:05". Like the two below, it rounds the seconds up.
    static LocalizedText createClockStringFromTimestamp(double seconds);
    /// "2:05" below an hour, "1:02" (hours and minutes) from then on.
    static LocalizedText createShortClockStringFromTimestamp(double seconds);
    /// "2:05" below an hour, "1:02:05" from then on.
    static LocalizedText createDynamicSizeClockStringFromTimestamp(double seconds);

    /// Replaces the first occurrence, or all of them. False when there is none.
    bool replace(std::string_view search, std::string_view replacement, bool all = false);
    /// A copy with every occurrence replaced: `createAndTranslate("Hi, [name]!").with("[name]", npc.name)`.
    [[nodiscard]] LocalizedText with(std::string_view search, std::string_view replacement) const;
    /// Replaces each "[name]" by the value of that name. An empty value leaves the placeholder as it is.
    void replacePlaceholders(const std::function<std::string(const std::string& name)>& valueOf);

    bool empty() const { return text.empty(); }
    bool operator==(const LocalizedText&) const = default;

    std::string text;
};

}  // namespace engine

// The game speaks of texts in nearly every header.
using engine::LocalizedText;
