/*
 * Loads particle effects from property lists and runs the particles step by step. In each step the
 * living particles fly, those that have reached the end of their life are erased, and only then
 * are new ones born, so the erased ones make room at once and a newborn first moves in the next
 * step. What varies between particles is rolled at birth and kept in the particle.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// As many quads as one batch can index.
constexpr int kMostParticles = 16384;
// A roll with a wide variance can come out at zero or below, and `Particle::color` divides by the
// life.
constexpr float kShortestLife = 0.001f;

/// A number, or a list of them; those that the file leaves out keep their defaults.
template <std::size_t N>
std::array<float, N> numbers(const Value& value, std::array<float, N> defaults = {}) {
    // A lone number fills only the first place, so a spread written as 5 has mean 5 and variance
    // 0. Entries beyond N are ignored.
    const ValueVector given = value.isScalar() ? ValueVector{value} : value.asValueVector();
    for (std::size_t i = 0; i < std::min(N, given.size()); ++i) defaults[i] = given[i].asFloat();
    return defaults;
}

float number(const Value& value, float fallback) {
    return value.isScalar() ? value.asFloat() : fallback;
}

ParticleEffect::Spread spread(const Value& value, float mean = 0) {
    const auto given = numbers<2>(value, {mean, 0});
    return {given[0], given[1]};
}

Vec2 vector(const Value& value) {
    const auto [x, y] = numbers<2>(value);
    return {x, y};
}

Color4F color(const Value& value, Color4F fallback) {
    const auto [r, g, b, a] = numbers<4>(value, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {r, g, b, a};
}

}  // namespace

std::optional<ParticleEffect> ParticleEffect::load(std::string_view fileName) {
    Value root = loadPropertyList(fileName);
    if (root.isNull()) return {};

    ValueMap& file = root.asValueMap();
    ParticleEffect effect;
    effect.maxParticles = std::min(file["maxParticles"].asInt(), kMostParticles);
    effect.life = spread(file["life"]);
    // The negated comparison also turns away a life that is not a number. The emission rate below
    // divides by this mean.
    if (effect.maxParticles <= 0 || !(effect.life.mean > 0) || !file["texture"].isString()) {
        logError("The particle file {} needs a texture, maxParticles and a life", fileName);
        return {};
    }
    effect.texture = TextureCache::get().addImage(file["texture"].asString());
    if (!effect.texture) return {};

    effect.blend = file["additive"].asBool() ? kBlendAdditive : kBlendPremultiplied;
    effect.duration = number(file["duration"], -1);
    // By default as many are born during one mean life as may live at once: 100 particles with a
    // life of 2 seconds give 50 a second.
    effect.emissionRate = number(file["emissionRate"], effect.maxParticles / effect.life.mean);
    effect.fadeIn = file["fadeIn"].asFloat();
    effect.positionVariance = vector(file["positionVariance"]);
    effect.gravity = vector(file["gravity"]);
    effect.angle = spread(file["angle"], 90);
    effect.speed = spread(file["speed"]);
    effect.radialAcceleration = spread(file["radialAcceleration"]);
    effect.tangentialAcceleration = spread(file["tangentialAcceleration"]);
    effect.startSize = spread(file["startSize"], effect.texture->getContentSize().width);
    // Left unset when the file has none; `spawn` then ends each particle at the size it started
    // with.
    if (!file["endSize"].isNull()) effect.endSize = spread(file["endSize"]);
    effect.startSpin = spread(file["startSpin"]);
    effect.spinSpeed = spread(file["spinSpeed"]);
    effect.startColor = color(file["startColor"], {});
    // Needs the start colour read above: by default a particle keeps its colour and fades to
    // clear.
    effect.endColor = color(file["endColor"], {effect.startColor.r, effect.startColor.g, effect.startColor.b, 0});
    effect.colorVariance = color(file["colorVariance"], effect.colorVariance);
    return effect;
}

Color4F Particle::color() const {
    const auto now = [&](float Color4F::*channel) { return mix(startColor.*channel, endColor.*channel, age / life); };
    return {now(&Color4F::r), now(&Color4F::g), now(&Color4F::b), now(&Color4F::a)};
}

void ParticleEmitter::advance(float dt, Vec2 birthplace) {
    for (Particle& particle : particles_) fly(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(dt, birthplace);
}

void ParticleEmitter::fly(Particle& particle, float dt) const {
    // Positions are relative to the birthplace, so this points away from it. At (3, 0) outward is
    // (1, 0) and around is (0, 1), which makes a positive tangential acceleration turn
    // anticlockwise.
    const Vec2 outward = particle.position.normalized();
    const Vec2 around{-outward.y, outward.x};
    const Vec2 push = effect.gravity + outward * particle.radialAcceleration + around * particle.tangentialAcceleration;
    particle.velocity += push * dt;
    particle.position += particle.velocity * dt;
    particle.spin += particle.spinSpeed * dt;
    particle.age += dt;
}

void ParticleEmitter::emit(float dt, Vec2 birthplace) {
    // Fractions of a birth carry over between steps: a rate of 50 over 0.03 seconds makes 1.5 due,
    // so one is born and 0.5 waits.
    due_ += effect.emissionRate * dt;
    for (; due_ >= 1 && std::ssize(particles_) < effect.maxParticles; --due_) particles_.push_back(spawn(birthplace));
    due_ = std::min(due_, 1.f);  // A full system saves up no burst for later.

    elapsed_ += dt;
    // Tested after the births, so the step that reaches the duration still emits. A negative
    // duration, the default in `load`, sets no end.
    if (effect.duration >= 0 && elapsed_ >= effect.duration) stop();
}

Particle ParticleEmitter::spawn(Vec2 birthplace) {
    const Color4F& variance = effect.colorVariance;
    // Rolled once for both colours, so a particle strays from the start and the end colour alike.
    // Alpha is scaled instead of shifted, which keeps an end alpha of 0 at 0.
    const Color4F shift{roll({0, variance.r}), roll({0, variance.g}), roll({0, variance.b}), roll({0, variance.a})};
    const auto shifted = [&](Color4F color) {
        return Color4F(color.r + shift.r, color.g + shift.g, color.b + shift.b, color.a * (1 + shift.a));
    };
    // Kept in a variable because it serves as the end size too when the effect has none; a second
    // roll would make the particle grow or shrink.
    const float size = roll(effect.startSize);
    const float heading = toRadians(roll(effect.angle));

    return {
        .birthplace = birthplace,
        .position = {roll({0, effect.positionVariance.x}), roll({0, effect.positionVariance.y})},
        .velocity = Vec2(roll(effect.speed), 0).rotated(heading),
        .radialAcceleration = roll(effect.radialAcceleration),
        .tangentialAcceleration = roll(effect.tangentialAcceleration),
        .life = std::max(roll(effect.life), kShortestLife),
        .startSize = std::max(size, 0.f),
        .endSize = std::max(effect.endSize ? roll(*effect.endSize) : size, 0.f),
        .spin = roll(effect.startSpin),
        .spinSpeed = roll(effect.spinSpeed),
        .startColor = shifted(effect.startColor),
        .endColor = shifted(effect.endColor),
    };
}

// The variance is the furthest distance to either side: mean 10 with variance 3 gives 7 to 13.
float ParticleEmitter::roll(ParticleEffect::Spread spread) {
    return spread.mean + spread.variance * random_.between(-1.f, 1.f);
}

}  // namespace engine
