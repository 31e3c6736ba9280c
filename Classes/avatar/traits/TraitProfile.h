#pragma once

#include <string>

#include "Base/content/LocalizedProfile.h"
#include "engine/Forward.h"

/// A trait of character, which the player collects and NPCs look for.
class TraitProfile : public LocalizedProfile {
public:
    explicit TraitProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    /// A new sprite of the icon. With `disabledVariant` it is grey while the player lacks the trait.
    engine::Sprite* getTraitImage(bool disabledVariant, bool big) const;

    std::string traitName;
    std::string traitDescription;
    /// Every player has it from the start.
    bool startingTrait;
    /// It is offered in the first-time flow, and listed later only if the player has it.
    bool ftueOnly;
};
