#pragma once

#include "story/loading/BaseLoadingMenu.h"

/// The "get ready" screen behind which an event's date is downloaded.
class DateLoadingMenu : public StoryDownloadScreen {
public:
    struct Steps {
        /// Begins the download.
        Callback onStart;
        /// Runs once when the download has finished.
        Callback onNextStep;
        /// Runs when the screen closes without going on, as after a failed download.
        Callback onAbandoned;
    };

    static DateLoadingMenu* create(Callback onStart, Callback onNextStep, bool skipEnterAnimation);
    static DateLoadingMenu* create(Steps steps, bool skipEnterAnimation);
    bool init(Steps steps, bool skipEnterAnimation);

    void start() override { onStart_(); }

    MenuType getType() const override { return MenuType::DateLoadingMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void onEnter() override;
    void onExit() override;

private:
    engine::Vec2 getReadyLabelOffScreen() const;
    void enterAnimation();
    void idleAnimation() { spin(node("loaderTop")); }
    void exitAnimation();
    void downloadFinished() override;
    void callNextStepAndExitMenu();

    Callback onStart_;
    Callback onNextStep_;
    Callback onAbandoned_;
    bool skipEnterAnimation_ = false;
    engine::Vec2 readyLabelRest_;
};
