#pragma once

#include "Base/layout/QELLayer.h"

/// A step of the first-time flow inside its frame. It is finished by the frame's continue button, and slides out to the
/// left as the next one comes in.
class FTUEStep : public QELLayer {
public:
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    float animatePopupDisappear() override;

protected:
    bool initStep(std::string_view layoutFile);
    static void setContinueEnabled(bool enabled);

    virtual void continueClicked() = 0;
};
