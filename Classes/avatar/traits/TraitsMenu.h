#pragma once

#include "Base/layout/QELLayer.h"

/// The player's traits: the three chosen ones and the list of all, owned or still to win.
class TraitsMenu : public QELLayer {
public:
    static TraitsMenu* create(bool withFooter);
    void scrollToTrait(int traitId);

    MenuType getType() const override { return MenuType::TraitsMenu; }
};
