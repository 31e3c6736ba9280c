#pragma once

#include "Base/layout/QELLayer.h"

/// The dating show's home screen: the time left in the show, the state of the next chapter, one cell per contestant
/// (portrait, name and love status), the host's speech bubble, and the buttons to play, replay, see the tasks and read
/// the rules. Its buttons wait for its entry animation; when the play flow reaches the chapter, it plays its outro and
/// hands over to the chapter reader.
class DatingShowIntroMenu : public QELLayer {
public:
    /// Null when the layout cannot be loaded.
    static DatingShowIntroMenu* create();
    bool init();

    MenuType getType() const override { return MenuType::DatingShowIntroMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::DatingShow, HeaderRightState::HideResources); }
    Handler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    void onExit() override;
    void exitMenu() override;

    void runOutroAnimations();

private:
    void onPlayButtonPressed();
    void onReplayButtonPressed();
    void onTasksButtonPressed();
    void onInfoButtonPressed();
    void setAppearance();
    void setCells();
    void enableButtons(bool enabled);
    void runEnterAnimations();
    void runIntroNpcAnimations(engine::Node& backgroundAndName, engine::Node& portrait, engine::Node& icon, float delay,
                               bool last);
    void runIntroBubbleAnimation();

    float bubbleScale_ = 1;
};
