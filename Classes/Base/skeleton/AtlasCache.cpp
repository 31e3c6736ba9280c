/*
 * Keeps loaded atlases and skeleton data by file name. Both atlas getters go through use, which
 * loads on a miss and counts each successful request, and disposeOfAtlas counts back down.
 * Skeleton data has no count and stays until clearCache.
 */
#include "Base/skeleton/AtlasCache.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine;

namespace {

// Writes an atlas description for a single picture and parses it. Page and region both get the
// file name, and the region covers the whole picture: 256 by 128 pixels gives size and orig "256,
// 128" at offset 0.
std::unique_ptr<Atlas> atlasOfImage(std::string_view fileName) {
    const Texture* texture = TextureCache::get().addImage(fileName);
    if (!texture) return nullptr;

    const PixelSize size = texture->getPixelSize();
    return Atlas::parse(
        fmt::format("{0}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                    "{0}\n  rotate: false\n  xy: 0, 0\n  size: {1}, {2}\n  orig: {1}, {2}\n  offset: 0, 0\n  index: -1",
                    fileName, size.width, size.height));
}

}  // namespace

AtlasCache::AtlasCache() = default;
// Defined here because destroying the entries needs the complete Atlas type, which the header only
// declares.
AtlasCache::~AtlasCache() = default;

const Atlas* AtlasCache::getAtlas(std::string_view fileName) {
    return use(fileName, Atlas::load);
}

const Atlas* AtlasCache::getAtlasFromImage(std::string_view fileName) {
    return use(fileName, atlasOfImage);
}

void AtlasCache::disposeOfAtlas(std::string_view fileName) {
    const auto found = atlases_.find(fileName);
    // A count of 2 drops to 1 and the atlas stays; 1 drops to 0 and it goes. Unknown names are
    // ignored.
    if (found != atlases_.end() && --found->second.useCount == 0) atlases_.erase(found);
}

void AtlasCache::disposeOfAtlas(const Atlas* atlas) {
    const auto found = std::ranges::find(atlases_, atlas, [](const auto& named) { return named.second.atlas.get(); });
    if (found != atlases_.end()) disposeOfAtlas(found->first);
}

std::shared_ptr<const SkeletonData> AtlasCache::getSkeletonData(std::string_view fileName, const Atlas& atlas,
                                                                float scale) {
    auto& data = skeletonDataCache_[std::string(fileName)];
    // A failed load leaves a null entry, so the next call tries again.
    if (!data) data = SkeletonData::load(fileName, atlas, scale);
    return data;
}

void AtlasCache::clearCache() {
    // Skeleton data goes first because it refers to the atlases.
    skeletonDataCache_.clear();
    atlases_.clear();
}

const Atlas* AtlasCache::use(std::string_view fileName, Loader load) {
    auto found = atlases_.find(fileName);
    if (found == atlases_.end()) {
        auto atlas = load(fileName);
        if (!atlas) return nullptr;
        found = atlases_.emplace(fileName, Entry{std::move(atlas)}).first;
    }
    ++found->second.useCount;
    return found->second.atlas.get();
}
