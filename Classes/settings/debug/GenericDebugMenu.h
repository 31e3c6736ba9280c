#pragma once

#include "Base/layout/QELLayer.h"

namespace engine {
class EditBox;
class MenuItem;
}  // namespace engine

/// The developers' menu of the whole game: set the gems, reset the save, reload, try the ads, switch the ads and the
/// reactions to a rejecting server, and choose an animation speed. Only the debug button opens it, and nothing in
/// the game creates that.
class GenericDebugMenu : public QELLayer {
public:
    /// Chosen here and shown here; nothing else reads it yet.
    static inline float s_animationSpeedFactor = 1;

    static GenericDebugMenu* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::GenericDebugMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onEnter() override;
    float animatePopupDisappear() override;

private:
    void refresh();
    void gemBtnClicked();
    void resetSaveGameClicked();
    void reloadGameClicked();
    void showVideoClicked();
    void showInterstitialClicked();
    void toggleClicked(engine::MenuItem& button);
    void setAnimationSpeed(float factor);
    void setAnimationSpeedToSlow();
    void setAnimationSpeedToNormal();
    void setAnimationSpeedToFaster();
    void setAnimationSpeedToFastest();

    engine::EditBox* amountField_ = nullptr;
};
