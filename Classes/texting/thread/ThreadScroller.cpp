/*
 * Runs one scroll to position 0 at a time and queues the callbacks that wait for it. When the
 * scroll ends, the flag falls first, then the button is refreshed, the standing listener runs, and
 * the queue last. The button's own flag tells where it is heading, not where it is, so refreshing
 * again during a slide does not restart it.
 */
#include "texting/thread/ThreadScroller.h"

#include <utility>

#include "Base/touch/ScrollableLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

constexpr float kScrollDuration = 0.5f;
constexpr float kDownButtonSlide = 0.15f;

}  // namespace

ThreadScroller::ThreadScroller(ScrollableLayer& layer, MenuItem& downButton) : layer_(layer), downButton_(downButton) {}

void ThreadScroller::scrollDown(Callback after) {
    if (after) afterScroll_.push_back(std::move(after));
    // The flag is raised and its old value tested in one step: a request during a scroll only
    // joins the queue.
    if (std::exchange(scrolling_, true)) return;

    layer_.scrollToPosition(0, 0, kScrollDuration, /*center=*/false, /*clamp=*/false, [this] {
        scrolling_ = false;
        refreshDownButton();
        if (onScrolledDown_) onScrolledDown_();
        // The queue is emptied before its callbacks run, so one that asks for another scroll adds
        // to a new list, not to the one being walked.
        for (const Callback& waiting : std::exchange(afterScroll_, {})) waiting();
    });
}

void ThreadScroller::whenScrolledDown(Callback step) {
    if (layer_.getPositionY() != 0) return scrollDown(std::move(step));
    if (step) step();
}

void ThreadScroller::cancel() {
    scrolling_ = false;
    // The waiting callbacks are dropped without being run.
    afterScroll_.clear();
}

bool ThreadScroller::shouldShowDownButton() const {
    return layer_.getPositionY() < -Director::get().getWinSize().height;
}

void ThreadScroller::refreshDownButton() {
    if (downButtonShown_ == shouldShowDownButton()) return;
    downButtonShown_ = !downButtonShown_;

    // The button is out of sight when it has moved right by its own width.
    const Vec2 target{downButtonShown_ ? 0 : downButton_.getContentSize().width, downButton_.getPositionY()};
    downButton_.setEnabled(false);
    downButton_.stopAllActions();
    downButton_.runAction(sequence(easeSineInOut(moveTo(kDownButtonSlide, target)),
                                   call([this] { downButton_.setEnabled(downButtonShown_); })));
}

void ThreadScroller::resetDownButton() {
    downButton_.stopAllActions();
    downButton_.setPositionX(downButton_.getContentSize().width);
    downButtonShown_ = false;
}
