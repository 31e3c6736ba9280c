#pragma once

#include "Base/layout/QELLayer.h"

/// Plays while the new profile is "created": a heart fills in three stages, bursts and fades away. It cannot be
/// skipped.
class FTUEProfileCreatingMenu : public QELLayer {
public:
    /// The first callback comes when the heart starts to fill, and the second once the screen has gone.
    static FTUEProfileCreatingMenu* create(Callback onAnimationStarted, Callback onAnimationFinished);
    bool init(Callback onAnimationStarted, Callback onAnimationFinished);

    MenuType getType() const override { return MenuType::FTUEProfileCreatingMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void onEnter() override;

private:
    void setAppearance();
    void setBackgroundScaleAndAnimation();
    void addAmbientParticles();
    void createClippingProgress();

    void animateMenu();
    void animateHeartAppear();
    engine::Action* animateProgress(int stage);
    void animateProgressMove(float height, float duration);
    void animateWaves(bool filling);
    void animateProgressLabel(int textIndex);
    void runEndAnimation();

    Callback onAnimationStarted_;
    Callback onAnimationFinished_;
    float progressLabelScale_ = 1;
};
