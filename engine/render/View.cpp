/*
 * Turns a paint callback into pixels. drawFrame records it into a draw list and rasterises that
 * into the window, while capture does the same into an image. GL starts with openWindow, or on
 * first need with an offscreen window through rasterizer(). The point conversions use the same
 * letterbox as drawing, so that input lands on what is shown. One draw list serves every
 * recording, so whoever records must clear it afterwards.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/Rasterizer.h"
#include "engine/render/gl/Window.h"
#include "engine/text/Keyboard.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

/// In frame heights: a field of view of 60 degrees.
constexpr float kEyeDistance = 0.866f;

/// The largest box of the frame's shape in the middle of the window, in whole pixels.
Rect letterbox(Size frame, Size window) {
    // The smaller scale makes both sides fit: 828 x 1792 in a window of 1000 x 896 takes 0.5,
    // which gives 414 x 896 with its left edge at 293.
    const Size fitted = frame * std::min(window.width / frame.width, window.height / frame.height);
    const Size size{std::round(fitted.width), std::round(fitted.height)};
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

}  // namespace

struct View::Parts {
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    GLProgramCache programs;
    Typesetter typesetter;
    Keyboard keyboard;

    // Must stay above the rasterizer: members are destroyed in reverse order, so the rasterizer
    // goes before its window, as in openWindow.
    std::unique_ptr<Window> window;
    std::unique_ptr<Rasterizer> rasterizer;
    bool glIsMissing = false;
    DrawList frame;

    void startGl(std::unique_ptr<Window> newWindow) {
        window = std::move(newWindow);
        // Remembered so that rasterizer() does not try again at each call. openWindow still may.
        glIsMissing = !window;
        if (window) rasterizer = std::make_unique<Rasterizer>();
    }

    DrawList& record(const Painter& paint, Size size, float pixelsPerPoint) {
        frame.size = size;
        frame.pixelsPerPoint = pixelsPerPoint;
        // Half a frame height over the tangent of 30 degrees is 0.866 heights, so 1792 points put
        // the eye about 1552 away.
        frame.eyeDistance = size.height * kEyeDistance;
        Renderer renderer(frame);
        paint(renderer);
        return frame;
    }
};

View::View(Size frameSize) : frameSize_(frameSize), parts_(std::make_unique<Parts>()) {}

View::~View() = default;

bool View::openWindow(const std::string& title) {
    // If the new window fails to open, the view is left without a rasterizer, even if it had one
    // before.
    parts_->rasterizer.reset();
    parts_->window.reset();
    parts_->startGl(Window::open(title, frameSize_));
    return hasWindow();
}

bool View::hasWindow() const {
    // GL started for a screenshot has a window too, but an offscreen one, and such a view still
    // counts as headless.
    return parts_->window && parts_->window->isVisible();
}

Vec2 View::toFramePoint(Vec2 windowPosition) const {
    // Headless, the window is taken to be the frame itself, so that only y is turned over.
    const Size window = hasWindow() ? parts_->window->size() : frameSize_;
    const Rect box = letterbox(frameSize_, window);
    const Vec2 fromBottomLeft = Vec2(windowPosition.x, window.height - windowPosition.y) - box.origin;
    // In a window of 1000 x 896, (500, 448) is (207, 448) in the box and (414, 896) in the frame,
    // its middle. Positions beside the box give points outside the frame. The lower bound avoids
    // dividing by zero in a window without height.
    return fromBottomLeft * (frameSize_.height / std::max(box.size.height, 1.f));
}

std::optional<Vec2> View::toDisplayPosition(Vec2 framePoint) const {
    if (!hasWindow()) return std::nullopt;
    const Size window = parts_->window->size();
    const Rect box = letterbox(frameSize_, window);
    const Vec2 fromBottomLeft = framePoint * (box.size.height / frameSize_.height) + box.origin;
    // The frame's far edges are a pixel past the window's last row and column.
    const Vec2 inWindow(std::clamp(fromBottomLeft.x, 0.f, window.width - 1),
                        std::clamp(window.height - fromBottomLeft.y, 0.f, window.height - 1));
    return parts_->window->position() + inWindow;
}

void View::drawFrame(const Painter& paint) {
    // Cleared first, so that the headless returns below leave no times of an earlier frame.
    rasterisingTime_ = 0;
    rasterisingProcessorTime_ = 0;
    if (!hasWindow()) {
        if (recordsHeadless_) return parts_->record(paint, frameSize_, 1).clear();
        Renderer walker;
        return paint(walker);
    }

    const Rect viewport = letterbox(frameSize_, parts_->window->sizeInPixels());
    // The scale comes from the height alone, so the width has to absorb the rounding: 1000 pixels
    // of height give a box 462 wide, which shows 827.9 points instead of 828.
    DrawList& frame = parts_->record(paint, frameSize_, viewport.size.height / frameSize_.height);
    // The viewport is rounded to whole pixels. Showing a fraction of a point more or less keeps them square.
    if (!viewport.size.isEmpty()) frame.size.width = viewport.size.width / frame.pixelsPerPoint;
    // Started after recording, so the painter's own walk is not counted.
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = Clock::threadProcessorTime();
    parts_->rasterizer->drawToWindow(frame, viewport);
    frame.clear();
    parts_->window->present();
    rasterisingTime_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rasterisingProcessorTime_ = Clock::threadProcessorTime() - processorStart;
}

Image View::capture(const Painter& paint) {
    // This call may start GL, so it has to come before parts_->rasterizer is used.
    if (!rasterizer()) return {};

    DrawList& frame = parts_->record(paint, frameSize_, 1);
    // Without a window nothing draws until the next screenshot, which may show other screens: the pictures of this
    // one would only take memory meanwhile.
    Image screenshot = parts_->rasterizer->drawToImage(
        frame, hasWindow() ? Rasterizer::Pictures::Keep : Rasterizer::Pictures::Release);
    frame.clear();
    return screenshot;
}

int View::getDrawCallCount() const {
    // Asks isGlReady rather than rasterizer(), so that reading a statistic does not start GL.
    return isGlReady() ? parts_->rasterizer->getDrawCallCount() : 0;
}

double View::getPaintingProcessorTime() const {
    return isGlReady() ? parts_->rasterizer->getPaintingProcessorTime() : 0;
}

Rasterizer* View::rasterizer() {
    if (!isGlReady() && !parts_->glIsMissing) parts_->startGl(Window::openOffscreen());
    return parts_->rasterizer.get();
}

bool View::isGlReady() const {
    return parts_->rasterizer != nullptr;
}

}  // namespace engine
