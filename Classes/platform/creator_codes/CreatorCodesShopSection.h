#pragma once

#include "Base/layout/QELLayer.h"

class ScrollableLayer;

/// The shop's row in which a creator's code is entered.
class CreatorCodesShopSection : public QELLayer {
public:
    void addSelectableMenus(ScrollableLayer& list);
};
