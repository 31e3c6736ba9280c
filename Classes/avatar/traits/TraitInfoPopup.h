#pragma once

#include "Base/layout/QELLayer.h"

class TraitProfile;

/// Shows one trait with its description. A tap beside it closes it.
class TraitInfoPopup : public QELLayer {
public:
    static TraitInfoPopup* create(const TraitProfile& trait);
    bool init(const TraitProfile& trait);

    MenuType getType() const override { return MenuType::TraitInfoPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
};
