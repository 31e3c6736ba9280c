#pragma once

#include <string>

#include "Base/layout/QELLayer.h"

/// The base of the full-screen tutorials that turn a page at every tap.
///
/// The layout has a "screen_%d", a "dotActive_%d" and a "dotInactive_%d" for each page, and starts with the first page
/// and its dot shown. A skip button binds "skipClicked".
class BaseTutorialMenu : public QELLayer {
public:
    bool init();

    /// Turns the page; on the last one it closes the tutorial and returns false.
    bool triggerNextStep();
    /// Passes through the remaining pages at once.
    void skipClicked();

    MenuType getType() const override = 0;
    Handler getHandleForSelector(std::string_view name) override;
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override;
    void exitMenu() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;

    /// Runs after the tutorial has left the screen, however it was closed.
    Callback closedCallback;

protected:
    virtual int getNumberOfSteps() const = 0;
    virtual std::string getPlistName() const = 0;
    virtual engine::Size getParentSize() const;
    virtual std::string getTutorialAnalyticsName() const = 0;
    /// Called after each turn of the page.
    virtual void onNewScreenSet() {}

    int getStep() const { return step_; }
    void setDotActive(bool active, int index);

private:
    int step_ = 0;
    int skipStep_ = 0;
    bool skipped_ = false;
};
