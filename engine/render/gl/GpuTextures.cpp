#include "engine/render/gl/GpuTextures.h"

#include <SDL_video.h>

namespace engine {
namespace {

GLint toGl(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Repeat: return GL_REPEAT;
        case TextureWrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
        case TextureWrap::Clamp: break;
    }
    return GL_CLAMP_TO_EDGE;
}

}  // namespace

GpuTextures::GpuTextures() : canMipmapAnySize_(SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {}

GpuTextures::~GpuTextures() {
    for (const auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.name);
}

GLuint GpuTextures::bind(Texture& texture, bool minified) {
    Entry& entry = entries_[&texture];
    const bool isNew = !entry.texture;
    if (isNew) {
        entry.texture = &texture;
        glGenTextures(1, &entry.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (isNew) {
        const Image image = texture.paint_();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size().width, image.size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels().data());
    }

    const bool useMipmaps = minified && canMipmapAnySize_;
    if (useMipmaps && !std::exchange(entry.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, toGl(texture.horizontalWrap_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, toGl(texture.verticalWrap_));
    return entry.name;
}

void GpuTextures::discardMipmaps(Texture& texture) {
    entries_.at(&texture).hasMipmaps = false;
}

void GpuTextures::deleteUnused() {
    std::erase_if(entries_, [](const auto& item) {
        const Entry& entry = item.second;
        // A picture from a file that nothing but the texture cache holds is on no node, so it can wait in the cache
        // as the bytes of its file, and be decoded again should a node show it.
        const int holders = entry.texture->getReferenceCount();
        const bool unused = holders == 1 || (holders == 2 && !entry.texture->getFileName().empty());
        if (unused) glDeleteTextures(1, &entry.name);
        return unused;
    });
}

void GpuTextures::deletePictures() {
    std::erase_if(entries_, [](const auto& item) {
        const bool fromFile = !item.second.texture->getFileName().empty();
        if (fromFile) glDeleteTextures(1, &item.second.name);
        return fromFile;
    });
}

}  // namespace engine
