#pragma once

#include <string>

#include "Base/content/LocalizedProfile.h"

/// A zodiac sign that the player can put on their profile.
class ZodiacProfile : public LocalizedProfile {
public:
    explicit ZodiacProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    std::string zodiacName;
    std::string smallIcon;
    std::string bigIcon;
};
