#pragma once

#include "Base/layout/QELLayer.h"

/// Offers the two ways to earn gems outside the game, the offer wall and surveys, as far as they are available.
class FreeGemsPopup : public QELLayer {
public:
    static FreeGemsPopup* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FreeGemsPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onEnter() override;

private:
    void setAppearance();
    void offerwallClicked();
    void surveyClicked();
};
