#pragma once

#include "Base/layout/QELLayer.h"
#include "matching/deck/SwipeDirection.h"

/// A card that follows the finger, tilts and shows a stamp, and is then either swiped or springs back.
///
/// What a swipe means is up to its owner, who sets the callbacks and passes its own touches on. A side without a
/// callback cannot be swiped to. The layout has "leftOverlay", "rightOverlay" and "shadow_selected", all transparent.
class MatchBaseCard : public QELLayer {
public:
    /// Takes the card's present place as the one where it rests.
    void setInitialParameters();
    /// Adds the card to the holder, to rest in its middle.
    void placeInMiddleOf(engine::Node& holder);

    void swipeLeftClicked();
    void swipeRightClicked();
    /// Calls back only the first time.
    void onCardSeen();
    void onTapWithoutSwipe();

    /// Springs back, with all touches blocked meanwhile.
    void animateCardReturn();
    /// Lowers a card that a drag has lifted over everything else.
    void restoreGlobalZOrder();
    /// The stamp that shows when the card goes that way.
    engine::Node& getOverlay(SwipeDirection direction) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// How far the card is from its rest, in card widths; negative to the left.
    float getDragOffset() const;

    engine::Vec2 initialPosition;
    float initialScale = 1;
    float initialGlobalZOrder = 0;
    /// A finger that lets go further than this from where it came down has swiped.
    float swipeThreshold = 0;
    bool isDragging = false;
    bool isCardFront = true;

    Callback swipeLeftCallback;
    Callback swipeRightCallback;
    Callback cardSeenCallback;
    Callback tapCallback;

protected:
    /// Of a card while it is dragged or turned.
    static constexpr float kLiftedGlobalZOrder = 1;

    /// Loads a layout whose node `faceName` has the card's size.
    bool initCard(std::string_view layoutFile, std::string_view faceName);

private:
    void follow(engine::Vec2 movement);
    void fadeShadowTo(int opacity);

    /// The touch has left the page, and the rest of it is ignored.
    bool isTouchCancelled_ = false;
};
