#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a percentage of a sprite's picture: as a bar that grows, or as a clock hand sweeping round. It has the
/// sprite's size and is anchored at its middle. Its colour and opacity are passed on to the sprite.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite = nullptr);

    ProgressTimer();

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    /// Held between 0 and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }

    /// Where a bar grows from, or the centre of the sweep, from (0, 0) at the picture's bottom left to (1, 1).
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }

    /// Per axis, 1 where a bar grows and 0 where it is always whole.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }

    /// Sweeps anticlockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void setColor(Color3B color) override;
    void setOpacity(int opacity) override;
    void updateDisplayedOpacity(int parentOpacity) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    AutoManagedPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
