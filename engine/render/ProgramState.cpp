/*
 * Keeps a shader program together with its uniform values, and lets a node hold on to such a
 * state.
 */
#include "engine/render/ProgramState.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

ProgramState* ProgramState::create(GLProgram* program, std::vector<Uniform> uniforms) {
    return program ? createObjectFunction<ProgramState>(*program, std::move(uniforms)) : nullptr;
}

bool ProgramState::init(GLProgram& program, std::vector<Uniform> uniforms) {
    program_ = &program;
    uniforms_ = std::move(uniforms);
    return true;
}

// Any older value of that name is erased first, so a uniform that is set again moves to the end of
// the list.
void ProgramState::setUniform(std::string_view name, UniformValue value) {
    std::erase_if(uniforms_, [&](const Uniform& uniform) { return uniform.name == name; });
    uniforms_.push_back({std::string(name), std::move(value)});
}

void Node::setProgramState(ProgramState* state) {
    programState_ = state;
}

}  // namespace engine
