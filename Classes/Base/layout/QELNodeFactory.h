#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

class QELWidget;

/// Turns the node records of a layout file into nodes. docs/layouts.md describes the format.
///
/// A length in a record is a share of a reference size (the parent's, as a rule) plus design points times a scale.
/// Nothing in a layout stops a build: an unknown class is a plain node, and a missing picture a white rectangle.
class QELNodeFactory {
public:
    QELNodeFactory() = delete;

    /// Builds the record and its children with the widget's settings. The parent's size times `parentFactor` is the
    /// reference size; the caller adds the node, which is autoreleased.
    static engine::Node* createFromDictionary(const engine::ValueMap& record, QELWidget& widget,
                                              const engine::Node* parent, bool registerNames, float parentFactor = 1);
    /// Builds the record into a parent that is complete already, just as if it had been built with it.
    static engine::Node* addLateChild(const engine::ValueMap& record, QELWidget& widget, engine::Node& parent,
                                      bool registerNames);

    /// Leaves the node where it is when the record has no position.
    static void loadPosition(engine::Node& node, const engine::ValueMap& record, float scale, engine::Size reference);
    /// Scales the node, and its children back, so that they keep their place and size on screen.
    static void onlyParentScaleMultiply(engine::Node& node, float factor, bool skipFirstChild = false);
};
