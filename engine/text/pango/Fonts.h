#pragma once

#include <map>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include "engine/text/pango/Owned.h"

namespace engine {

/// The font files of the game, with the system's fonts behind them for the characters that they lack.
///
/// Every font is used unhinted at one size, and scaled from there. So a text breaks into the same lines at any scale,
/// and Pango sorts the fallback fonts once instead of once for each size.
class Fonts {
public:
    static constexpr int kEmInPixels = 64;
    static constexpr float kEmInPangoUnits = kEmInPixels * PANGO_SCALE;

    struct Face {
        Owned<PangoFontDescription, pango_font_description_free> description;
        /// In ems.
        float ascent = 0;
        float lineHeight = 0;
    };

    Fonts();

    /// A file that cannot be loaded is logged once, and a system font stands in for it.
    const Face& face(const std::string& fileName);
    PangoContext* context() const { return context_.get(); }

private:
    /// A font map, and its context, over the fonts of the configuration as they are now.
    void openMap();
    PangoFontDescription* addFile(const std::string& fileName);

    Owned<FcConfig, FcConfigDestroy> config_;
    Owned<PangoFontMap, g_object_unref> map_;
    Owned<PangoContext, g_object_unref> context_;
    /// Maps that a new file has replaced. Pango sorts their fonts on threads of its own, which may still be at it.
    std::vector<Owned<PangoFontMap, g_object_unref>> retiredMaps_;
    std::map<std::string, Face> faces_;
};

}  // namespace engine
