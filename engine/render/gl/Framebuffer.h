#pragma once

#include <GLES2/gl2.h>

#include "engine/render/Image.h"

namespace engine {

/// Makes a GL texture the target of drawing for as long as it lives.
class Framebuffer {
public:
    Framebuffer(GLuint texture, PixelSize size, bool withStencil);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// What has been drawn, the right way up.
    Image read() const;

private:
    PixelSize size_;
    GLuint name_ = 0;
    GLuint stencil_ = 0;
};

}  // namespace engine
