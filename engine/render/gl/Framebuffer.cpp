/*
 * Attaches a texture to a GL framebuffer, with a stencil buffer on request, and copies what was
 * drawn back into an Image. The constructor leaves the framebuffer bound, and read takes its
 * pixels from whichever is bound, so this one must still be.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES2/gl2ext.h>

namespace engine {

Framebuffer::Framebuffer(GLuint texture, PixelSize size, bool withStencil) : size_(size) {
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (!withStencil) return;

    // No depth is ever tested, but the packed format is the one that every driver can draw into.
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

Framebuffer::~Framebuffer() {
    // Deleting the bound framebuffer returns GL to the default one. Without a stencil the second
    // name is 0, which GL ignores.
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &stencil_);
}

Image Framebuffer::read() const {
    Image image(size_, colors::kTransparent);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL gives the bottom row first.
    image.flipVertically();
    return image;
}

}  // namespace engine
