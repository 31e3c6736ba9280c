#pragma once

#include "Base/layout/QELLayer.h"

/// Every chapter of the running show as a card, the first at the top; a chapter that the player has entered can be
/// replayed from its start, with the premium choices bought in it free.
class DatingShowReplayMenu : public QELLayer {
public:
    static DatingShowReplayMenu* create() { return engine::createObjectFunction<DatingShowReplayMenu>(); }
    bool init();

    MenuType getType() const override { return MenuType::DatingShowReplayMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderMenuState::DatingShow, HeaderRightState::HideResources); }
    void onEnter() override;

private:
    void addCards();
};
