#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

/// The frame in which the steps of the first-time flow slide by, with their progress bar and their one continue button.
class FTUEMenu : public QELLayer {
public:
    static constexpr std::string_view kContinueEvent = "ftueContinueButtonClicked";
    static constexpr float kSlideDuration = 0.2f;

    static FTUEMenu* create();
    bool init();

    /// The avatar closet covers the frame; any other screen is the next step.
    void addFTUEMenu(QELLayer* step);
    void setEnabledContinueButton(bool enabled);

    engine::Node& getFTUEScrollArea() const { return node("scrollArea"); }
    engine::Rect getFTUEScrollAreaRect() const { return getFTUEScrollArea().getBoundingBox(); }

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FTUEMenu; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }

private:
    void lightNextProgressFill();
    void onFTUEContinueButtonClicked();

    int stepCount_ = 0;
};
