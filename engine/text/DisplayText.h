#pragma once

#include <string>
#include <utility>

namespace engine {

/// UTF-8 text in its final form, ready to be shown. Labels take this and not a bare string, so that nothing reaches
/// the screen without somebody having decided whether it is to be translated.
struct DisplayText {
    DisplayText() = default;
    explicit DisplayText(std::string finalText) : text(std::move(finalText)) {}

    bool empty() const { return text.empty(); }
    bool operator==(const DisplayText&) const = default;

    std::string text;
};

}  // namespace engine
