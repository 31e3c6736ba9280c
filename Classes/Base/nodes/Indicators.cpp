/*
 * Makes rows of page dots and two kinds of spinner: one turns an existing node, the other plays
 * the frames of a sprite sheet. Both spinners run as endless actions on their node.
 */
#include "Base/nodes/Indicators.h"

#include <fmt/core.h>

#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr float kSpinDuration = 0.8f;
constexpr float kSpinEaseRate = 1.5f;
constexpr int kRotatingFrameCount = 12;
constexpr float kRotatingFrameDuration = 0.1f;

}  // namespace

Sprite* addDots(int count, Node& container, int currentIndex, std::string_view dotImage,
                std::string_view currentDotImage, float spacing) {
    const auto addDot = [&](std::string_view image, int index) {
        Sprite* dot = Sprite::create(image);
        if (dot) dot->setPosition(getDotPositionX(index, spacing), container.getContentSize().height / 2);
        container.addChild(dot);
        return dot;
    };

    // Clears the previous row with its marker, so a marker returned by an earlier call must no
    // longer be used.
    container.removeAllChildren();
    // Five dots with a spacing of 20 have centres from 0 to 80, so the width becomes 80.
    setContentWidth(container, getDotPositionX(count - 1, spacing));
    for (int index = 0; index < count; ++index) addDot(dotImage, index);
    // Added last, so that it is drawn over the plain dot at the same place.
    return addDot(currentDotImage, currentIndex);
}

// The fraction is cut off to keep dots on whole positions: index 3 with a spacing of 10.5 gives
// 31, not 31.5.
int getDotPositionX(int index, float spacing) {
    return static_cast<int>(index * spacing);
}

void rotateLoadingFront(Node& node) {
    // Each round is a full turn, so the next starts at the angle where the last ended. The easing
    // applies to each turn separately.
    node.runAction(repeatForever(easeInOut(rotateBy(kSpinDuration, 360), kSpinEaseRate)));
}

Sprite* createRotatingObject(std::string_view name) {
    SpriteFrameCache& cache = SpriteFrameCache::get();
    cache.addSpriteFramesWithFile(fmt::format("{}.plist", name));

    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= kRotatingFrameCount; ++number) {
        // Missing frames are skipped and shorten the loop: 12 frames take 1.2 seconds, 10 take 1.
        if (auto frame = cache.getSpriteFrameByName(fmt::format("{}_{}.webp", name, number))) frames.push_back(*frame);
    }
    if (frames.empty()) return nullptr;

    // The first frame is used here, before the list is moved into the animation.
    Sprite* sprite = Sprite::createWithSpriteFrame(frames.front());
    sprite->runAction(repeatForever(animateFrames(std::move(frames), kRotatingFrameDuration)));
    return sprite;
}
