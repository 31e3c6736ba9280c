#pragma once

#include <cstdlib>

#include "engine/core/FileUtils.h"
#include "engine/render/Sprite.h"
#include "tests/support/SceneTest.h"

/// A colour equal to this one, but for rounding.
MATCHER_P(Looks, expected, "looks like " + testing::PrintToString(expected)) {
    const engine::Color4B wanted = expected;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

/// A scene to look at pixel by pixel. Files that a test writes into `data` are found by name.
class PixelTest : public SceneTest {
protected:
    /// A screenshot that is asked for points of the scene.
    struct Shot {
        engine::Image image;

        engine::Color4B at(int x, int y) const { return image.at(x, image.size().height - 1 - y); }
    };

    PixelTest() { engine::FileUtils::get().addSearchPath(data.path()); }

    Shot look() const { return {player.screenshot()}; }

    template <class T>
    static T* placed(T* node, engine::Vec2 bottomLeft) {
        node->setAnchorPoint(engine::anchor::kBottomLeft);
        node->setPosition(bottomLeft);
        return node;
    }

    static engine::Sprite* block(engine::Color3B color, const engine::Rect& rect) {
        engine::Sprite* sprite = placed(engine::Sprite::create(), rect.origin);
        sprite->setContentSize(rect.size);
        sprite->setColor(color);
        return sprite;
    }

    /// Writes a square picture, whose pixels `paint` is asked for from the top left, and returns its name.
    template <class Paint>
    std::string picture(const std::string& name, int side, Paint paint) {
        engine::Image image({side, side}, {});
        for (int i = 0; i < side * side; ++i) image.pixels()[i] = paint(i % side, i / side);
        EXPECT_TRUE(image.save(data / name));
        return name;
    }

    /// 100 x 100: red and green above, blue and white below.
    std::string quadrants(const std::string& name = "quadrants.webp") {
        using namespace engine::colors;
        return picture(name, 100, [](int x, int y) {
            return y < 50 ? x < 50 ? kRed : kGreen : x < 50 ? kBlue : kWhite;
        });
    }

    /// 100 x 100: opaque in its upper half only.
    std::string upperHalfMask() {
        using namespace engine::colors;
        return picture("mask.png", 100, [](int, int y) { return y < 50 ? engine::Color4B(kWhite) : kTransparent; });
    }
};
