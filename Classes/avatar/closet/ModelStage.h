#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

class QELLayer;

/// How near a closet's model stands. The layout's "modelNode" holds the model; a zoom scales it by a factor of its
/// own scale in the layout and puts it at the height of one of the layout's markers "modelNodePosition_%d".
class ModelStage {
public:
    struct Zoom {
        float scale;
        float y;
    };

    /// Remembers the stage's scale and place as the layout has them.
    void read(const engine::Node& stage);

    /// `marker` is the index of a "modelNodePosition_%d".
    Zoom zoom(const QELLayer& screen, float factor, int marker) const;
    static bool isAt(const engine::Node& stage, Zoom zoom);
    static void set(engine::Node& stage, Zoom zoom);
    /// How much the zoom changes the factor: a zoom that goes further takes longer.
    float distance(const engine::Node& stage, Zoom zoom) const;
    /// Scales and moves the stage there together, keeping its x.
    engine::Action* glide(Zoom zoom, float duration) const;

    float scale() const { return scale_; }
    engine::Vec2 position() const { return position_; }

private:
    float scale_ = 1;
    engine::Vec2 position_;
};
