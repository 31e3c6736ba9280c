/*
 * Loads a sprite sheet's property list and its one picture, then files each named box as a
 * SpriteFrame that shares the picture's texture. Lookups hand out copies, made under the lock.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetFile) {
    Value file = loadPropertyList(sheetFile);
    if (file.isNull()) return false;

    ValueMap& sheet = file.asValueMap();
    if (!sheet["texture"].isString() || !sheet["frames"].isMap()) {
        logError("The sprite sheet {} needs a texture and frames", sheetFile);
        return false;
    }
    Texture* texture = TextureCache::get().addImage(sheet["texture"].asString());
    if (!texture) return false;

    // Taken only now, so that lookups on other threads do not wait while files load.
    const std::lock_guard lock(mutex_);
    for (auto& [name, frame] : sheet["frames"].asValueMap()) {
        ValueVector& box = frame.asValueVector();
        // Keeps the four reads below in range, however many numbers the sheet gives.
        box.resize(4);
        // A name that is already known is overwritten: the last sheet wins.
        frames_[name] = {texture, {box[0].asFloat(), box[1].asFloat(), box[2].asFloat(), box[3].asFloat()}};
    }
    return true;
}

std::optional<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = frames_.find(name);
    if (found == frames_.end()) return {};
    return found->second;
}

}  // namespace engine
