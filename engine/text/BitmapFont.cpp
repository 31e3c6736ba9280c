/*
 * Reads a font description line by line into tables of glyphs, kerning and line height, and turns
 * UTF-8 text into quads that cut those glyphs from one texture. A font is filled in completely
 * before load hands it out as const. Laying out decodes the text, breaks it into lines and places
 * them from the top down. Measuring, wrapping and placing all step by advanceOf, so they agree on
 * widths.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include <utf8.h>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// One line of the file, such as `char id=65 x=0 y=0 width=9`.
struct Record {
    std::string_view line;

    // The space before the key keeps "x" from matching the end of a longer key, and the equals
    // sign keeps it from matching the start of "xoffset". In `char id=65 x=0`, "id" is found at 4,
    // and 4 + 2 + 2 skips to "65 x=0". The rest of the line comes along, so callers must cut the
    // value off themselves.
    std::string_view after(std::string_view key) const {
        const std::size_t at = line.find(fmt::format(" {}=", key));
        return at == line.npos ? "" : line.substr(at + key.size() + 2);
    }

    int number(std::string_view key) const {
        const std::string_view digits = after(key);
        int value = 0;
        // Parsing stops at the first character that cannot belong to the number, so "65 x=0" gives
        // 65. Without digits the value stays 0, which is also what a missing key yields.
        std::from_chars(digits.begin(), digits.end(), value);
        return value;
    }

    Vec2 pair(std::string_view first, std::string_view second) const { return Vec2(number(first), number(second)); }

    std::string_view quoted(std::string_view key) const {
        const std::string_view rest = after(key);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : "";
    }
};

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view fileName) {
    const auto contents = FileUtils::get().getContents(fileName);
    // The records and the picture's name are views into contents, so it has to live until the
    // picture's path is built. A missing file is parsed as empty text and fails the same check as
    // a corrupt one.
    const std::string_view text = contents ? std::string_view(*contents) : "";

    auto font = std::make_shared<BitmapFont>();
    std::string_view picture;
    for (const auto line : std::views::split(text, '\n')) {
        const Record record{{line.begin(), line.end()}};
        if (record.line.starts_with("common ")) {
            font->lineHeight_ = record.number("lineHeight");
        } else if (record.line.starts_with("page ")) {
            picture = record.quoted("file");
        } else if (record.line.starts_with("char ")) {
            const Rect source(record.pair("x", "y"), Size(record.number("width"), record.number("height")));
            const float advance = record.number("xadvance");
            font->glyphs_[record.number("id")] = {source, record.pair("xoffset", "yoffset"), advance};
        } else if (record.line.starts_with("kerning ")) {
            font->kerning_[{record.number("first"), record.number("second")}] = record.number("amount");
        }
    }
    if (picture.empty() || font->glyphs_.empty() || font->lineHeight_ <= 0) {
        logError("The bitmap font {} is {}", fileName, contents ? "corrupt" : "missing");
        return nullptr;
    }

    // The picture is looked for beside the font file: "fonts/a.fnt" gives "fonts/". Without a
    // slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string_view folder = fileName.substr(0, fileName.rfind('/') + 1);
    font->texture_ = TextureCache::get().addImage(std::string(folder).append(picture));
    return font->texture_ ? font : nullptr;
}

BitmapFont::Layout BitmapFont::layOut(std::string_view text, const TextStyle& style) const {
    // Malformed bytes are replaced first, because the checked conversion throws on them. The lines
    // are views into these characters.
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    const auto lines = breakLines(characters, style.dimensions.width);
    const float height = lineHeight_ * lines.size();

    Layout layout{style.dimensions};
    if (style.dimensions.height <= 0) layout.box.height = height;
    if (style.dimensions.width <= 0) {
        for (const auto line : lines) layout.box.width = std::max(layout.box.width, widthOf(line));
    }

    const Size whole = texture_->getContentSize();
    // Heights grow upwards, and the share is the part of the free height that goes above the text.
    // A box of 100 with 40 of lines and a share of 0.5 puts the top at 70 and the end of the text
    // at 30.
    float top = layout.box.height - (layout.box.height - height) * shareOf(style.verticalAlignment);
    for (const auto line : lines) {
        float x = (layout.box.width - widthOf(line)) * shareOf(style.horizontalAlignment);
        for (std::size_t i = 0; i < line.size(); x += advanceOf(line, i++)) {
            const auto found = glyphs_.find(line[i]);
            if (found == glyphs_.end()) continue;

            const auto& [source, offset, advance] = found->second;
            // The offset counts down from the top of the line, but the rectangle starts at its
            // bottom edge, so the glyph's height is taken off too: 70 - 4 - 20 = 46.
            layout.glyphs.push_back({{{x + offset.x, top - offset.y - source.size.height}, source.size},
                                     {source.minX() / whole.width, source.minY() / whole.height,
                                      source.size.width / whole.width, source.size.height / whole.height}});
        }
        top -= lineHeight_;
    }
    return layout;
}

float BitmapFont::advanceOf(std::u32string_view line, std::size_t index) const {
    const auto glyph = glyphs_.find(line[index]);
    if (glyph == glyphs_.end()) return 0;

    // Kerning belongs to a pair, so the last character of a line has none. An advance of 10 with a
    // kerning of -2 moves on by 8.
    const auto kerning = index + 1 < line.size() ? kerning_.find({line[index], line[index + 1]}) : kerning_.end();
    return glyph->second.advance + (kerning == kerning_.end() ? 0 : kerning->second);
}

float BitmapFont::widthOf(std::u32string_view line) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += advanceOf(line, i);
    return width;
}

std::vector<std::u32string_view> BitmapFont::breakLines(std::u32string_view text, float width) const {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        std::u32string_view line = text.substr(0, text.find(U'\n'));
        // Gives up one word after another from the end until the line fits. A single word that is
        // too wide stays whole.
        while (width > 0 && widthOf(line) > width && line.rfind(U' ') != line.npos) {
            line = line.substr(0, line.rfind(U' '));
        }
        lines.push_back(line);
        // The extra character is the space or line break at which the line ended, which is not
        // drawn. At least one character goes each time, so the loop ends even on blank lines.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

}  // namespace engine
