#pragma once

#include <functional>
#include <string>

#include "Base/layout/QELLayer.h"

enum class MenuOpenCause;

/// The gem shop.
class RedesignedGemsInAppMenu : public QELLayer {
public:
    static RedesignedGemsInAppMenu* create();

    /// What runs when the shop closes after a purchase, and without one. Either may be empty.
    void setYesNoFunctions(std::function<void()> onYes, std::function<void()> onNo);

    /// Where the shop was opened from, for analytics.
    std::string placement;
    MenuOpenCause openCause{};
};
