#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace host {

/// The words of what the phone shows of its own, in the language that the phone is set to: its dialogs, and the pages
/// of the sites that its browser opens, which answer in the language that the browser asks for. The code writes them
/// in English; a text that the language's table lacks stays so.
std::string phoneText(std::string_view language, std::string_view english);

/// A text with places for values, "{}", which its translation keeps in the same order.
template <class... Values>
std::string phoneText(std::string_view language, std::string_view english, const Values&... values) {
    return fmt::format(fmt::runtime(phoneText(language, english)), values...);
}

/// Every English text that has a translation into the language, with it.
std::vector<std::pair<std::string_view, std::string_view>> phoneTranslations(std::string_view language);

}  // namespace host
