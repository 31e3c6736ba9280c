/*
 * Plays a row of stills as a film: setFileName lays them end to end on a time line, update moves
 * elapsed_ along it, and draw looks up the still for that moment. Starting, pausing, stopping and
 * completing go through setPlaying, which switches the updates and tells the listener.
 */
#include "engine/render/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Tint.h"

namespace engine {
namespace {

constexpr float kCrossFade = 0.6f;

}  // namespace

VideoPlayer* VideoPlayer::create() {
    return makeAutoreleased<VideoPlayer>();
}

void VideoPlayer::setFileName(std::string_view fileName) {
    stills_.clear();
    duration_ = elapsed_ = 0;

    // A name without a dot is kept whole, as rfind then gives npos.
    const std::string storyboardFile = std::string(fileName.substr(0, fileName.rfind('.'))) + ".plist";
    Value storyboard = loadPropertyList(storyboardFile);
    if (storyboard.isNull()) return;

    for (Value& entry : storyboard.asValueMap()["stills"].asValueVector()) {
        ValueMap& still = entry.asValueMap();
        if (Texture* picture = TextureCache::get().addImage(still["image"].asString())) {
            stills_.push_back({picture, duration_});
        }
        // Stills of 2 and 3 seconds start at 0 and 2 and last 5 together. A picture that fails to
        // load still takes its time, with the one before it left on show. Negative times count as
        // 0, since draw's search needs starts that never fall.
        duration_ += std::max(still["seconds"].asFloat(), 0.f);
    }
    if (duration_ == 0) logError("The storyboard {} has no stills", storyboardFile);
}

void VideoPlayer::play() {
    if (playing_) return;
    if (elapsed_ >= duration_) elapsed_ = 0;
    setPlaying(true, Event::Playing);
}

void VideoPlayer::pauseVideo() {
    if (playing_) setPlaying(false, Event::Paused);
}

void VideoPlayer::stop() {
    elapsed_ = 0;
    // Unlike pauseVideo, this tells the listener even when nothing was playing.
    setPlaying(false, Event::Stopped);
}

void VideoPlayer::setPlaying(bool playing, Event event) {
    playing_ = playing;
    playing ? scheduleUpdate() : unscheduleUpdate();
    // Called through a copy, as the listener may set another listener meanwhile. The state is
    // already changed, so it may also call play.
    if (const Listener listener = listener_) listener(*this, event);
}

void VideoPlayer::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < duration_) return;

    // An empty film completes even when looping, since fmod by 0 gives no number. Otherwise the
    // overshoot is kept: 5.2 of 5 seconds goes on from 0.2.
    if (looping_ && duration_ > 0) {
        elapsed_ = std::fmod(elapsed_, duration_);
    } else {
        elapsed_ = duration_;
        setPlaying(false, Event::Completed);
    }
}

void VideoPlayer::draw(Renderer& renderer, const Mat4& transform) {
    const auto show = [&](const Still& still, float opacity) {
        const Size box = getContentSize();
        const Size picture = still.picture->getContentSize();
        const float fit = std::min(box.width / picture.width, box.height / picture.height);
        const Size size = keepAspectRatio_ ? picture * fit : box;
        const Color4B color = tinted({1, 1, 1, opacity}, tintOf(*this));
        renderer.drawQuad({.texture = still.picture, .globalZOrder = getGlobalZOrder()},
                          makeQuad({box.center() - size.center(), size}, {0, 0, 1, 1}, color), transform);
    };

    const auto next = std::ranges::upper_bound(stills_, elapsed_, {}, &Still::start);
    if (next == stills_.begin()) return;

    const auto current = next - 1;
    // For a still that starts at 2, 2.3 gives 0.5: the one before is drawn in full and this one at
    // half opacity over it. The first still has nothing to fade from.
    const float faded = current == stills_.begin() ? 1 : (elapsed_ - current->start) / kCrossFade;
    if (faded < 1) show(*(current - 1), 1);
    show(*current, std::min(faded, 1.f));
}

}  // namespace engine
