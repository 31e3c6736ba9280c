#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {
class Atlas;
struct SkeletonData;
}  // namespace engine

/// The atlases of all skeletons, shared by file name and counted: each `get` takes a use, each `disposeOfAtlas` gives
/// one back, and the last one frees the atlas. Skeleton files refer to atlases, so they are kept here too, and a reload
/// forgets both together. Main thread only.
class AtlasCache : public engine::Service<AtlasCache> {
public:
    AtlasCache();
    ~AtlasCache();

    /// Null, and not counted, when the file cannot be loaded.
    const engine::Atlas* getAtlas(std::string_view fileName);
    /// A plain picture as an atlas with one region, which has the picture's file name.
    const engine::Atlas* getAtlasFromImage(std::string_view fileName);

    void disposeOfAtlas(std::string_view fileName);
    void disposeOfAtlas(const engine::Atlas* atlas);

    /// A file is read once, so the atlas and the scale that it is first asked for with are the ones it keeps.
    std::shared_ptr<const engine::SkeletonData> getSkeletonData(std::string_view fileName, const engine::Atlas& atlas,
                                                                float scale);

    /// Forgets everything, whatever the counts. Skeletons that still exist keep what they show.
    void clearCache();

private:
    struct Entry {
        std::unique_ptr<engine::Atlas> atlas;
        int useCount = 0;
    };
    using Loader = std::unique_ptr<engine::Atlas> (*)(std::string_view fileName);

    const engine::Atlas* use(std::string_view fileName, Loader load);

    std::map<std::string, Entry, std::less<>> atlases_;
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> skeletonDataCache_;
};
