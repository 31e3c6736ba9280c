#pragma once

#include <optional>

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its edges and middle stretch to fill its content size.
/// Where it is too small for its corners, they shrink to fit.
class NineSliceSprite : public Sprite {
public:
    /// How far the fixed border reaches into the picture from each side, in pixels.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static NineSliceSprite* create();
    /// Null, with a line in the log, when the file is missing or corrupt.
    static NineSliceSprite* create(std::string_view fileName);

    void setInsets(const Insets& insets) { insets_ = insets; }
    /// A third of the picture on every side, until they are set.
    Insets getInsets() const;

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    std::optional<Insets> insets_;
};

}  // namespace engine
