#pragma once

#include "engine/Forward.h"
#include "engine/core/Color.h"

// Special looks for one node, without its children. Each effect replaces the one that the node had before.

engine::GLProgram* getGrayscaleShader();
void toggleGrayscaleShader(engine::Node& node, bool on);
/// Gray at 0, in its own colours at 1.
void setGrayScaleToColorTimedShader(engine::Node& node, float timeFactor);

/// From 0 to 1.
void setOpacityShader(engine::Node& node, float opacity);

/// Darkens the picture toward its bottom edge, where only `factor` of its brightness is left.
void setBottomUpGradientShader(engine::Node& node, float factor);
/// Paints the picture's shape. The colours' alphas are not used.
void setDiagonaleGradientShader(engine::Node& node, engine::Color4F upperLeft, engine::Color4F lowerRight);
/// Paints the picture's shape, in a direction turned clockwise from straight up.
void setLinearGradientShader(engine::Node& node, engine::Color4F bottom, engine::Color4F top, float degrees);

/// Cuts the picture to the mask stretched over it.
void setScaledMaskShader(engine::Node& node, engine::Texture& mask, bool grayscale);
/// Cuts the picture to the mask centred on it, at the size that the mask has on this device.
void setUnscaledMaskShader(engine::Node& node, engine::Texture& mask);

/// The radius is in pixels of the sprite's texture.
void setBlurShader(engine::Sprite& sprite, float blurRadius, float sampleCount);
