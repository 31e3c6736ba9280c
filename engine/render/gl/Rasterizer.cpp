#include "engine/render/gl/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/GLProgramCache.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine {
namespace {

using Batch = DrawList::Batch;
using Point = DrawList::Point;

constexpr std::size_t kStencilBits = 8;

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
        case BlendFactor::Zero: break;
    }
    return GL_ZERO;
}

void setBlend(BlendFunc blend) {
    // Straight alpha premultiplies the colours as it blends. The alpha itself must not be multiplied again.
    const GLenum sourceOfAlpha = blend.source == BlendFactor::SourceAlpha ? GL_ONE : toGl(blend.source);
    glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), sourceOfAlpha, toGl(blend.destination));
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Maps the plane z = 0 onto the target one to one. What is turned out of that plane grows as it nears the eye.
Mat4 projectionOf(const DrawList& list) {
    Mat4 projection = Mat4::orthographic(0, list.size.width, 0, list.size.height, -1, 1);
    projection.m[10] = 0;  // No depth is tested, so none may clip.
    projection.m[11] = list.eyeDistance ? -1 / *list.eyeDistance : 0;
    return projection;
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// The textures that the list draws with, but for those of effects.
std::vector<Texture*> texturesOf(const DrawList& list) {
    std::vector<Texture*> textures;
    for (const Batch& batch : list.batches) textures.push_back(batch.material.texture);
    for (const DrawList::Stencil& stencil : list.stencils) {
        for (const Batch& batch : stencil.shape) textures.push_back(batch.material.texture);
    }
    return textures;
}

GLint toPixel(float coordinate) {
    return static_cast<GLint>(std::lround(coordinate));
}

/// A GL that rasterises in software, on threads of its own, starts a new batch of work for a target whenever the one
/// before is still being drawn. It keeps each batch that it started so for later, unused, with a hold on the target and
/// on every texture that the batch drew from, long after they are deleted: on a busy machine, a whole screen's
/// pictures for as long as the game runs. While a picture is drawn to be read back, which waits for GL in any case, GL
/// is waited for whenever it is to start on another target, so that one batch is ever under way.
class OneBatchAtATime {
public:
    explicit OneBatchAtATime(GpuTextures& textures) : textures_(textures) { textures_.setOneBatchAtATime(true); }
    ~OneBatchAtATime() { textures_.setOneBatchAtATime(false); }
    OneBatchAtATime(const OneBatchAtATime&) = delete;
    OneBatchAtATime& operator=(const OneBatchAtATime&) = delete;

private:
    GpuTextures& textures_;
};

}  // namespace

/// Draws one list into the framebuffer that is bound.
class Rasterizer::Pass {
public:
    Pass(Rasterizer& gl, DrawList& list, const Rect& viewport)
        : gl_(gl), list_(list), viewport_(viewport), projection_(projectionOf(list)) {}

    void run() {
        glViewport(toPixel(viewport_.minX()), toPixel(viewport_.minY()), toPixel(viewport_.size.width),
                   toPixel(viewport_.size.height));
        glBufferData(GL_ARRAY_BUFFER, std::span(list_.points).size_bytes(), list_.points.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list_.indices).size_bytes(), list_.indices.data(),
                     GL_STREAM_DRAW);

        std::ranges::stable_sort(list_.batches, {}, [](const Batch& batch) { return batch.material.globalZOrder; });
        for (const Batch& batch : list_.batches) {
            const DrawList::Material& material = batch.material;
            setStencil(material.stencil);
            setScissor(material.scissor);
            setBlend(material.blend);
            material.effect == DrawList::kNone ? useDefaultProgram() : useEffect(list_.effects[material.effect]);
            draw(batch, mayCover(batch));
        }
        setStencil(DrawList::kNone);
        setScissor(DrawList::kNone);
    }

private:
    /// Whether the batch's pixels replace what is under them whenever its texture is opaque, so that blending would
    /// change nothing. A GL that rasterises in software then writes them faster, and can drop what it had queued for
    /// the parts of the target that they cover.
    static bool mayCover(const Batch& batch) {
        const BlendFunc blend = batch.material.blend;
        const bool over = (blend.source == BlendFactor::One || blend.source == BlendFactor::SourceAlpha) &&
                          blend.destination == BlendFactor::OneMinusSourceAlpha;
        return over && !batch.translucent && batch.material.effect == DrawList::kNone;
    }

    void draw(const Batch& batch, bool mayCover = false) {
        const auto pointTo = [&](GLuint attribute, GLint count, GLenum type, std::size_t field) {
            glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Point),
                                  bufferOffset(batch.firstPoint * sizeof(Point) + field));
        };
        pointTo(GpuPrograms::kPosition, 3, GL_FLOAT, offsetof(Point, x));
        pointTo(GpuPrograms::kTexCoord, 2, GL_FLOAT, offsetof(Point, texCoord));
        pointTo(GpuPrograms::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Point, color));

        glActiveTexture(GL_TEXTURE0);
        gl_.textures_.bind(*batch.material.texture, batch.material.minified);
        setEnabled(GL_BLEND, !mayCover || !gl_.textures_.isOpaque(*batch.material.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       bufferOffset(batch.firstIndex * sizeof(std::uint16_t)));
        ++gl_.drawCalls_;
    }

    /// False when the program does not compile.
    bool use(GLProgram& program) {
        const GLuint name = gl_.programs_.nameOf(program);
        if (name != 0 && name != program_) {
            glUseProgram(program_ = name);
            glUniformMatrix4fv(locationOf("u_projection"), 1, GL_FALSE, projection_.m);
        }
        return name != 0;
    }

    GLint locationOf(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

    void useDefaultProgram() { use(*GLProgramCache::get().getGLProgram(GLProgramCache::kPositionTextureColor)); }

    void useEffect(const DrawList::Effect& effect) {
        if (!use(*effect.program)) return useDefaultProgram();

        const Rect& texRect = effect.texRect;
        glUniform4f(locationOf("u_texRect"), texRect.minX(), texRect.minY(), texRect.size.width, texRect.size.height);

        GLint unit = 0;
        for (const auto& [name, value] : effect.uniforms) {
            const GLint at = locationOf(name.c_str());
            std::visit(Overloaded{
                           [&](float number) { glUniform1f(at, number); },
                           [&](Vec2 vector) { glUniform2f(at, vector.x, vector.y); },
                           [&](const ProgramState::Vec3& vector) { glUniform3fv(at, 1, vector.data()); },
                           [&](Color4F color) { glUniform4f(at, color.r, color.g, color.b, color.a); },
                           [&](const AutoManagedPtr<Texture>& texture) {
                               glUniform1i(at, ++unit);
                               glActiveTexture(GL_TEXTURE0 + unit);
                               if (texture) gl_.textures_.bind(*texture);
                           },
                       },
                       value);
        }
    }

    void setScissor(int scissor) {
        setEnabled(GL_SCISSOR_TEST, scissor != DrawList::kNone);
        if (scissor == DrawList::kNone) return;

        const Rect& rect = list_.scissors[scissor];
        const Vec2 low = viewport_.origin + rect.origin * list_.pixelsPerPoint;
        const Vec2 high = viewport_.origin + Vec2(rect.maxX(), rect.maxY()) * list_.pixelsPerPoint;
        glScissor(toPixel(low.x), toPixel(low.y), toPixel(high.x) - toPixel(low.x), toPixel(high.y) - toPixel(low.y));
    }

    /// Each level of nesting has one bit of the stencil buffer. A pixel shows where the bits of all the levels are as
    /// they ask: set, or clear for an inverted one.
    void setStencil(int innermost) {
        setEnabled(GL_STENCIL_TEST, innermost != DrawList::kNone);
        if (innermost == DrawList::kNone) return;

        std::vector<int> levels;
        for (int stencil = innermost; stencil != DrawList::kNone; stencil = list_.stencils[stencil].outer) {
            levels.insert(levels.begin(), stencil);
        }
        levels.resize(std::min(levels.size(), kStencilBits));

        GLint wanted = 0;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const DrawList::Stencil& stencil = list_.stencils[levels[level]];
            if (level == writtenStencils_.size() || writtenStencils_[level] != levels[level]) {
                writeStencil(stencil, level);
                writtenStencils_.resize(level);
                writtenStencils_.push_back(levels[level]);
            }
            if (!stencil.mode.inverted) wanted |= 1 << level;
        }
        glStencilFunc(GL_EQUAL, wanted, (1u << levels.size()) - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    /// Replaces this level's bit by the stencil's shape, and clears the levels within it.
    void writeStencil(const DrawList::Stencil& stencil, std::size_t level) {
        setScissor(DrawList::kNone);
        glStencilMask(~0u << level);
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, 1 << level, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

        if (stencil.mode.alphaThreshold < 1) {
            use(*GLProgramCache::get().getGLProgram(GLProgramCache::kAlphaTest));
            glUniform1f(locationOf("alphaThreshold"), stencil.mode.alphaThreshold);
        } else {
            useDefaultProgram();
        }
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        for (const Batch& batch : stencil.shape) draw(batch);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    Rasterizer& gl_;
    DrawList& list_;
    const Rect viewport_;
    const Mat4 projection_;
    GLuint program_ = 0;
    /// The stencil whose shape each bit holds, from the outermost.
    std::vector<int> writtenStencils_;
};

Rasterizer::Rasterizer() {
    glGenBuffers(1, &pointBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (const GLuint attribute : {GpuPrograms::kPosition, GpuPrograms::kTexCoord, GpuPrograms::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Rasterizer::~Rasterizer() {
    glDeleteBuffers(1, &pointBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Rasterizer::drawToWindow(DrawList& list, const Rect& viewport) {
    textures_.paintAhead(texturesOf(list));
    bringUpToDate(list);
    drawFrame(list, viewport);
}

Image Rasterizer::drawToImage(DrawList& list, Pictures pictures) {
    const OneBatchAtATime waiting(textures_);
    textures_.paintAhead(texturesOf(list));
    bringUpToDate(list);

    const PixelSize size{toPixel(list.size.width), toPixel(list.size.height)};
    GLuint canvas = 0;
    glGenTextures(1, &canvas);
    glBindTexture(GL_TEXTURE_2D, canvas);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    const Framebuffer target(canvas, size, !list.stencils.empty());
    drawFrame(list, {{}, list.size});
    if (pictures == Pictures::Release) {
        textures_.deletePictures();
        // GL holds them until it has drawn with them.
        glFinish();
    }
    Image image = target.read();
    glDeleteTextures(1, &canvas);

    for (Color4B& pixel : image.pixels()) pixel.a = 255;
    return image;
}

Image Rasterizer::read(Texture& texture) {
    const OneBatchAtATime waiting(textures_);
    bringUpToDate(texture);
    return Framebuffer(textures_.bind(texture), texture.getPixelSize(), false).read();
}

void Rasterizer::drawFrame(DrawList& list, const Rect& viewport) {
    drawCalls_ = 0;
    glClear(GL_COLOR_BUFFER_BIT);
    Pass(*this, list, viewport).run();
    textures_.deleteUnused();
}

void Rasterizer::bringUpToDate(Texture& texture) {
    for (DrawList& list : std::exchange(texture.pendingDrawings_, {})) {
        bringUpToDate(list);
        const Framebuffer target(textures_.bind(texture), texture.getPixelSize(), !list.stencils.empty());
        Pass(*this, list, {{}, list.size}).run();
        if (textures_.isOneBatchAtATime()) glFinish();
        textures_.discardMipmaps(texture);
    }
}

void Rasterizer::bringUpToDate(const DrawList& list) {
    for (const Batch& batch : list.batches) bringUpToDate(*batch.material.texture);
    for (const DrawList::Stencil& stencil : list.stencils) {
        for (const Batch& batch : stencil.shape) bringUpToDate(*batch.material.texture);
    }
    for (const DrawList::Effect& effect : list.effects) {
        for (const auto& [name, value] : effect.uniforms) {
            const auto* texture = std::get_if<AutoManagedPtr<Texture>>(&value);
            if (texture && *texture) bringUpToDate(**texture);
        }
    }
    for (const AutoManagedPtr<Texture>& texture : list.drawnAhead) bringUpToDate(*texture);
}

}  // namespace engine
