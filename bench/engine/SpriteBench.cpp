// 2,000 rotating sprites of one texture: a whole frame of the engine against the same quads through bare GL.

#include <algorithm>
#include <chrono>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/support/Runs.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr Size kFrame = View::kDefaultFrameSize;
constexpr Color4B kSpriteColor{200, 70, 95, 200};

// Centres the sprites in a grid of 40 columns and 50 rows, which holds exactly 2,000. Sprite 41 is
// in column 1 and row 1, at 1.5/40 of the width and 1.5/50 of the height.
Vec2 placeOf(int sprite) {
    return kFrame.at({(sprite % 40 + 0.5f) / 40, (sprite / 40 + 0.5f) / 50});
}

/// The least that a program could do to draw the sprites. It shares the context and buffers of the view.
class BareGl {
public:
    BareGl() {
        // One attribute carries both the position, in xy, and the texture coordinates, in zw.
        attach(GL_VERTEX_SHADER, R"(
            attribute vec4 point;
            varying vec2 texCoord;
            void main() { gl_Position = vec4(point.xy, 0.0, 1.0); texCoord = point.zw; })");
        attach(GL_FRAGMENT_SHADER, R"(
            precision highp float;
            uniform sampler2D picture;
            varying vec2 texCoord;
            void main() { gl_FragColor = texture2D(picture, texCoord); })");
        glLinkProgram(program_);

        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Image({kSide, kSide}, kSpriteColor).pixels().data());
        // The default filter for shrinking needs mipmaps. This texture has only its first level,
        // and would be incomplete without this line.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void drawFrame(float degrees) {
        // Clearing keeps the memory, so later frames fill the list without allocating.
        points_.clear();
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            // Each sprite is turned one degree further than the one before, like the engine's
            // sprites below.
            const Vec2 across = Vec2(kSide, 0).rotated(-toRadians(degrees + sprite));
            // A quarter turn of the first side gives the second without another sine and cosine:
            // (32, 0) becomes (0, 32).
            const Vec2 up{-across.y, across.x};
            // Two triangles make the quad. A corner serves as its own texture coordinates, and
            // less 0.5 as its offset from the centre: unrotated, (0, 0) lies 16 left of it and 16
            // below.
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
                const Vec2 point = placeOf(sprite) + across * (corner.x - 0.5f) + up * (corner.y - 0.5f);
                // From frame units to clip space: 0 becomes -1 and the full width becomes 1.
                points_.push_back({point.x * 2 / kFrame.width - 1, point.y * 2 / kFrame.height - 1});
                points_.push_back(corner);
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBufferData(GL_ARRAY_BUFFER, points_.size() * sizeof(Vec2), points_.data(), GL_STREAM_DRAW);
        // Two Vec2 in a row make the four floats of one vertex, so the vertices are tightly packed
        // from the start of the buffer.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, kSprites * 6);
    }

private:
    void attach(GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    // Created before the constructor's body, which attaches the shaders to it, so a GL context
    // must be current when a BareGl is made.
    GLuint program_ = glCreateProgram();
    GLuint texture_ = 0;
    std::vector<Vec2> points_;
};

template <class Frame>
double millisecondsOf(Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    // GL may return before it has drawn. Waiting here puts the drawing itself into the time, not
    // just the handing over of commands.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts the caller's list in place and needs at least one value. Of four values it takes the third
// smallest, not the mean of the middle two.
double median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The two take turns, so that whatever else the machine is doing slows both alike.
void RotatingSprites(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    View view;
    Director director;
    if (!view.openWindow("Sprites")) return state.SkipWithError("no OpenGL ES 2");

    Scene* scene = Scene::create();
    const auto texture = makeManaged<Texture>(PixelSize{kSide, kSide}, [] {
        return Image({kSide, kSide}, kSpriteColor);
    });
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(placeOf(i));
        sprite->setRotation(i);
        // A full turn every four seconds keeps every sprite moving, so its transform cannot stay
        // the same from frame to frame.
        sprite->runAction(repeatForever(rotateBy(4, 360)));
        scene->addChild(sprite);
    }
    director.replaceScene(scene);
    // One frame runs before the timing, to keep the cost of a first frame out of the results.
    director.mainLoop();

    SDL_Window* window = SDL_GL_GetCurrentWindow();
    BareGl bare;
    std::vector<double> engineTimes, bareTimes;
    for (auto _ : state) {
        engineTimes.push_back(millisecondsOf([&] { director.mainLoop(); }));
        bareTimes.push_back(millisecondsOf([&] {
            // The number of times taken so far is the angle, so the quads turn by one degree a
            // frame, from 0.
            bare.drawFrame(static_cast<float>(bareTimes.size()));
            SDL_GL_SwapWindow(window);
        }));
    }

    state.counters["draw_calls"] = view.getDrawCallCount();
    state.counters["engine_ms"] = median(engineTimes);
    state.counters["bare_gl_ms"] = median(bareTimes);
    // Above 1 the engine is slower: 6 ms against 4 ms gives 1.5.
    state.counters["ratio"] = median(engineTimes) / median(bareTimes);
    director.end();
    director.mainLoop();
}

BENCHMARK(RotatingSprites)->Apply(bench::runs<400>)->Unit(benchmark::kMillisecond);

}  // namespace
