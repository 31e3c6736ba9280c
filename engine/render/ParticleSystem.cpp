/*
 * Ties a particle emitter to the scene graph. Each update hands the emitter the elapsed time and
 * the node's origin in trail space, and draw turns the live particles into tinted quads, leading
 * their birthplaces back through the inverse of the same transform. Settings are written straight
 * into the emitter's effect, so values set before a successful initWithFile are lost with the
 * emitter it replaces.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tint.h"

namespace engine {

ParticleSystem* ParticleSystem::create() {
    return makeAutoreleased<ParticleSystem>();
}

ParticleSystem* ParticleSystem::create(std::string_view fileName) {
    ParticleSystem* system = create();
    return system->initWithFile(fileName) ? system : nullptr;
}

ParticleSystem::ParticleSystem() : emitter_(std::make_unique<ParticleEmitter>()) {}

ParticleSystem::~ParticleSystem() = default;

// On failure the emitter stays as it was, with its effect and its particles in flight.
bool ParticleSystem::initWithFile(std::string_view fileName) {
    auto effect = ParticleEffect::load(fileName);
    if (effect) *emitter_ = ParticleEmitter(std::move(*effect));
    return effect.has_value();
}

void ParticleSystem::setDuration(float seconds) {
    emitter_->effect.duration = seconds;
}

float ParticleSystem::getDuration() const {
    return emitter_->effect.duration;
}

float ParticleSystem::getLife() const {
    return emitter_->effect.life.mean;
}

void ParticleSystem::setPositionVariance(Vec2 variance) {
    emitter_->effect.positionVariance = variance;
}

Vec2 ParticleSystem::getPositionVariance() const {
    return emitter_->effect.positionVariance;
}

void ParticleSystem::stopSystem() {
    emitter_->stop();
}

bool ParticleSystem::isActive() const {
    return emitter_->isEmitting();
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(emitter_->particles().size());
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Having no particles is not enough for removal, since a system that still emits may be between
// two births.
void ParticleSystem::update(float dt) {
    emitter_->advance(dt, toTrailSpace().apply(Vec2()));
    if (autoRemove_ && !isActive() && getParticleCount() == 0) removeFromParent();
}

// Birthplaces are stored in this space, so changing the position type while particles fly makes
// draw read the old ones in the wrong space. For Grouped it is the node's own space.
Mat4 ParticleSystem::toTrailSpace() const {
    switch (positionType_) {
        case PositionType::Free: return getNodeToWorldTransform();
        case PositionType::Relative: return getNodeToParentTransform();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform) {
    if (!renderer.isRecording() || getParticleCount() == 0) return;

    const ParticleEffect& effect = emitter_->effect;
    const Brush brush{effect.texture, effect.blend, getProgramState(), getGlobalZOrder()};
    // Scaled to a width of 1, so a particle's size is its width: at size 10 a 64 by 32 picture is
    // drawn 10 by 5.
    const Size shape = effect.texture->getContentSize() / effect.texture->getContentSize().width;
    const Mat4 fromTrailSpace = toTrailSpace().inverse();

    for (const Particle& particle : emitter_->particles()) {
        Color4F color = particle.color();
        // With a fadeIn of 0.4, a particle aged 0.1 has a quarter of its alpha. A fadeIn of 0
        // fails the test, which also avoids dividing by it.
        if (particle.age < effect.fadeIn) color.a *= particle.age / effect.fadeIn;

        const Size size = shape * particle.size();
        // Only the birthplace is converted. The flight since then is added in the node's own
        // space, so it follows the node's present rotation and scale.
        const Vec2 centre = fromTrailSpace.apply(particle.birthplace) + particle.position;
        Quad quad = makeQuad({-size.center(), size}, {0, 0, 1, 1}, tinted(color, tintOf(*this)));
        // The quad was built around (0, 0), so each corner turns about the particle's middle
        // before it is moved into place.
        for (Vertex& corner : quad) corner.position = centre + corner.position.rotated(-toRadians(particle.spin));
        renderer.drawQuad(brush, quad, transform);
    }
}

}  // namespace engine
