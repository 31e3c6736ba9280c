#pragma once

#include <string>
#include <string_view>

namespace host {

/// The language that the phone is set to when it stands on a desktop: the desktop's own, as the locale's variables
/// give it for messages. The first of `LC_ALL`, `LC_MESSAGES` and `LANG` that is set and not empty decides, as it does
/// for any program; "es_ES.UTF-8" is Spanish. The phone speaks English and the languages that it has words for
/// (`phoneTranslations`), and "C", "POSIX", nothing at all and any other language leave it in English, as a phone
/// offers only the languages that it knows.
std::string phoneLanguageOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);
/// The same, of this process's environment.
std::string desktopLanguage();

}  // namespace host
