// The desktop's locale, as the program reads it to set the phone's language: LC_ALL, LC_MESSAGES and LANG, one a line.

#include <cstdlib>
#include <string>
#include <string_view>

#include "host/java/DesktopLanguage.h"
#include "host/java/PhoneText.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

class DesktopLanguageTarget : public FuzzTarget {
public:
    bool run(std::string_view input) override {
        std::string_view values[3];
        for (std::string_view& value : values) {
            const std::size_t end = input.find('\n');
            value = input.substr(0, end);
            input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        }
        const std::string language = host::phoneLanguageOfLocale(values[0], values[1], values[2]);
        // Whatever the desktop says, the phone is set to a language that it speaks.
        if (language != "en" && host::phoneTranslations(language).empty()) std::abort();
        return true;
    }

    std::vector<std::string> seeds() override {
        return {"\n\nes_ES.UTF-8", "C\n\nes_ES.UTF-8", "\nes_MX\nen_US.UTF-8", "POSIX", "\n\nde_DE.UTF-8@euro"};
    }
};

}  // namespace

LUMIQ_FUZZ_TARGET("desktop-language", DesktopLanguageTarget);
