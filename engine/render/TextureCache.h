#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

namespace engine {

/// Loads each picture file once. Workers may use it too. A texture that is removed lives on in the nodes that show it.
class TextureCache : public Service<TextureCache> {
public:
    TextureCache();

    /// The texture of a WebP or PNG file. A missing or corrupt file gives null and a line in the log.
    Texture* addImage(std::string_view fileName);

    /// Plain white, 2 x 2: what a sprite without a picture shows.
    Texture& getWhiteTexture() const { return *white_; }

    void removeTextureForKey(std::string_view fileName);
    void removeAllTextures();

private:
    AutoManagedPtr<Texture> white_;
    std::mutex mutex_;
    std::map<std::string, AutoManagedPtr<Texture>, std::less<>> texturesByPath_;
};

}  // namespace engine
