/*
 * Makes display texts from English, from durations and by filling in placeholders. Translation
 * happens only on creation, so replacements work on the translated text and are not translated
 * themselves.
 */
#include "Base/localization/LocalizedText.h"

#include "Base/localization/LocalizationController.h"
#include "Base/util/StringHelpers.h"
#include "Base/util/TimeHelpers.h"

LocalizedText LocalizedText::createAndTranslate(std::string_view english) {
    // Before the controller exists the English text is used, and it stays English, since it is not
    // looked up again later.
    if (!LocalizationController::exists()) return LocalizedText(std::string(english));
    return LocalizedText(LocalizationController::get().translate(english));
}

LocalizedText LocalizedText::createClockStringFromTimestamp(double seconds) {
    return LocalizedText(clockStringFromSecondsLong(seconds));
}

LocalizedText LocalizedText::createShortClockStringFromTimestamp(double seconds) {
    return LocalizedText(clockStringFromSecondsShort(seconds));
}

LocalizedText LocalizedText::createDynamicSizeClockStringFromTimestamp(double seconds) {
    return LocalizedText(clockStringFromSeconds(seconds));
}

// The flag picks one of two helpers, which edit the text in place and report whether they found
// anything.
bool LocalizedText::replace(std::string_view search, std::string_view replacement, bool all) {
    return (all ? stringReplaceAllOriginal : stringReplaceFirstOriginal)(text, search, replacement);
}

LocalizedText LocalizedText::with(std::string_view search, std::string_view replacement) const {
    return LocalizedText(stringReplaceAllCopy(text, search, replacement));
}

// The leading "::" reaches the free function; without it the name would mean this method.
void LocalizedText::replacePlaceholders(const std::function<std::string(const std::string& name)>& valueOf) {
    ::replacePlaceholders(text, valueOf);
}
