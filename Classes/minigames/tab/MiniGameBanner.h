#pragma once

#include <string>
#include <string_view>

class QELLayer;

// The set-up that every banner of the mini-games tab shares. The tab stacks its banners in a column and places each by
// the middle of its top edge, so a banner must hang its "rootNode" from the top of its layout.

/// "StemBig.plist" for the tab's only banner, else "StemSmall.plist".
std::string miniGameBannerLayout(std::string_view stem, bool big);

/// Loads the banner's layout (see above) at the size of the area above the footer, adds its "rootNode", anchors the
/// banner at the middle of its top edge, centred in the column, and lets its opacity reach every child, so that the
/// tab can fade the column. False when the layout cannot be loaded.
bool initMiniGameBanner(QELLayer& banner, std::string_view stem, bool big);
