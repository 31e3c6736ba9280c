/*
 * Plays a list of sprite frames as an action: the progress of the action picks the frame that its
 * target, if a Sprite, shows.
 */
#include "engine/render/FrameAnimation.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

class FrameAnimation : public Action {
public:
    FrameAnimation(std::vector<SpriteFrame> frames, float duration) : frames_(std::move(frames)) {
        setDuration(duration);
    }

    Action* clone() const override { return makeAutoreleased<FrameAnimation>(frames_, getDuration()); }

    void update(float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(getTarget());
        const int count = static_cast<int>(frames_.size());
        if (!sprite || count == 0) return;
        // Of 4 frames, progress 0.5 shows index 2; progress 1 gives 4, which the clamp brings back
        // to 3.
        sprite->setSpriteFrame(frames_[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
    }

private:
    std::vector<SpriteFrame> frames_;
};

}  // namespace

Action* animateFrames(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    // Worked out before the move below takes the frames away.
    const float duration = secondsPerFrame * frames.size();
    return makeAutoreleased<FrameAnimation>(std::move(frames), duration);
}

}  // namespace engine
