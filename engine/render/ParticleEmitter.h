#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a particle file says. docs/rendering.md explains each field.
struct ParticleEffect {
    /// Each particle gets the mean, give or take the variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// Nothing, with a line in the log, when the file or its picture is missing or corrupt.
    static std::optional<ParticleEffect> load(std::string_view fileName);

    AutoManagedPtr<Texture> texture;
    BlendFunc blend;
    int maxParticles = 0;
    float duration = 0;
    float emissionRate = 0;
    float fadeIn = 0;
    Vec2 positionVariance;
    Vec2 gravity;
    Spread life, angle, speed, radialAcceleration, tangentialAcceleration;
    Spread startSize, startSpin, spinSpeed;
    std::optional<Spread> endSize;
    Color4F startColor, endColor;
    Color4F colorVariance{0, 0, 0, 0};
};

struct Particle {
    /// Where the emitter was at the particle's birth. `position` counts from there.
    Vec2 birthplace;
    Vec2 position, velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float age = 0, life = 0;
    float startSize = 0, endSize = 0;
    float spin = 0, spinSpeed = 0;
    Color4F startColor, endColor;

    float size() const { return mix(startSize, endSize, age / life); }
    Color4F color() const;
};

/// The birth, flight and death of one effect's particles. It draws nothing: ParticleSystem does.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleEffect effect = {}) : effect(std::move(effect)) {}

    ParticleEffect effect;

    void advance(float dt, Vec2 birthplace);
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    std::span<const Particle> particles() const { return particles_; }

private:
    void fly(Particle& particle, float dt) const;
    void emit(float dt, Vec2 birthplace);
    Particle spawn(Vec2 birthplace);
    float roll(ParticleEffect::Spread spread);

    std::vector<Particle> particles_;
    Random random_;
    float elapsed_ = 0;
    /// Particles that are due and not yet born; the first is due at once.
    float due_ = 1;
    bool emitting_ = true;
};

}  // namespace engine
