/*
 * Makes texts for display by translating them, formatting times or filling in values. The clock
 * formats share ClockTime for rounding and splitting the seconds, and differ in the parts that
 * they show. Replacements carry on behind what they inserted, so inserted text is not searched
 * again.
 */
#include "engine/text/LocalizedText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/text/Localizer.h"

namespace engine {
namespace {

struct ClockTime {
    explicit ClockTime(double exactSeconds) {
        using Limits = std::numeric_limits<int>;
        // Rounding up keeps a countdown above zero until it is over: 59.2 becomes 60, shown as
        // "1:00". Converting NaN or a value beyond int's range would be undefined, hence the 0 and
        // the clamp.
        const double rounded = std::isnan(exactSeconds) ? 0 : std::ceil(exactSeconds);
        const int total = static_cast<int>(std::clamp<double>(rounded, Limits::min(), Limits::max()));
        hours = total / 3600;
        // 3725 seconds split into 1, 2 and 5. Hours do not wrap at 24.
        minutes = total / 60 % 60;
        seconds = total % 60;
    }

    int hours;
    int minutes;
    int seconds;
};

}  // namespace

LocalizedText LocalizedText::createAndTranslate(std::string_view english) {
    std::string key(english);
    // Without a localizer the English text itself is shown.
    if (key.empty() || !Localizer::exists()) return LocalizedText(std::move(key));
    return LocalizedText(Localizer::get().translate(key));
}

LocalizedText LocalizedText::createClockStringFromTimestamp(double seconds) {
    const ClockTime time(seconds);
    return LocalizedText(fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds));
}

LocalizedText LocalizedText::createShortClockStringFromTimestamp(double seconds) {
    const ClockTime time(seconds);
    if (time.hours > 0) return LocalizedText(fmt::format("{}:{:02}", time.hours, time.minutes));
    return LocalizedText(fmt::format("{}:{:02}", time.minutes, time.seconds));
}

LocalizedText LocalizedText::createDynamicSizeClockStringFromTimestamp(double seconds) {
    const ClockTime time(seconds);
    if (time.hours > 0) return LocalizedText(fmt::format("{}:{:02}:{:02}", time.hours, time.minutes, time.seconds));
    return createShortClockStringFromTimestamp(seconds);
}

bool LocalizedText::replace(std::string_view search, std::string_view replacement, bool all) {
    // An empty search text counts as not found, because it would match at every position and
    // replacing all would never end.
    std::size_t at = search.empty() ? std::string::npos : text.find(search);
    if (at == std::string::npos) return false;
    do {
        text.replace(at, search.size(), replacement);
        // The replacement may contain the search text: "a" by "aa" turns "cat" into "caat" and
        // stops.
        at = text.find(search, at + replacement.size());
    } while (all && at != std::string::npos);
    return true;
}

LocalizedText LocalizedText::with(std::string_view search, std::string_view replacement) const {
    LocalizedText copy = *this;
    copy.replace(search, replacement, true);
    return copy;
}

void LocalizedText::replacePlaceholders(const std::function<std::string(const std::string&)>& valueOf) {
    for (std::size_t open = text.find('['); open != std::string::npos;) {
        const std::size_t close = text.find(']', open);
        // An opening bracket that is never closed ends the work and stays in the text.
        if (close == std::string::npos) return;

        const std::string value = valueOf(text.substr(open + 1, close - open - 1));
        if (!value.empty()) text.replace(open, close - open + 1, value);
        // After an empty value the search goes on from the closing bracket, or it would find the
        // same placeholder forever. If "[a] [b]" has become "x [b]", it resumes at 1.
        open = text.find('[', value.empty() ? close : open + value.size());
    }
}

}  // namespace engine
