#pragma once

#include <unordered_map>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/render/Texture.h"

namespace engine {

/// The GL side of textures. It holds each texture that it has uploaded until nobody else does, so GL names are only
/// ever made and deleted here, on the thread that draws.
class GpuTextures {
public:
    GpuTextures();
    ~GpuTextures();

    /// Binds the texture to the active unit, uploading it first if need be, and returns its name.
    GLuint bind(Texture& texture, bool minified = false);
    /// Decodes side by side those of these pictures from files that are not uploaded yet, so that a frame which first
    /// shows several waits for the slowest of them rather than for all in turn. `bind` takes them up, and
    /// `deleteUnused` drops what it did not.
    void paintAhead(const std::vector<Texture*>& textures);
    /// Whether the texture is uploaded and hides whatever lies under it. What was drawn into a texture never counts.
    bool isOpaque(const Texture& texture) const;
    /// For after the texture has been drawn into.
    void discardMipmaps(Texture& texture);
    /// Lets go of the textures that no node holds any longer.
    void deleteUnused();
    /// Lets go of every texture from a file, held or not. What was rendered into a texture stays.
    void deletePictures();
    /// While on, GL is waited for before and after each texture that GL draws into by itself (a colour filled in,
    /// the smaller levels), and so must the caller after each target that it draws into: see the Rasterizer's
    /// `OneBatchAtATime`.
    void setOneBatchAtATime(bool on) { oneBatchAtATime_ = on; }
    bool isOneBatchAtATime() const { return oneBatchAtATime_; }
    /// The drawing thread's processor time, in seconds, spent so far on painting the pixels of textures that come
    /// from no file: texts, mostly.
    double getPaintingProcessorTime() const { return paintingProcessorTime_; }

private:
    struct Entry {
        AutoManagedPtr<Texture> texture;
        GLuint name = 0;
        bool hasMipmaps = false;
        /// Its pixels were drawn here, so that only GL has them.
        bool drawnInto = false;
        /// Its picture has no pixel that shows what lies under it.
        bool opaque = false;
    };

    /// Of the texture that is bound.
    void generateMipmap() const;
    /// Waits for what GL has been given so far, while one batch is to be under way at a time.
    void finishBatch() const;
    /// The texture's pixels, counting the painting of those from no file.
    Image paint(Texture& texture);

    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<const Texture*, Image> paintedAhead_;
    bool canMipmapAnySize_;
    bool oneBatchAtATime_ = false;
    double paintingProcessorTime_ = 0;
};

}  // namespace engine
