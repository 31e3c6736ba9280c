#pragma once

#include <functional>
#include <string>

#include "engine/core/Service.h"

namespace engine {

/// How the engine asks the game about languages. While the game has none, texts and pictures stay as they are.
class Localizer : public Service<Localizer> {
public:
    using Translate = std::function<std::string(const std::string& english)>;
    using AppliedLanguage = std::function<std::string()>;

    Localizer(Translate translate, AppliedLanguage appliedLanguage)
        : translate(std::move(translate)), appliedLanguage(std::move(appliedLanguage)) {}

    const Translate translate;
    /// The code of the applied language, such as "de". Empty for the default language.
    const AppliedLanguage appliedLanguage;
};

}  // namespace engine
