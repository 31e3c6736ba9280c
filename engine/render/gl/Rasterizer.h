#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuPrograms.h"
#include "engine/render/gl/GpuTextures.h"

namespace engine {

/// Turns draw lists into pixels with OpenGL ES 2. It needs a current context from its construction to its destruction.
class Rasterizer {
public:
    /// What becomes of the GL copies of pictures from files once a picture is drawn.
    enum class Pictures {
        Keep,
        /// They are let go of before the picture is read, so that the two never take memory together, and decoded
        /// again when next drawn.
        Release,
    };

    Rasterizer();
    ~Rasterizer();

    /// Draws on black, into the part `viewport` of the window.
    void drawToWindow(DrawList& list, const Rect& viewport);
    /// Draws on black, waiting for GL whenever it is to start on another target, so that a software GL keeps no batch
    /// of work that holds pictures after they are deleted. The image is opaque.
    Image drawToImage(DrawList& list, Pictures pictures = Pictures::Keep);
    /// What has been rendered into a texture, the right way up.
    Image read(Texture& texture);

    bool compiles(GLProgram& program) { return programs_.nameOf(program) != 0; }
    int getDrawCallCount() const { return drawCalls_; }
    double getPaintingProcessorTime() const { return textures_.getPaintingProcessorTime(); }

private:
    class Pass;

    /// Draws what is waiting to be drawn into the texture, or into any texture that the list shows.
    void bringUpToDate(Texture& texture);
    void bringUpToDate(const DrawList& list);
    void drawFrame(DrawList& list, const Rect& viewport);

    GpuTextures textures_;
    GpuPrograms programs_;
    GLuint pointBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
