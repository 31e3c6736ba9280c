#pragma once

#include "story/loading/BaseLoadingMenu.h"

/// The full-screen loading screen of a dating-show chapter: its art, title and loading text. The show's logo drops
/// in, then the chapter is downloaded behind a spinning loader, and the screen fades away when all is there.
class DatingShowLoadingMenu : public StoryDownloadScreen {
public:
    struct Steps {
        /// Begins the download.
        Callback onStart;
        /// Runs once when the entrance ends, before the download begins.
        Callback onShown;
        /// Runs when the download has finished.
        Callback onFinished;
        /// The whole screen fades in, as it does over the intro menu.
        bool fadeIn = false;
    };

    static DatingShowLoadingMenu* create(Steps steps);
    bool init(Steps steps);

    void start() override { steps_.onStart(); }

    MenuType getType() const override { return MenuType::DatingShowLoadingMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void onEnter() override;

private:
    void setAppearance();
    void enterAnimation();
    void idleAnimation() { spin(node("loaderTop")); }
    void exitAnimation();
    void downloadFinished() override;

    Steps steps_;
};
