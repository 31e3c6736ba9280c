#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/render/Image.h"

namespace engine {

class Rasterizer;
class Renderer;

/// The phone's screen: a frame of a fixed size in points, with its origin at the bottom left. It is headless until a
/// window is opened for it, and a headless view touches neither SDL nor GL until somebody wants pixels.
///
/// It owns what drawing needs (the texture, sprite frame and program caches, the fonts, the keyboard), so it must
/// exist before a sprite or a label is made.
class View : public Service<View> {
public:
    using Painter = std::function<void(Renderer&)>;

    static constexpr Size kDefaultFrameSize{828, 1792};

    explicit View(Size frameSize = kDefaultFrameSize);
    ~View();

    Size getFrameSize() const { return frameSize_; }

    /// Shows the frame in a resizable window that fits the display. False, with a line in the log, when there is none.
    bool openWindow(const std::string& title);
    bool hasWindow() const;
    /// The point of the frame under a position in the window, as mouse events give it.
    Vec2 toFramePoint(Vec2 windowPosition) const;
    /// Where a point of the frame is shown on the display, from its top left. Nothing without a window.
    std::optional<Vec2> toDisplayPosition(Vec2 framePoint) const;

    /// Rasterises and presents a frame in the window. A headless view only walks it, unless it records.
    void drawFrame(const Painter& paint);
    /// Has a headless view build each frame's draw list, as for a window, and drop it: so that what a frame costs the
    /// CPU can be measured without a GPU's share in it.
    void setRecordsHeadless(bool records) { recordsHeadless_ = records; }
    /// In seconds of real time, what the last frame spent rasterising and presenting. Nothing for a headless view.
    double getRasterisingTime() const { return rasterisingTime_; }
    /// The same in seconds of the calling thread's processor time.
    double getRasterisingProcessorTime() const { return rasterisingProcessorTime_; }
    /// A screenshot, one pixel to the point. Empty, with a line in the log, when GL is not to be had.
    Image capture(const Painter& paint);

    /// How many draw calls the last rasterised frame took.
    int getDrawCallCount() const;
    /// In seconds of the drawing thread's processor time, what rasterising has spent so far on painting the pixels of
    /// textures that come from no file, such as texts: work that a phone's processor does in the frame that first
    /// shows them, beside its GPU's.
    double getPaintingProcessorTime() const;

    /// For the engine's own use: starts GL when it is not running yet. Null when that fails.
    Rasterizer* rasterizer();
    bool isGlReady() const;

private:
    struct Parts;

    Size frameSize_;
    std::unique_ptr<Parts> parts_;
    bool recordsHeadless_ = false;
    double rasterisingTime_ = 0;
    double rasterisingProcessorTime_ = 0;
};

}  // namespace engine
