#include "engine/render/gl/GpuTextures.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <SDL_video.h>

#include "engine/core/Clock.h"

namespace engine {
namespace {

/// Decoding is mostly waiting for memory, so a few threads go most of the way.
constexpr std::size_t kMostPainters = 4;

void upload(const Image& image, GLint level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.size().width, image.size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
}

/// The levels below the picture itself, as a mean of what each pixel covers.
void uploadSmallerLevels(const Image& image) {
    if (image.size() == PixelSize{1, 1}) return;
    Image smaller = image.halved();
    for (GLint level = 1;; ++level) {
        upload(smaller, level);
        if (smaller.size() == PixelSize{1, 1}) return;
        smaller = smaller.halved();
    }
}

/// Fills the texture that is bound with one colour, through a framebuffer of its own, and leaves GL drawing where it
/// was, for this may come in the middle of a pass.
void fillWithColour(GLuint texture, Color4B colour) {
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glDisable(GL_SCISSOR_TEST);
    constexpr float kFull = 255;
    glClearColor(colour.r / kFull, colour.g / kFull, colour.b / kFull, colour.a / kFull);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDeleteFramebuffers(1, &framebuffer);
}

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
    const bool useMipmaps = minified && canMipmapAnySize_;
    const bool addsMipmaps = useMipmaps && !std::exchange(entry.hasMipmaps, true);
    // While the game launches we make the smaller levels ourselves, from the picture's pixels; after it, GL does.
    const bool makesLevels = addsMipmaps && Texture::launching_ && !entry.drawnInto;
    if (isNew && texture.plain_) {
        const PixelSize size = texture.getPixelSize();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        finishBatch();
        fillWithColour(entry.name, *texture.plain_);
        entry.drawnInto = true;
        if (addsMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        finishBatch();
    } else if (isNew || makesLevels) {
        // A picture first shown at its size or larger is painted again on the day that it is shown smaller.
        const auto ahead = paintedAhead_.find(&texture);
        const Image image = ahead != paintedAhead_.end() ? std::move(ahead->second) : paint(texture);
        if (ahead != paintedAhead_.end()) paintedAhead_.erase(ahead);
        if (isNew) upload(image, 0);
        if (isNew) entry.opaque = image.isOpaque();
        if (makesLevels) uploadSmallerLevels(image);
        if (addsMipmaps && !makesLevels) generateMipmap();
    } else if (addsMipmaps) {
        generateMipmap();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, toGl(texture.horizontalWrap_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, toGl(texture.verticalWrap_));
    return entry.name;
}

void GpuTextures::generateMipmap() const {
    finishBatch();
    glGenerateMipmap(GL_TEXTURE_2D);
    finishBatch();
}

void GpuTextures::finishBatch() const {
    if (oneBatchAtATime_) glFinish();
}

Image GpuTextures::paint(Texture& texture) {
    if (!texture.getFileName().empty()) return texture.paint_();
    const double start = Clock::threadProcessorTime();
    Image image = texture.paint_();
    paintingProcessorTime_ += Clock::threadProcessorTime() - start;
    return image;
}

void GpuTextures::paintAhead(const std::vector<Texture*>& textures) {
    // Only pictures from files: what else paints, text above all, may not be painted on two threads at once.
    std::vector<Texture*> fresh;
    for (Texture* texture : textures) {
        const bool waits = !texture->getFileName().empty() && !entries_.contains(texture);
        if (waits && !paintedAhead_.contains(texture) && std::ranges::find(fresh, texture) == fresh.end()) {
            fresh.push_back(texture);
        }
    }
    if (fresh.size() < 2) return;

    std::vector<Image> images(fresh.size());
    std::atomic<std::size_t> next = 0;
    const auto paint = [&] {
        for (std::size_t index; (index = next++) < fresh.size();) images[index] = fresh[index]->paint_();
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < std::min(kMostPainters, fresh.size()); ++i) helpers.emplace_back(paint);
        paint();
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) paintedAhead_.emplace(fresh[i], std::move(images[i]));
}

bool GpuTextures::isOpaque(const Texture& texture) const {
    const auto entry = entries_.find(&texture);
    return entry != entries_.end() && entry->second.opaque && !entry->second.drawnInto;
}

void GpuTextures::discardMipmaps(Texture& texture) {
    Entry& entry = entries_.at(&texture);
    entry.hasMipmaps = false;
    entry.drawnInto = true;
}

void GpuTextures::deleteUnused() {
    paintedAhead_.clear();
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
