#pragma once

#include "story/loading/BaseLoadingMenu.h"

/// The "get ready" screen behind which an event's date is downloaded.
class DateLoadingMenu : public StoryDownloadScreen {
public:
    /// `onStart` begins the download, and `onNextStep` runs once when it has finished.
    static DateLoadingMenu* create(Callback onStart, Callback onNextStep, bool skipEnterAnimation);
    bool init(Callback onStart, Callback onNextStep, bool skipEnterAnimation);

    void start() override { onStart_(); }

    MenuType getType() const override { return MenuType::DateLoadingMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void onEnter() override;

private:
    engine::Vec2 getReadyLabelOffScreen() const;
    void enterAnimation();
    void idleAnimation() { spin(node("loaderTop")); }
    void exitAnimation();
    void downloadFinished() override;
    void callNextStepAndExitMenu();

    Callback onStart_;
    Callback onNextStep_;
    bool skipEnterAnimation_ = false;
    engine::Vec2 readyLabelRest_;
};
