/*
 * Gives a node a special look by handing it a program state, made of a fragment shader and the
 * values for its uniforms. The setters convert their arguments to what the shader takes and pass
 * them to setEffect. The uniform names here must match those in the shader files. Values are fixed
 * at the time of the call, so an effect that changes over time has to be set again with each new
 * value.
 */
#include "Base/nodes/ShaderEffects.h"

#include "Base/layout/QELDeviceInfo.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// The effects share one vertex shader and differ in the fragment shader.
GLProgram* programOf(std::string_view fragmentShader) {
    return GLProgramCache::get().getGLProgram("defaultVertexShader.vsh", fragmentShader);
}

// Makes a new state for each call, so nodes with the same shader can have different values.
void setEffect(Node& node, std::string_view fragmentShader, std::vector<ProgramState::Uniform> uniforms) {
    node.setProgramState(ProgramState::create(programOf(fragmentShader), std::move(uniforms)));
}

ProgramState::Vec3 rgbOf(Color4F color) {
    return {color.r, color.g, color.b};
}

// Holds a counted reference, so the mask stays alive as long as the uniform does.
ProgramState::Uniform maskUniform(Texture& mask) {
    return {"mask", AutoManagedPtr<Texture>(&mask)};
}

}  // namespace

GLProgram* getGrayscaleShader() {
    return programOf("grayscaleShader.fsh");
}

void toggleGrayscaleShader(Node& node, bool on) {
    // Switching off clears the program state, whichever effect had set it.
    node.setProgramState(on ? ProgramState::create(getGrayscaleShader()) : nullptr);
}

void setGrayScaleToColorTimedShader(Node& node, float timeFactor) {
    setEffect(node, "grayScaleToColorTimed.fsh", {{"timeFactor", timeFactor}});
}

void setOpacityShader(Node& node, float opacity) {
    setEffect(node, "opacityShader.fsh", {{"opacity", opacity}});
}

void setBottomUpGradientShader(Node& node, float factor) {
    setEffect(node, "bottomUpGradient.fsh", {{"colorFactor", factor}});
}

void setDiagonaleGradientShader(Node& node, Color4F upperLeft, Color4F lowerRight) {
    // The blend function belongs to the sprite and not to the program state, so it remains when
    // another effect follows.
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setBlendFunc(kBlendStraightAlpha);
    setEffect(node, "diagonaleGradient.fsh",
              {{"upperLeftColor", rgbOf(upperLeft)}, {"lowerRightColor", rgbOf(lowerRight)}});
}

void setLinearGradientShader(Node& node, Color4F bottom, Color4F top, float degrees) {
    setEffect(node, "linearGradient.fsh", {{"bottomColor", bottom}, {"topColor", top}, {"angle", toRadians(degrees)}});
}

void setScaledMaskShader(Node& node, Texture& mask, bool grayscale) {
    setEffect(node, grayscale ? "maskShaderGrayScale.fsh" : "maskShader.fsh", {maskUniform(mask)});
}

void setUnscaledMaskShader(Node& node, Texture& mask) {
    // The box includes the node's scale, so the effect must be set again when that changes. A node
    // of 200 by 100 with a mask of 100 by 100 on this device gives a ratio of (2, 1).
    const Size nodeSize = node.getBoundingBox().size;
    const Size maskSize = mask.getContentSize() * QELDeviceInfo::getDeviceScale();
    const Vec2 ratio{nodeSize.width / maskSize.width, nodeSize.height / maskSize.height};
    setEffect(node, "maskShaderUnscaled.fsh", {{"textureToMaskRatio", ratio}, maskUniform(mask)});
}

void setBlurShader(Sprite& sprite, float blurRadius, float sampleCount) {
    // The top right corner of the size is its width and height as a vector.
    const Vec2 resolution = sprite.getTexture()->getContentSize().at(anchor::kTopRight);
    setEffect(sprite, "blurShader.fsh",
              {{"resolution", resolution}, {"blurRadius", blurRadius}, {"sampleNum", sampleCount}});
}
