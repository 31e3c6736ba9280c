/*
 * Gives the tab's banners their shared layout, anchor and opacity settings.
 */
#include "minigames/tab/MiniGameBanner.h"

#include "Base/hud/MainLayer.h"
#include "Base/layout/QELLayer.h"
#include "engine/scene/Node.h"

using namespace engine;

std::string miniGameBannerLayout(std::string_view stem, bool big) {
    return std::string(stem) + (big ? "Big.plist" : "Small.plist");
}

bool initMiniGameBanner(QELLayer& banner, std::string_view stem, bool big) {
    if (!banner.initScreen(miniGameBannerLayout(stem, big),
                           {.size = MainLayer::popupWithFooterSize(), .withFooter = true}))
        return false;
    banner.setIgnoreAnchorPointForPosition(false);
    banner.setAnchorPoint({0.5f, 1});
    // Half the width puts the left edge at zero: a banner 750 wide is placed at 375.
    banner.setPositionX(banner.getContentSize().width / 2);
    banner.setCascadeOpacityEnabled(true);
    return true;
}
