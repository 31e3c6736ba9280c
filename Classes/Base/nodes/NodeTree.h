#pragma once

#include "engine/Forward.h"
#include "engine/core/Color.h"

// Moving nodes about in the scene's tree.

/// The node keeps its position values, and its actions go on.
void changeNodeParent(engine::Node& node, engine::Node& newParent);
/// The node keeps its place and size on screen.
void changeNodeParentAndKeepPosition(engine::Node& node, engine::Node& newParent);
/// The same, but the node's new position is where its bottom left corner was.
void changeNodeParentAndKeepPositionConsideringAnchorPoint(engine::Node& node, engine::Node& newParent);

/// Does not go below a node that has this order already. Null is ignored.
void setGlobalZOrderRecursive(engine::Node* node, float z);

// For a parent whose children have their indices as local z orders, and keep them so.

void insertChildAtIndex(engine::Node& parent, engine::Node* child, int index);
void removeChildAtIndex(engine::Node& parent, int index);

void stopActionByTagIfExists(engine::Node& node, int tag);

/// A debugging aid: frames the node's content with lines of this radius.
void drawNodeBoundingBox(engine::Node& node, engine::Color4F color, float radius);
