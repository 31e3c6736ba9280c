#include "engine/render/TextureCache.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr PixelSize kWhiteSize{2, 2};

/// The files of the content pack stay as they are while the game runs.
bool isInThePack(const std::string& path) {
    const FileUtils& files = FileUtils::get();
    return !path.empty() && path.starts_with(files.getResourceRoot()) && !path.starts_with(files.getWritablePath());
}

/// A picture may be decoded many times, but a corrupt one is told of once.
Image decodeOrBlank(const std::optional<std::string>& bytes, PixelSize size, const std::string& name, bool& told) {
    if (auto image = bytes ? Image::decode(*bytes) : std::nullopt) return std::move(*image);
    if (!std::exchange(told, true)) logError("The picture {} is corrupt", name);
    return Image(size, colors::kTransparent);
}

AutoManagedPtr<Texture> loadTexture(std::string_view fileName, const std::string& path) {
    auto bytes = FileUtils::get().getContents(fileName);
    const auto size = bytes ? Image::measure(*bytes) : std::nullopt;
    if (!size) {
        logError("The picture {} is {}", fileName, bytes ? "corrupt" : "missing");
        return nullptr;
    }

    // A picture of the pack is read again whenever its pixels are wanted, so that its bytes take no memory meanwhile.
    // Any other file may be gone or rewritten by the time that it is first seen, so its bytes are kept.
    Texture::Painter decode;
    if (isInThePack(path)) {
        decode = [path, size = *size, name = std::string(fileName), told = false]() mutable {
            return decodeOrBlank(FileUtils::get().getContents(path), size, name, told);
        };
    } else {
        decode = [bytes = std::move(bytes), size = *size, name = std::string(fileName), told = false]() mutable {
            return decodeOrBlank(bytes, size, name, told);
        };
    }
    return makeManaged<Texture>(*size, std::move(decode), std::string(fileName));
}

}  // namespace

TextureCache::TextureCache()
    : white_(makeManaged<Texture>(kWhiteSize, [] { return Image(kWhiteSize, colors::kWhite); })) {}

Texture* TextureCache::addImage(std::string_view fileName) {
    const std::string path = FileUtils::get().fullPathForFilename(fileName);

    const std::lock_guard lock(mutex_);
    if (const auto cached = texturesByPath_.find(path); cached != texturesByPath_.end()) return cached->second;

    AutoManagedPtr<Texture> texture = loadTexture(fileName, path);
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
