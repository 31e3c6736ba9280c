#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"

class NPCState;

/// The heart badge that says how many love points something gives, and flies into the love meter once they are won.
/// The NPC holds its love meter still until the badge has landed.
class LovePointsAnimatedIcon : public QELLayer {
public:
    /// How the small hearts lie around the badge. A voice message has a look of its own, in the thread and in the
    /// gallery; the thread's photos and clips share another.
    enum class Variant { PremiumChoice = 0, AudioBubble = 1, MediaBubble = 2, AfterChoice = 3, PhotoMenu = 4 };

    static constexpr int kTag = 123;

    /// With `collectOnAppear` it flies to the texting header by itself. A hidden one waits for `startEntrance`.
    static LovePointsAnimatedIcon* create(Variant variant, int points, bool collectOnAppear = false,
                                          bool startHidden = false);
    bool init(Variant variant, int points, bool collectOnAppear, bool startHidden);

    void setLovePointsGain(int points);
    /// The highest point on screen that the badge and its small hearts reach as they sway, wherever they are in it now.
    float getWorldTopOfSway() const;
    void startAnimations();
    void startEntrance();

    /// Returns how long it takes. The badge closes afterwards.
    float collectAnimation(engine::Node& target);
    void collectAnimationFromTextingMenu();
    void collectAnimationFromNPCProfileMenu();

    void onExit() override;

private:
    static NPCState* getCurrentNPCState();

    void appearAnimation();
    void runIdleAnimation();

    std::vector<engine::AutoManagedPtr<engine::Node>> hearts_;
    float iconScale_ = 1;
    float topOfSway_ = 0;  ///< In its own space: the box, or the highest small heart at the top of its sway.
    bool collectOnAppear_ = false;
};
