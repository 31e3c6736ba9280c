/*
 * Turns zoom factors into scales and heights for a closet's model. `read` has to run while the
 * stage still stands as in the layout, since later zooms build on the values it stores.
 */
#include "avatar/closet/ModelStage.h"

#include <cmath>

#include "Base/layout/QELLayer.h"
#include "engine/actions/Actions.h"

using namespace engine;

void ModelStage::read(const Node& stage) {
    scale_ = stage.getScale();
    position_ = stage.getPosition();
}

ModelStage::Zoom ModelStage::zoom(const QELLayer& screen, float factor, int marker) const {
    // The scale is absolute: a factor of 1.5 on a layout scale of 0.8 gives 1.2.
    return {factor * scale_, screen.node("modelNodePosition_%d", marker).getPositionY()};
}

bool ModelStage::isAt(const Node& stage, Zoom zoom) {
    // The floats are compared exactly, so a stage that is still gliding does not count as there.
    return stage.getScale() == zoom.scale && stage.getPositionY() == zoom.y;
}

void ModelStage::set(Node& stage, Zoom zoom) {
    stage.setScale(zoom.scale);
    stage.setPositionY(zoom.y);
}

float ModelStage::distance(const Node& stage, Zoom zoom) const {
    return std::abs(zoom.scale - stage.getScale() / scale_);
}

Action* ModelStage::glide(Zoom zoom, float duration) const {
    return together(scaleTo(duration, zoom.scale), moveTo(duration, {position_.x, zoom.y}));
}
