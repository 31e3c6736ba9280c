/*
 * Reads an atlas from text and maps points of its pictures to their pages. `parse` goes line by
 * line with two pointers as its state: the page, named by the first line after a blank one, and
 * the region that settings go to. On a page, a line without a colon starts a region. A page that
 * fails to load or a setting that cannot be read discards the whole atlas.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text `find_last_not_of` gives `npos`, which wraps to 0 here and leaves an empty
    // view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return trimmed(line);
}

// The copy gives `sscanf` the terminating zero that a view may lack.
bool readPair(std::string_view text, float& first, float& second) {
    return std::sscanf(std::string(text).c_str(), "%f , %f", &first, &second) == 2;
}

bool readSetting(AtlasRegion& region, std::string_view key, std::string_view value) {
    if (key == "xy") return readPair(value, region.corner.x, region.corner.y);
    if (key == "size") return readPair(value, region.size.width, region.size.height);
    if (key == "orig") return readPair(value, region.originalSize.width, region.originalSize.height);
    if (key == "offset") return readPair(value, region.offset.x, region.offset.y);
    if (key == "rotate") region.rotated = value == "true";
    // Other keys are accepted and ignored.
    return true;
}

}  // namespace

Vec2 AtlasRegion::toPage(Vec2 point) const {
    // A rotated picture lies a quarter turn counter-clockwise on the page. One of 30 by 10 covers
    // 10 by 30 pixels there: its top left (0, 0) lands at (0, 30) in that area and its top right
    // (1, 0) at (0, 0).
    const Vec2 pixels = rotated ? Vec2(point.y * size.height, (1 - point.x) * size.width) : size.at(point);
    const Size pageSize = page->getContentSize();
    return {(corner.x + pixels.x) / pageSize.width, (corner.y + pixels.y) / pageSize.height};
}

std::unique_ptr<Atlas> Atlas::load(std::string_view fileName) {
    const auto text = FileUtils::get().getContents(fileName);
    // Without a slash `rfind` gives `npos`, and adding 1 makes the directory empty.
    auto atlas = text ? parse(*text, fileName.substr(0, fileName.rfind('/') + 1)) : nullptr;
    if (!atlas) logError("The atlas {} is {}", fileName, text ? "corrupt" : "missing");
    return atlas;
}

std::unique_ptr<Atlas> Atlas::parse(std::string_view text, std::string_view directory) {
    auto atlas = std::make_unique<Atlas>();
    Texture* page = nullptr;
    AtlasRegion* region = nullptr;

    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        const std::size_t colon = line.find(':');
        if (line.empty()) {
            page = nullptr;
            region = nullptr;
        } else if (!page) {
            page = TextureCache::get().addImage(std::string(directory).append(line));
            if (!page) return nullptr;
        } else if (colon == line.npos) {
            // The pointer moves to the new element each time, so it stays good when the vector
            // reallocates.
            region = &atlas->regions_.emplace_back(AtlasRegion{.name = std::string(line), .page = page});
        } else if (region && !readSetting(*region, trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)))) {
            return nullptr;
        }
    }

    for (AtlasRegion& each : atlas->regions_) {
        if (each.size.isEmpty()) return nullptr;
        // `RegionAttachment::pose` divides by the original size, so a missing `orig` must not
        // leave it empty.
        if (each.originalSize.isEmpty()) each.originalSize = each.size;
    }
    return atlas;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    // Of regions with the same name, the first one wins.
    const auto found = std::ranges::find(regions_, name, &AtlasRegion::name);
    return found == regions_.end() ? nullptr : &*found;
}

}  // namespace engine
