#pragma once

#include <string_view>

#include "engine/Forward.h"

// Cutting nodes and pictures to a shape.

/// Adds to the parent a clipping node of the stencil's size, anchored at its bottom left.
engine::ClippingNode* createClippedNode(engine::Node& parent, engine::Node& stencil, float alphaThreshold,
                                        bool inverted);
engine::ClippingNode* createClippedNodeForChild(engine::Node& parent, engine::Node& child, engine::Node& stencil,
                                                float alphaThreshold, bool inverted);

/// Moves the content into a new clipping node that fills the container. The mask hangs from the container's top edge,
/// raised by `offsetY`; moving the mask or the content afterwards shows more or less of it.
engine::ClippingNode* createClippingNodeForProgress(engine::Node& container, engine::Sprite& mask,
                                                    engine::Node& content, float offsetY);

/// A sprite of the image, drawn through the mask stretched over it, with its bottom left corner at the origin.
/// When either file is missing: an empty sprite, or null if `noneOnFailure`.
engine::Sprite* createMaskedSprite(std::string_view imageName, std::string_view maskName, bool grayscale = false,
                                   bool noneOnFailure = false);

/// A sprite of the mask's size that shows the middle of the image. Null when either file is missing.
engine::Sprite* createMaskedSpriteWithAlpha(std::string_view imageName, std::string_view maskName);

/// Bakes a sprite of the mask's size and shape, covered by the image. Both sprites are moved and changed for it.
engine::Sprite* maskToSpriteWhite(engine::Sprite& image, engine::Sprite& mask);
/// Null when either file is missing.
engine::Sprite* maskToSpriteWhite(std::string_view imageName, std::string_view maskName);

/// Bakes a blurred copy of the node as it is now. The radius is in pixels.
engine::Sprite* createBluredSprite(engine::Node& node, float blurRadius, float sampleCount);
