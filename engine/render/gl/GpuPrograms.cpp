/*
 * Builds a GL program from a GLProgram's two sources when nameOf is first asked for it, and keeps
 * the result in entries_ for later calls. A failure is logged once and kept as the name 0, so
 * broken shaders are not compiled again each time.
 */
#include "engine/render/gl/GpuPrograms.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Shaders and programs have separate log functions of the same signature, hence the parameter.
std::string firstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    char text[512] = "";
    readLog(object, sizeof text, nullptr, text);
    const std::string_view log = text;
    return std::string(log.substr(0, log.find('\n')));
}

/// Returns what the compiler complains of, or nothing.
std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string complaint = compiled ? "" : firstLineOfLog(shader, glGetShaderInfoLog);
    // GL only marks an attached shader for deletion, and frees it along with the program.
    glDeleteShader(shader);
    return complaint;
}

GLuint build(const GLProgram& program) {
    const GLuint name = glCreateProgram();
    std::string complaint = attachShader(name, GL_VERTEX_SHADER, program.vertexSource);
    complaint += attachShader(name, GL_FRAGMENT_SHADER, program.fragmentSource);
    // Slots take effect at linking, so they are bound before it.
    glBindAttribLocation(name, GpuPrograms::kPosition, "a_position");
    glBindAttribLocation(name, GpuPrograms::kTexCoord, "a_texCoord");
    glBindAttribLocation(name, GpuPrograms::kColor, "a_color");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return name;

    // The linker is asked only when both shaders compiled, as their own complaints say more.
    if (complaint.empty()) complaint = firstLineOfLog(name, glGetProgramInfoLog);
    logError("The shaders {} do not compile: {}", program.name, complaint);
    glDeleteProgram(name);
    return 0;
}

}  // namespace

GpuPrograms::~GpuPrograms() {
    // Needs the GL context still current. Failed entries hold 0, which GL ignores.
    for (const auto& [program, entry] : entries_) glDeleteProgram(entry.name);
}

GLuint GpuPrograms::nameOf(GLProgram& program) {
    Entry& entry = entries_[&program];
    // Tests the program, not the name, since a failed build also has the name 0.
    if (!entry.program) entry = {&program, build(program)};
    return entry.name;
}

}  // namespace engine
