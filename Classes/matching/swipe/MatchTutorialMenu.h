#pragma once

#include "Base/layout/QELLayer.h"
#include "matching/deck/SwipeDirection.h"

/// Mimes a swipe to either side over the top card, for a player who does nothing. It takes no touches, so the one that
/// ends it is already the player's swipe.
class MatchTutorialMenu : public QELLayer {
public:
    static MatchTutorialMenu* create();
    bool init();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return false; }

private:
    void setAppearance();
    void animateEnter();
    void animateEnterSide(SwipeDirection side);
    void animateRepeatedly();
    void animateSwipe(SwipeDirection side);
};
