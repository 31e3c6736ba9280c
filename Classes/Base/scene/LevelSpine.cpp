/*
 * Wraps a skeletal animation in a node that has the size of the drawn figure, built from two file
 * names or from a place entry. Loading sets the size and offsets the skeleton within the node; an
 * entry may then also start a schedule of delay and interval. The schedule runs through one named
 * timer, first for the delay and then for the repeats. The node may have no skeleton, so the
 * public calls check for it.
 */
#include "Base/scene/LevelSpine.h"

#include <fmt/core.h>

#include "Base/saving/OrvaObjectFactory.h"
#include "Base/skeleton/OrvaSkeletonAnimation.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/FileUtils.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

namespace {

const FactoryRegister<LevelSpine> registration("LevelSpine");

constexpr std::string_view kRunTimer = "runAnimationSelector";

}  // namespace

LevelSpine* LevelSpine::create(std::string_view spineFileName, std::string_view atlasFileName) {
    return createObjectFunction<LevelSpine>(spineFileName, atlasFileName);
}

bool LevelSpine::init(std::string_view spineFileName, std::string_view atlasFileName) {
    // The result is ignored on purpose of returning true: a clip whose files are missing still
    // becomes an empty node.
    loadSkeleton(spineFileName, atlasFileName);
    return true;
}

bool LevelSpine::init(const ValueMap& entry, GameLayer* layer) {
    LevelObject::init(entry, layer);
    loadFromDict(entry, 1);
    if (!loadSkeleton(stringForKey(entry, "spineFileName", ""), stringForKey(entry, "atlasFileName", ""))) return true;

    skeleton_->setFlippedX(intForKey(entry, "flipX", 0) > 0);
    skeleton_->setFlippedY(intForKey(entry, "flipY", 0) > 0);
    animationDelay_ = floatForKey(entry, "animationDelay", 0);
    animationInterval_ = floatForKey(entry, "animationInterval", 0);
    if (auto animation = tryGetString(entry, "animation")) {
        animationName_ = std::move(*animation);
        runAnimationSequence();
    }
    return true;
}

bool LevelSpine::runAnimation(std::string_view animation, bool loop) {
    return skeleton_ && skeleton_->runAnimation(animation, loop);
}

void LevelSpine::stopAnimation() {
    if (skeleton_) skeleton_->stopAnimation();
}

// With a delay of 2 and an interval of 5, it stays hidden for 2 seconds and then plays at 2, 7, 12
// and so on. With no interval it loops from 2 seconds on. With no animation name it stays hidden.
void LevelSpine::runAnimationSequence() {
    if (!skeleton_) return;
    skeleton_->setVisible(false);
    skeleton_->stopAnimation();
    // A timer left from an earlier run would otherwise start the animation in the middle of the
    // new delay.
    unschedule(kRunTimer);
    if (animationName_.empty()) return;

    if (animationInterval_ > 0 && animationDelay_ <= 0) return runAnimationSelector();
    scheduleOnce(kRunTimer, animationDelay_, [this] { runAnimationSelector(); });
}

void LevelSpine::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (skeleton_) skeleton_->setOpacity(opacity);
}

// A missing file leaves the skeleton that was loaded before in place, because the check comes
// before its removal.
bool LevelSpine::loadSkeleton(std::string_view spineFileName, std::string_view atlasFileName) {
    const auto exists = [](std::string_view name) { return !name.empty() && FileUtils::get().isFileExist(name); };
    if (!exists(spineFileName) || !exists(atlasFileName)) {
        IosFunctions::setCustomCrashlyticsLog(
            fmt::format("loadSkeleton file missing {} {}", spineFileName, atlasFileName));
        return false;
    }

    if (skeleton_) skeleton_->removeFromParent();
    skeleton_ = OrvaSkeletonAnimation::createWithCache(spineFileName, atlasFileName);
    if (!skeleton_) return false;

    const Rect bounds = skeleton_->getActiveRect();
    setContentSize(bounds.size);
    // Moves the skeleton up so that its lowest edge meets the node's bottom: a minY of -20 gives y
    // 20.
    skeleton_->setPosition(bounds.size.width / 2, -bounds.minY());
    // The opacity may have been set before there was a skeleton to pass it on to.
    skeleton_->setOpacity(getOpacity());
    addChild(skeleton_);
    return true;
}

// Relies on runAnimationSequence having checked skeleton_. With an interval each run plays once
// and sets the timer for the next; without one the animation loops and no timer is needed.
void LevelSpine::runAnimationSelector() {
    const bool repeats = animationInterval_ > 0;
    stopAnimation();
    runAnimation(animationName_, !repeats);
    skeleton_->setVisible(true);
    if (repeats) schedule(kRunTimer, animationInterval_, [this] { runAnimationSelector(); });
}
