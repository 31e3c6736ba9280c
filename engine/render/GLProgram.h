#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// A vertex and a fragment shader, compiled when they are first drawn with. GLProgramCache makes them, and
/// docs/rendering.md lists what a shader is given.
class GLProgram : public Ref {
public:
    GLProgram(std::string name, std::string vertexSource, std::string fragmentSource)
        : name(std::move(name)), vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

    const std::string name;
    const std::string vertexSource;
    const std::string fragmentSource;
};

}  // namespace engine
