#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// An SDL window whose OpenGL ES 2 context is current for as long as it lives.
class Window {
public:
    /// A window of the frame's shape, no larger than the frame or the display. Both give null, with a line in the log,
    /// when they fail.
    static std::unique_ptr<Window> open(const std::string& title, Size frameSize);
    /// Only the context, which needs no display.
    static std::unique_ptr<Window> openOffscreen();

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isVisible() const { return visible_; }
    /// In the units of mouse events, which on a dense display are more than a pixel.
    Size size() const;
    Size sizeInPixels() const;
    /// Of the top left of what it shows, on the display, in the units of its size.
    Vec2 position() const;

    void present();

private:
    bool startVideo();
    bool create(const std::string& title, Size size, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool visible_ = false;
};

}  // namespace engine
