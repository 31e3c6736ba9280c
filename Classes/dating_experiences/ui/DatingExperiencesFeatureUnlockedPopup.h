#pragma once

#include "Base/layout/QELLayer.h"

/// Announces the experiences once, when they start while the stories screen is open. Its button opens the stories tab
/// and, the first time, the tutorial.
class DatingExperiencesFeatureUnlockedPopup : public QELLayer {
public:
    static DatingExperiencesFeatureUnlockedPopup* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::DatingExperiencesFeatureUnlockedPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::HideResources); }
    void onEnter() override;
    void exitMenu() override;

private:
    bool closing_ = false;
};
