#include "engine/render/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr PixelSize kWhiteSize{2, 2};

AutoManagedPtr<Texture> loadTexture(std::string_view fileName) {
    auto bytes = FileUtils::get().getContents(fileName);
    const auto size = bytes ? Image::measure(*bytes) : std::nullopt;
    if (!size) {
        logError("The picture {} is {}", fileName, bytes ? "corrupt" : "missing");
        return nullptr;
    }

    // The bytes are kept rather than the path: the file may be gone or rewritten by the time that it is first seen.
    auto decode = [bytes = std::move(*bytes), size = *size, name = std::string(fileName)] {
        if (auto image = Image::decode(bytes)) return std::move(*image);
        logError("The picture {} is corrupt", name);
        return Image(size, colors::kTransparent);
    };
    return makeManaged<Texture>(*size, std::move(decode), std::string(fileName));
}

}  // namespace

TextureCache::TextureCache()
    : white_(makeManaged<Texture>(kWhiteSize, [] { return Image(kWhiteSize, colors::kWhite); })) {}

Texture* TextureCache::addImage(std::string_view fileName) {
    const std::string path = FileUtils::get().fullPathForFilename(fileName);

    const std::lock_guard lock(mutex_);
    if (const auto cached = texturesByPath_.find(path); cached != texturesByPath_.end()) return cached->second;

    AutoManagedPtr<Texture> texture = loadTexture(fileName);
    if (texture) texturesByPath_.emplace(path, texture);
    return texture;
}

void TextureCache::removeTextureForKey(std::string_view fileName) {
    const std::string path = FileUtils::get().fullPathForFilename(fileName);
    const std::lock_guard lock(mutex_);
    texturesByPath_.erase(path);
}

void TextureCache::removeAllTextures() {
    const std::lock_guard lock(mutex_);
    // Through the pool, so that a pointer which another thread has just been given lasts to the end of the frame.
    for (const auto& [path, texture] : texturesByPath_) {
        texture->retain();
        texture->autorelease();
    }
    texturesByPath_.clear();
}

}  // namespace engine
