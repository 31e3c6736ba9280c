#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuPrograms.h"
#include "engine/render/gl/GpuTextures.h"

namespace engine {

/// Turns draw lists into pixels with OpenGL ES 2. It needs a current context from its construction to its destruction.
class Rasterizer {
public:
    Rasterizer();
    ~Rasterizer();

    /// Draws on black, into the part `viewport` of the window.
    void drawToWindow(DrawList& list, const Rect& viewport);
    /// Draws on black. The image is opaque.
    Image drawToImage(DrawList& list);
    /// What has been rendered into a texture, the right way up.
    Image read(Texture& texture);
    /// Lets go of the GL copies of pictures from files, which are decoded again when next drawn.
    void releasePictures() { textures_.deletePictures(); }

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
