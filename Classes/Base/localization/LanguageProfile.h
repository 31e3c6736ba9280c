#pragma once

#include <string>

#include "Base/content/Profile.h"

namespace engine {
class Texture;
}

/// A language that the game offers. Its `profileId` is also the id of its download.
class LanguageProfile : public Profile {
public:
    explicit LanguageProfile(const engine::ValueMap& record);

    // Null when the record names no such picture.
    engine::Texture* getPopupImage() const;
    engine::Texture* getPopupImageSelected() const;
    engine::Texture* getSettingsImage() const;
    engine::Texture* getSettingsImageSelected() const;

    std::string languageCode;
    std::string badgeImageName;
    std::string popupThumbName;
    std::string settingsThumbName;
    int downloadVariantId;
    std::string DLCPrefix;
};
