#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class ParticleEmitter;

/// Emits small pictures that fly, spin, grow and fade as a particle file says (see docs/rendering.md). It starts
/// emitting when it enters the scene.
class ParticleSystem : public Node {
public:
    /// What particles in flight do when the system is moved.
    enum class PositionType {
        Free,      ///< They stay where they are on screen.
        Relative,  ///< They stay where they are in the system's parent.
        Grouped,   ///< They move with it.
    };

    static constexpr float kForever = -1;

    /// A system that emits nothing until `initWithFile`.
    static ParticleSystem* create();
    /// Null, with a line in the log, when the file or its picture is missing or corrupt.
    static ParticleSystem* create(std::string_view fileName);

    ParticleSystem();
    ~ParticleSystem() override;
    bool initWithFile(std::string_view fileName);

    /// How many seconds it emits for, or kForever.
    void setDuration(float seconds);
    float getDuration() const;
    /// How many seconds a particle lives, on average.
    float getLife() const;

    /// How far from the node's origin a particle may start, to either side.
    void setPositionVariance(Vec2 variance);
    Vec2 getPositionVariance() const;

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    /// Removes the node once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    /// Stops emitting. Particles in flight live out their lives.
    void stopSystem();
    bool isActive() const;
    int getParticleCount() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    /// Leads to the space in which particles stay behind.
    Mat4 toTrailSpace() const;

    std::unique_ptr<ParticleEmitter> emitter_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
};

}  // namespace engine
