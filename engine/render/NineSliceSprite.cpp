/*
 * Draws a sprite as nine cells over a grid of four by four vertices. Each axis is cut on its own,
 * once on the node and once on the picture, and crossing the two sets of cuts gives each vertex
 * its position and texture coordinate.
 */
#include "engine/render/NineSliceSprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Tint.h"

namespace engine {
namespace {

constexpr int kLines = 4;

/// Where the four grid lines of one axis lie: on the node in points, and on the picture as fractions.
struct Cuts {
    // Borders that do not fit shrink in proportion: 20 and 40 on a length of 30 are halved, giving
    // lines at 0, 10, 10 and 30. The picture's cuts ignore the shrinking, so a corner is squeezed
    // rather than cropped. Both lengths must be above zero, which `draw` checks first.
    Cuts(float length, float pictureLength, float near, float far) {
        const float shrink = near + far > length ? length / (near + far) : 1;
        onNode = {0, near * shrink, length - far * shrink, length};
        onPicture = {0, near / pictureLength, 1 - far / pictureLength, 1};
    }

    std::array<float, kLines> onNode;
    std::array<float, kLines> onPicture;
};

constexpr auto kIndices = [] {
    std::array<std::uint16_t, 9 * 6> indices{};
    auto next = indices.begin();
    // A cell goes by its lowest vertex number; 3, 7 and 11 end a row and start no cell. Cell 5
    // gives the triangles 5, 6, 9 and 9, 6, 10.
    for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int corner : {0, 1, kLines, kLines, 1, kLines + 1}) *next++ = cell + corner;
    }
    return indices;
}();

}  // namespace

NineSliceSprite* NineSliceSprite::create() {
    return makeAutoreleased<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(std::string_view fileName) {
    NineSliceSprite* sprite = create();
    return sprite->initWithFile(fileName) ? sprite : nullptr;
}

NineSliceSprite::Insets NineSliceSprite::getInsets() const {
    const Size third = getTextureRect().size / 3;
    return insets_.value_or(Insets{third.width, third.height, third.width, third.height});
}

void NineSliceSprite::draw(Renderer& renderer, const Mat4& transform) {
    const Size size = getContentSize();
    const Size picture = getTextureRect().size;
    if (!renderer.isRecording() || size.isEmpty() || picture.isEmpty()) return;
    // Before the grid is worked out, which costs more than the test.
    if (!renderer.wouldShow({{}, size}, transform)) return;

    Insets insets = getInsets();
    // A flipped picture shows its right border on the left, so the insets change sides with it.
    // This is a copy; the stored insets stay as they were set.
    if (isFlippedX()) std::swap(insets.left, insets.right);
    if (isFlippedY()) std::swap(insets.bottom, insets.top);
    const Cuts across(size.width, picture.width, insets.left, insets.right);
    const Cuts up(size.height, picture.height, insets.bottom, insets.top);

    std::array<Vertex, kLines * kLines> grid;
    for (int y = 0; y < kLines; ++y) {
        for (int x = 0; x < kLines; ++x) {
            grid[y * kLines + x] = {
                {across.onNode[x], up.onNode[y]}, texCoordAt({across.onPicture[x], up.onPicture[y]}), tintOf(*this)};
        }
    }
    renderer.drawTriangles(getBrush(), grid, kIndices, transform);
}

}  // namespace engine
