/*
 * Opens an SDL window with an OpenGL ES 2 context, either one to look at or a hidden one of a
 * single point for drawing offscreen. Both ways in make an empty `Window`, start SDL's video and
 * then create window and context, in that order, since each step needs the one before. When a step
 * fails they log it and return null, and the destructor undoes just the steps that were done.
 */
#include "engine/render/gl/Window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kMinimumWidth = 120;

bool isDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

// Needs video to have started: before that SDL names no driver and returns null, which a
// string_view cannot be made from.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// Shrinks both sides by one factor, so the shape is kept, and the 1 in the minimum stops it from
// growing. With 1000 by 1000 usable, a 500 by 2000 frame has ratios 1.84 and 0.46, and becomes 230
// by 920.
Size fitToDisplay(Size frame) {
    SDL_Rect usable;
    if (!hasDisplay() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return frame;
    const Size room = Size(usable.w, usable.h) * kShareOfDisplay;
    return frame * std::min({1.f, room.width / frame.width, room.height / frame.height});
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size frameSize) {
    auto window = std::make_unique<Window>();
    // Without a display SDL tries every driver, some of them noisily, and falls back on one that shows nothing.
    // That will only do when it was asked for.
    const bool driverIsChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool started = (driverIsChosen || isDisplayNamed()) && window->startVideo();
    if (!started || !(driverIsChosen || hasDisplay())) {
        logError("There is no display to open a window on");
        return nullptr;
    }
    if (!window->create(title, fitToDisplay(frameSize), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        logError("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, kMinimumWidth, kMinimumWidth);
    SDL_GL_SetSwapInterval(1);
    window->visible_ = true;
    return window;
}

std::unique_ptr<Window> Window::openOffscreen() {
    auto window = std::make_unique<Window>();
    // The override priority wins over a driver named in the environment. The reset below follows
    // success and failure alike, so that a later `open` does not take this hint for the user's
    // choice.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool opened = window->startVideo() && window->create({}, {1, 1}, SDL_WINDOW_HIDDEN);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (opened) return window;

    logError("Cannot start OpenGL ES 2: {}", SDL_GetError());
    return nullptr;
}

Window::~Window() {
    // The context goes before its window, and both before the video that they live in.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::startVideo() {
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_;
}

bool Window::create(const std::string& title, Size size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // SDL's default of 1 fails under X11.
    // SDL reads these attributes when it creates the window and context, so they are set first.
    // The eight stencil bits give the Rasterizer its eight levels of nesting.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Size(width, height);
}

// May exceed `size()` on a dense display: at a scale of 2, 800 by 600 gives 1600 by 1200.
Size Window::sizeInPixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Size(width, height);
}

Vec2 Window::position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    return Vec2(x, y);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
