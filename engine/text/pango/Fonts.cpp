#include "engine/text/pango/Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFallbackFamily = "Noto Sans";

const FcChar8* toFc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

std::string findFont(const std::string& fileName) {
    const std::string path = FileUtils::get().fullPathForFilename(fileName);
    return path.empty() ? FileUtils::get().fullPathForFilename("fonts/" + fileName) : path;
}

/// Hides from the leak checker what Fontconfig allocates in a scope. It links its data by offsets, which look like
/// leaks, and suppressing those by name has every test read all the debug information as it exits.
struct FontconfigScope {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler disabler;
#endif
};

FcConfig* loadSystemFonts() {
    [[maybe_unused]] const FontconfigScope scope{};
    FcInit();  // Pango would, a moment later.
    return FcInitLoadConfigAndFonts();
}

}  // namespace

Fonts::Fonts() : config_(loadSystemFonts()) {
    openMap();
}

void Fonts::openMap() {
    if (map_) retiredMaps_.push_back(std::move(map_));
    map_.reset(pango_cairo_font_map_new());
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_.get()), config_.get());
    context_.reset(pango_font_map_create_context(map_.get()));
    pango_context_set_language(context(), pango_language_from_string("en"));
    pango_context_set_round_glyph_positions(context(), false);

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context(), options.get());
}

const Fonts::Face& Fonts::face(const std::string& fileName) {
    Face& face = faces_[fileName];
    if (face.description) return face;

    face.description.reset(addFile(fileName));
    if (!face.description) face.description.reset(pango_font_description_from_string(kFallbackFamily));
    pango_font_description_set_absolute_size(face.description.get(), kEmInPangoUnits);

    const Owned<PangoFont, g_object_unref> font(pango_context_load_font(context(), face.description.get()));
    hb_font_extents_t extents{};
    if (font) hb_font_get_h_extents(pango_font_get_hb_font(font.get()), &extents);
    face.ascent = extents.ascender / kEmInPangoUnits;
    face.lineHeight = (extents.ascender - extents.descender) / kEmInPangoUnits;
    return face;
}

PangoFontDescription* Fonts::addFile(const std::string& fileName) {
    [[maybe_unused]] const FontconfigScope scope{};
    const std::string path = findFont(fileName);
    if (path.empty() || !FcConfigAppFontAddFile(config_.get(), toFc(path))) {
        logError("The font {} is {}", fileName, path.empty() ? "missing" : "corrupt");
        return nullptr;
    }

    // The file becomes a family of its own, so that no installed font of the same name is taken for it.
    const FcFontSet* added = FcConfigGetFonts(config_.get(), FcSetApplication);
    FcPattern* font = added->fonts[added->nfont - 1];
    FcPatternDel(font, FC_FAMILY);
    FcPatternAddString(font, FC_FAMILY, toFc(fileName));
    // It passes for upright, or the emoji in an italic text would be slanted too.
    FcPatternDel(font, FC_SLANT);
    FcPatternAddInteger(font, FC_SLANT, FC_SLANT_ROMAN);
    // Telling the map that its configuration has changed would free the list of fonts that its sorting threads read,
    // while they may still be reading it. So a new map takes the file in, and the old one is left to them.
    openMap();

    PangoFontDescription* description = pango_fc_font_description_from_pattern(font, false);
    pango_font_description_set_family(description, (fileName + "," + kFallbackFamily).c_str());
    return description;
}

}  // namespace engine
