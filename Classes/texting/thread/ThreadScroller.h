#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"

class ScrollableLayer;

/// Takes a thread down to its newest bubble, as before anything is sent, and slides the down button in while the
/// player reads more than a window up. The thread's position 0 shows the newest bubble.
///
///     scroller_.emplace(*scrollLayer_, node<MenuItem>("downButton"));
///     scroller_->whenScrolledDown([this] { send(text); });   // At once when the thread is down already.
///
/// The layer and the button belong to the thread's screen, which outlives the scroller.
class ThreadScroller {
public:
    using Callback = std::function<void()>;

    ThreadScroller(ScrollableLayer& layer, engine::MenuItem& downButton);

    /// Scrolls to the newest bubble in half a second. `after` runs when it is there; a second request while one runs
    /// waits for the same end.
    void scrollDown(Callback after = {});
    /// Runs `step` at once when the newest bubble shows, otherwise after a scroll down.
    void whenScrolledDown(Callback step);
    bool isScrolling() const { return scrolling_; }
    /// Runs `ended` after every scroll down, before the callbacks of that scroll.
    void setOnScrolledDown(Callback ended) { onScrolledDown_ = std::move(ended); }

    /// The player reads more than a window above the newest bubble.
    bool shouldShowDownButton() const;
    /// Slides the down button in or out, to match the thread's position.
    void refreshDownButton();
    /// Puts the button out of sight at once.
    void resetDownButton();
    /// Forgets a scroll that a reload has cut short.
    void cancel();

private:
    ScrollableLayer& layer_;
    engine::MenuItem& downButton_;
    bool scrolling_ = false;
    bool downButtonShown_ = false;
    std::vector<Callback> afterScroll_;
    Callback onScrolledDown_;
};
