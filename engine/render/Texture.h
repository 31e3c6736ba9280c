#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

struct DrawList;

enum class TextureWrap { Clamp, Repeat, MirroredRepeat };

/// A picture to draw with. It knows its size from the start, but has no pixels until a frame that shows it is
/// rasterised, so it costs little and can be made on any thread. Files are loaded through TextureCache.
class Texture : public Ref {
public:
    using Painter = std::function<Image()>;

    /// `paint` is asked for an image of `size` when the pixels are first needed.
    Texture(PixelSize size, Painter paint, std::string fileName = {});
    /// One colour all over, to draw into: GL fills it itself, which costs the frame no picture of that size.
    Texture(PixelSize size, Color4B plain);
    ~Texture() override;

    PixelSize getPixelSize() const { return size_; }
    /// In points, of which a picture has one per pixel.
    Size getContentSize() const { return {static_cast<float>(size_.width), static_cast<float>(size_.height)}; }
    /// The name it was loaded by; empty when it came from no file.
    const std::string& getFileName() const { return fileName_; }

    /// What shows where a sprite's texture rectangle reaches past the picture.
    void setWrap(TextureWrap horizontal, TextureWrap vertical);

    /// Multiplies this picture by the alpha of another, stretched over it.
    void setAlphaTexture(Texture* alpha) { alpha_ = alpha; }
    Texture* getAlphaTexture() const { return alpha_; }

    /// For once the game is started. Until then the smaller levels of a picture shown smaller are made by us, since a
    /// GL that rasterises in software compiles its own way of making them the first times that it is asked, a tenth
    /// of a second each, which would fall in the launch. From then on GL makes them, at a lower peak of memory.
    static void gameIsStarted() { launching_ = false; }

private:
    friend class GpuTextures;
    friend class Rasterizer;
    friend class RenderTexture;

    PixelSize size_;
    Painter paint_;
    std::optional<Color4B> plain_;
    std::string fileName_;
    TextureWrap horizontalWrap_ = TextureWrap::Clamp;
    TextureWrap verticalWrap_ = TextureWrap::Clamp;
    AutoManagedPtr<Texture> alpha_;
    /// What a RenderTexture has recorded into this texture and the rasteriser has yet to draw.
    std::vector<DrawList> pendingDrawings_;

    static inline bool launching_ = true;
};

}  // namespace engine
