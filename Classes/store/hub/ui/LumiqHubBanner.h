#pragma once

#include "Base/layout/QELLayer.h"

/// A strip below a quick purchase that sends the player to the web shop. The menu places it.
class LumiqHubBanner : public QELLayer {
public:
    static LumiqHubBanner* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;

private:
    void openLumiqHub();
};
