#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory, row by row from the top, with their colours already multiplied by their alpha.
class Image {
public:
    enum class Alpha { Keep, Drop };

    Image() = default;
    Image(PixelSize size, Color4B fill);

    /// Decodes the bytes of a WebP or PNG file.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of a WebP or PNG file, without decoding it. Nothing for another kind of file or a cut-off one.
    static std::optional<PixelSize> measure(std::string_view bytes);

    PixelSize size() const { return size_; }
    bool empty() const { return pixels_.empty(); }
    Color4B at(int x, int y) const { return pixels_[y * size_.width + x]; }
    std::span<Color4B> pixels() { return pixels_; }
    std::span<const Color4B> pixels() const { return pixels_; }

    void flipVertically();
    /// Whether no pixel lets what lies under it show through.
    bool isOpaque() const;
    /// The next smaller level of a mipmap chain: half as wide and half as high, rounded down but never below a pixel,
    /// each pixel the mean of what it covers of this one.
    Image halved() const;

    /// Writes WebP when the path ends in ".webp", else PNG, which others may read as the umask lets them, as a
    /// screenshot is. Without its alpha the picture is as if laid on black. An image that is done with is converted in
    /// place, a screen's worth of memory less than a copy.
    bool save(const std::string& path, Alpha alpha = Alpha::Keep) const&;
    bool save(const std::string& path, Alpha alpha = Alpha::Keep) &&;

private:
    PixelSize size_;
    std::vector<Color4B> pixels_;
};

}  // namespace engine
