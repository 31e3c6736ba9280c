#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Stands in for the phone's video component. It decodes no video: for "intro.mp4" it plays the storyboard
/// "intro.plist", a row of stills that fade into one another (see docs/rendering.md). It has no playback controls
/// and takes no touches.
class VideoPlayer : public Node {
public:
    enum class Event { Playing, Paused, Stopped, Completed };
    using Listener = std::function<void(VideoPlayer& sender, Event event)>;

    static VideoPlayer* create();

    /// A film that cannot be loaded is logged, and completes as soon as it is played.
    void setFileName(std::string_view fileName);
    void setEventListener(Listener listener) { listener_ = std::move(listener); }

    /// Fits the picture inside the content size instead of stretching it over it.
    void setKeepAspectRatioEnabled(bool keep) { keepAspectRatio_ = keep; }
    void setLooping(bool looping) { looping_ = looping; }

    void play();
    /// Holds the picture; `play` goes on from there.
    void pauseVideo();
    void stop();
    bool isPlaying() const { return playing_; }

    /// Seconds played; 0 while no file is set.
    float getTimeElapsed() const { return elapsed_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Still {
        AutoManagedPtr<Texture> picture;
        float start = 0;
    };

    void setPlaying(bool playing, Event event);

    std::vector<Still> stills_;
    Listener listener_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    bool keepAspectRatio_ = false;
};

}  // namespace engine
