#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/Texture.h"

namespace engine {

/// A shader program with values for its uniforms. Give it to a node with `Node::setProgramState`.
class ProgramState : public Ref {
public:
    using Vec3 = std::array<float, 3>;
    using UniformValue = std::variant<float, Vec2, Vec3, Color4F, AutoManagedPtr<Texture>>;

    struct Uniform {
        std::string name;
        UniformValue value;
    };

    /// Null for no program, which is also how a node is given back its default.
    static ProgramState* create(GLProgram* program, std::vector<Uniform> uniforms = {});

    GLProgram& getGLProgram() const { return *program_; }

    const std::vector<Uniform>& getUniforms() const { return uniforms_; }
    void setUniform(std::string_view name, UniformValue value);

    bool init(GLProgram& program, std::vector<Uniform> uniforms);

private:
    AutoManagedPtr<GLProgram> program_;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine
