#pragma once

#include "Base/layout/QELLayer.h"

/// The dating show's banner in the mini-games tab.
class DatingShowBanner : public QELLayer {
public:
    /// `big` when it is the tab's only banner. Null when the show has no banner to show.
    static DatingShowBanner* create(bool big);
};
