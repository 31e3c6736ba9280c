/*
 * Reads a trait's fields from its content record, lets localized entries replace the two texts,
 * and picks the icon file by the trait's id, the variant and the size.
 */
#include "avatar/traits/TraitProfile.h"

#include <algorithm>

#include "Base/values/ValueAccessors.h"
#include "engine/core/FileUtils.h"
#include "engine/render/Sprite.h"
#include "shell/state/PlayerState.h"

namespace {

/// Its icons stand in for those that are missing.
constexpr int kFallbackTraitId = 240000;

bool playerHas(int traitId) {
    return std::ranges::count(PlayerState::get().getPlayerTraitsIds(), traitId) > 0;
}

}  // namespace

TraitProfile::TraitProfile(const engine::ValueMap& record)
    : LocalizedProfile(record),
      traitName(stringForKey(record, "traitName")),
      traitDescription(stringForKey(record, "traitDescription")),
      startingTrait(boolForKey(record, "startingTrait")),
      ftueOnly(boolForKey(record, "FTUEOnly")) {}

void TraitProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, traitName, "traitName");
    setLocalizedTextIfItExists(entry, traitDescription, "traitDescription");
}

// The file name is the id and an ending: for trait 7, lacked and big, it is
// 7_image_disabled_big.webp. When that file does not exist, the fallback trait's icon with the
// same ending is used, so the variant and the size carry over.
engine::Sprite* TraitProfile::getTraitImage(bool disabledVariant, bool big) const {
    std::string ending = "_image";
    if (disabledVariant && !playerHas(profileId)) ending += "_disabled";
    if (big) ending += "_big";
    ending += ".webp";

    const std::string own = std::to_string(profileId) + ending;
    const bool isDrawn = engine::FileUtils::get().isFileExist(own);
    return engine::Sprite::create(isDrawn ? own : std::to_string(kFallbackTraitId) + ending);
}
