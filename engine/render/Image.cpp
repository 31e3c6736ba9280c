#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include "engine/core/Files.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kMaxSide = 16384;
constexpr int kBytesPerPixel = sizeof(Color4B);
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND"sv;

const std::uint8_t* unsignedData(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

PixelSize measurePng(std::string_view bytes) {
    if (bytes.size() < kPngStart.size() + 8 || bytes.rfind(kPngEnd) == bytes.npos) return {};
    return {static_cast<int>(SDL_SwapBE32(wordAt(bytes, kPngStart.size()))),
            static_cast<int>(SDL_SwapBE32(wordAt(bytes, kPngStart.size() + 4)))};
}

PixelSize measureWebp(std::string_view bytes) {
    constexpr std::size_t kRiffHeader = 8;
    PixelSize size;
    if (!bytes.starts_with("RIFF") || !WebPGetInfo(unsignedData(bytes), bytes.size(), &size.width, &size.height)) {
        return {};
    }
    return SDL_SwapLE32(wordAt(bytes, 4)) + kRiffHeader <= bytes.size() ? size : PixelSize{};
}

/// SDL shares one description of each pixel format among all the surfaces in it, and frees it with the last of them,
/// under a lock of its own that the thread checker does not see. Pictures are decoded on several threads at once, so
/// the formats that a PNG decodes to are kept for as long as the game runs: none is freed by one thread while another
/// made it.
void keepTheFormatsOfDecodedPictures() {
    [[maybe_unused]] static const auto kept = [] {
        constexpr std::array kFormats{SDL_PIXELFORMAT_RGBA32,    SDL_PIXELFORMAT_RGB24,     SDL_PIXELFORMAT_INDEX1LSB,
                                      SDL_PIXELFORMAT_INDEX1MSB, SDL_PIXELFORMAT_INDEX4LSB, SDL_PIXELFORMAT_INDEX4MSB,
                                      SDL_PIXELFORMAT_INDEX8,    SDL_PIXELFORMAT_RGB888,    SDL_PIXELFORMAT_ARGB8888};
        std::array<SDL_PixelFormat*, kFormats.size()> formats{};
        std::ranges::transform(kFormats, formats.begin(), [](Uint32 format) { return SDL_AllocFormat(format); });
        return formats;
    }();
}

bool decodePng(std::string_view bytes, Image& image) {
    keepTheFormatsOfDecodedPictures();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface loaded(IMG_LoadTyped_RW(source, true, "PNG"), SDL_FreeSurface);
    if (!loaded) return false;

    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // Premultiplying treats the three colours alike, so the one format that SDL offers it for serves for ours too.
    return rgba && PixelSize{rgba->w, rgba->h} == image.size() &&
           SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                                SDL_PIXELFORMAT_ARGB8888, image.pixels().data(), rgba->w * kBytesPerPixel) == 0;
}

bool decodeWebp(std::string_view bytes, Image& image) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    config.output.colorspace = MODE_rgbA;  // The lower case stands for premultiplied.
    config.output.is_external_memory = true;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.pixels().data()), image.size().width * kBytesPerPixel,
                            image.pixels().size_bytes()};
    return WebPDecode(unsignedData(bytes), bytes.size(), &config) == VP8_STATUS_OK;
}

Color4B unpremultiplied(Color4B color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / color.a, 255)); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

bool savePng(const std::string& path, std::vector<Color4B>& pixels, PixelSize size) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 32,
                                                             size.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Encoded in memory, with room for a picture that does not compress, so that no half-written file is left. The
    // room is left as it comes, so that only what the encoder writes takes memory.
    constexpr std::size_t kRoomForHeaders = 4096;
    const std::size_t room = pixels.size() * (kBytesPerPixel + 2) + kRoomForHeaders;
    const auto bytes = std::make_unique_for_overwrite<char[]>(room);
    SDL_RWops* memory = SDL_RWFromMem(bytes.get(), static_cast<int>(room));
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), memory, false) == 0;
    const auto length = static_cast<std::size_t>(SDL_RWtell(memory));
    SDL_RWclose(memory);
    return encoded && replaceFile(path, {bytes.get(), length}, Readers::AsTheUmaskLets);
}

bool saveWebp(const std::string& path, const std::vector<Color4B>& pixels, PixelSize size) {
    std::uint8_t* bytes = nullptr;
    const std::size_t length = WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(pixels.data()), size.width,
                                                      size.height, size.width * kBytesPerPixel, &bytes);
    const bool saved =
        length > 0 && replaceFile(path, {reinterpret_cast<const char*>(bytes), length}, Readers::AsTheUmaskLets);
    WebPFree(bytes);
    return saved;
}

}  // namespace

Image::Image(PixelSize size, Color4B fill) : size_(size), pixels_(std::size_t{1} * size.width * size.height, fill) {}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    const PixelSize size = bytes.starts_with(kPngStart) ? measurePng(bytes) : measureWebp(bytes);
    if (std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > kMaxSide) return {};
    return size;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto size = measure(bytes);
    if (!size) return {};

    Image image(*size, colors::kTransparent);
    if (!(bytes.starts_with(kPngStart) ? decodePng(bytes, image) : decodeWebp(bytes, image))) return {};
    return image;
}

void Image::flipVertically() {
    const auto row = [&](int y) { return pixels_.begin() + y * size_.width; };
    for (int y = 0; y < size_.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.height - 1 - y));
}

namespace {

/// The pixels of the larger side that one pixel of the smaller covers, each with the share of it that it covers, in
/// 256ths. Halving a side covers two pixels, or three when the side was odd.
struct Span {
    static constexpr int kWhole = 256;
    static constexpr int kMostPixels = 4;

    int first = 0;
    int count = 0;
    std::array<int, kMostPixels> shares{};
};

std::vector<Span> spansAlong(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    std::vector<Span> spans(to);
    for (int i = 0; i < to; ++i) {
        const double start = i * ratio;
        const double end = (i + 1) * ratio;
        Span& span = spans[i];
        span.first = static_cast<int>(start);
        const int last = std::min({static_cast<int>(std::ceil(end)), from, span.first + Span::kMostPixels}) - 1;
        int given = 0;
        for (int pixel = span.first; pixel <= last; ++pixel) {
            const double covered = std::min<double>(end, pixel + 1) - std::max<double>(start, pixel);
            given += span.shares[span.count++] = static_cast<int>(std::lround(covered / ratio * Span::kWhole));
        }
        // What rounding lost or added goes to the first pixel, so that a plain colour stays as it is.
        span.shares[0] += Span::kWhole - given;
    }
    return spans;
}

}  // namespace

bool Image::isOpaque() const {
    // A block at a time, which the compiler takes several pixels at once, and which soon ends a picture whose corners
    // are clear.
    constexpr std::size_t kBlock = 1024;
    const std::span<const Color4B> pixels = pixels_;
    for (std::size_t start = 0; start < pixels.size(); start += kBlock) {
        std::uint8_t alpha = 255;
        for (const Color4B pixel : pixels.subspan(start, std::min(kBlock, pixels.size() - start))) alpha &= pixel.a;
        if (alpha != 255) return false;
    }
    return true;
}

Image Image::halved() const {
    const PixelSize halfSize{std::max(size_.width / 2, 1), std::max(size_.height / 2, 1)};
    const std::vector<Span> columns = spansAlong(size_.width, halfSize.width);
    const std::vector<Span> rows = spansAlong(size_.height, halfSize.height);
    constexpr int kChannels = 4;

    // First across, into channels in 256ths, then down. Colours are premultiplied, so each channel mixes on its own.
    // Only the few rows that one row of the result covers are mixed across at a time: mixing the whole picture first
    // held twice its own size beside it.
    const std::size_t stride = std::size_t{1} * halfSize.width * kChannels;
    const int tallest = std::ranges::max(rows, {}, &Span::count).count;
    std::vector<int> across(stride * tallest);
    Image half(halfSize, {});
    for (int y = 0; y < halfSize.height; ++y) {
        const Span& span = rows[y];
        std::ranges::fill(across, 0);
        for (int i = 0; i < span.count; ++i) {
            const Color4B* row = &pixels_[std::size_t{1} * (span.first + i) * size_.width];
            int* out = &across[i * stride];
            for (const Span& column : columns) {
                for (int j = 0; j < column.count; ++j) {
                    const Color4B pixel = row[column.first + j];
                    const int share = column.shares[j];
                    out[0] += pixel.r * share;
                    out[1] += pixel.g * share;
                    out[2] += pixel.b * share;
                    out[3] += pixel.a * share;
                }
                out += kChannels;
            }
        }
        for (int x = 0; x < halfSize.width; ++x) {
            std::array<int, kChannels> sum{};
            for (int i = 0; i < span.count; ++i) {
                const int* in = &across[i * stride + x * kChannels];
                for (int channel = 0; channel < kChannels; ++channel) sum[channel] += in[channel] * span.shares[i];
            }
            const auto channel = [&](int index) {
                constexpr int kWholeSquared = Span::kWhole * Span::kWhole;
                return static_cast<std::uint8_t>((sum[index] + kWholeSquared / 2) / kWholeSquared);
            };
            half.pixels_[std::size_t{1} * y * halfSize.width + x] = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return half;
}

bool Image::save(const std::string& path, Alpha alpha) const& {
    return Image(*this).save(path, alpha);
}

bool Image::save(const std::string& path, Alpha alpha) && {
    if (empty()) return false;

    for (Color4B& pixel : pixels_) pixel = alpha == Alpha::Keep ? unpremultiplied(pixel) : Color4B(pixel.rgb());
    return path.ends_with(".webp") ? saveWebp(path, pixels_, size_) : savePng(path, pixels_, size_);
}

}  // namespace engine
