#pragma once

#include "Base/layout/QELLayer.h"

/// Plays the intro film over the whole screen. Towards its end a tap skips the rest.
class IntroCutSceneMenu : public QELLayer {
public:
    static IntroCutSceneMenu* create(Callback onCutSceneDone);
    bool init(Callback onCutSceneDone);

    MenuType getType() const override { return MenuType::IntroCutSceneMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void setAppearance();
    void finish();

    Callback onCutSceneDone_;
    engine::VideoPlayer* videoPlayer_ = nullptr;
};
