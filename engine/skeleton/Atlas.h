#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// One picture on a page of an atlas. It holds its page, so a copy stays good after the atlas is gone.
struct AtlasRegion {
    std::string name;
    AutoManagedPtr<Texture> page;
    Vec2 corner;  ///< The top left of the stored part, in pixels from the top left of the page.
    Size size;    ///< Of the stored part, upright.
    Size originalSize;
    Vec2 offset;  ///< The empty margins that were trimmed at the left and the bottom.
    bool rotated = false;

    /// Where a point of the stored part lies on the page. Both are fractions from the top left.
    Vec2 toPage(Vec2 point) const;
};

/// Named pictures, packed into a few textures. The format is described in docs/skeletons.md.
class Atlas {
public:
    /// Null, and logged, when the file or one of its pages is missing or corrupt.
    static std::unique_ptr<Atlas> load(std::string_view fileName);
    /// Null when the text is corrupt or a page cannot be loaded. `directory` is empty or ends in a slash.
    static std::unique_ptr<Atlas> parse(std::string_view text, std::string_view directory = {});

    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    const AtlasRegion* findRegion(std::string_view name) const;

private:
    std::vector<AtlasRegion> regions_;
};

}  // namespace engine
