#pragma once

#include <unordered_map>

#include <GLES2/gl2.h>

#include "engine/core/AutoManagedPtr.h"
#include "engine/render/GLProgram.h"

namespace engine {

/// The GL side of shader programs. Each is compiled once, when it is first asked for.
class GpuPrograms {
public:
    enum Attribute : GLuint { kPosition, kTexCoord, kColor };

    ~GpuPrograms();

    /// 0 for a program that does not compile, which is logged the first time.
    GLuint nameOf(GLProgram& program);

private:
    struct Entry {
        AutoManagedPtr<GLProgram> program;
        GLuint name = 0;
    };

    std::unordered_map<const GLProgram*, Entry> entries_;
};

}  // namespace engine
