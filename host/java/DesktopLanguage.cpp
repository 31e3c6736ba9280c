#include "host/java/DesktopLanguage.h"

#include <cstdlib>

#include "host/java/PhoneText.h"

namespace host {
namespace {

constexpr std::string_view kEnglish = "en";

/// The language of a locale's name, LANGUAGE[_TERRITORY][.CODESET][@MODIFIER], in small letters; empty when it names
/// none, as "C" and "POSIX" do not.
std::string languageOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // A language's code has two letters, or three.
    if (language.size() < 2 || language.size() > 3) return {};
    std::string code;
    for (const char letter : language) {
        if (letter >= 'A' && letter <= 'Z') {
            code += static_cast<char>(letter - 'A' + 'a');
        } else if (letter >= 'a' && letter <= 'z') {
            code += letter;
        } else {
            return {};
        }
    }
    return code;
}

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string phoneLanguageOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    const std::string language = languageOf(locale);
    if (language == kEnglish || phoneTranslations(language).empty()) return std::string(kEnglish);
    return language;
}

std::string desktopLanguage() {
    return phoneLanguageOfLocale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

}  // namespace host
