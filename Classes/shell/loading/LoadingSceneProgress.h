#pragma once

#include "Base/layout/QELLayer.h"

/// The face of the loading scene: the logo, the bar, the tips, the version and the player's user name.
class LoadingSceneProgress : public QELLayer {
public:
    static LoadingSceneProgress* create(Callback completion);
    bool init(Callback completion);

    /// Starts the tips or, when the scene was loading already, sends the bar back.
    void loadGameStarted();
    void runStartAnimation();
    float getPercentage() const { return percentage_; }

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }

private:
    void setAppearance();
    void setInitalValues();
    void setUsername();
    void changeLabel();
    void setProgress(float percent);
    void showPercentage(float percent);
    void completeWhenBothAreDone();

    Callback completionCallback_;
    engine::ValueVector tips_;
    std::size_t tipIndex_ = 0;
    float percentage_ = 0;
    bool startAnimationDone_ = false;
    bool progressDone_ = false;
};
