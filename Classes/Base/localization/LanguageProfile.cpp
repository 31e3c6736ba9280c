/*
 * Reads a language's record and turns the picture names in it into textures on request. Each
 * getter goes through the texture cache, and the selected variants derive their file name from the
 * normal one.
 */
#include "Base/localization/LanguageProfile.h"

#include "Base/util/StringHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

Texture* picture(const std::string& fileName) {
    return fileName.empty() ? nullptr : TextureCache::get().addImage(fileName);
}

// "fr.webp" becomes "fr_selected.webp". An empty name stays empty and so gives null, and a name
// without ".webp" is left as it is, which yields the normal picture.
Texture* selectedPicture(const std::string& fileName) {
    return picture(stringReplaceCopy(fileName, ".webp", "_selected.webp"));
}

}  // namespace

LanguageProfile::LanguageProfile(const ValueMap& record)
    : Profile(record),
      languageCode(stringForKey(record, "languageCode")),
      badgeImageName(stringForKey(record, "badgeImageName")),
      popupThumbName(stringForKey(record, "popupThumbName")),
      settingsThumbName(stringForKey(record, "settingsThumbName")),
      downloadVariantId(intForKey(record, "downloadVariantId")),
      DLCPrefix(stringForKey(record, "DLCPrefix")) {}

Texture* LanguageProfile::getPopupImage() const {
    return picture(popupThumbName);
}

Texture* LanguageProfile::getPopupImageSelected() const {
    return selectedPicture(popupThumbName);
}

Texture* LanguageProfile::getSettingsImage() const {
    return picture(settingsThumbName);
}

Texture* LanguageProfile::getSettingsImageSelected() const {
    return selectedPicture(settingsThumbName);
}
