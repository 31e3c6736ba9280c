#pragma once

#include "Base/layout/QELLayer.h"

/// The gallery's page of personal info: the NPC's quote, traits, zodiac sign and a few words about them.
class NPCDescriptionMenu : public QELLayer {
public:
    static NPCDescriptionMenu* create(engine::Size size);
    bool init(engine::Size size);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::NPCDescriptionMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    bool onTouchBegan(const engine::Touch& touch) override { return isTouchWithinNode(touch, rootNode()); }

private:
    void traitClicked(engine::MenuItem& button);
};
