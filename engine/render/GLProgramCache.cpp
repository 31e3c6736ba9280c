/*
 * Hands out shader programs from one map, which holds the built-in ones under their plain names
 * and those read from files under a key joined from both file names. A request looks in the map
 * first and makes a program only on a miss. An unknown name leaves no entry behind, while a pair
 * of files that fails leaves a null one.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"
#include "engine/render/gl/Rasterizer.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Goes in front of each built-in fragment shader, so the bodies in the table use these names
// without declaring them. Shaders read from files get nothing added here and must declare their
// own.
constexpr std::string_view kFragmentInputs = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

struct BuiltIn {
    std::string_view name;
    std::string_view fragmentShader;
};

constexpr BuiltIn kBuiltIns[] = {
    {GLProgramCache::kPositionTextureColor, R"(
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})"},
    {GLProgramCache::kSeparateAlpha, R"(
uniform sampler2D alphaTexture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * texture2D(alphaTexture, v_texCoord).a;
})"},
    {GLProgramCache::kAlphaTest, R"(
uniform float alphaThreshold;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= alphaThreshold) discard;
    gl_FragColor = v_color * texel;
})"},
};

std::optional<std::string> readShader(std::string_view fileName) {
    auto source = FileUtils::get().getContents(fileName);
    if (!source) logError("The shader {} is missing", fileName);
    return source;
}

}  // namespace

GLProgram* GLProgramCache::getGLProgram(std::string_view name) {
    const auto cached = programs_.find(name);
    return cached != programs_.end() ? cached->second.get() : loadGLProgram(name);
}

// Does not look in the map first: calling it for a name that is already cached puts a new program
// in place of the old one.
GLProgram* GLProgramCache::loadGLProgram(std::string_view name) {
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.name != name) continue;
        const std::string key(name);
        return programs_[key] = makeManaged<GLProgram>(key, std::string(kVertexShader),
                                                       std::string(kFragmentInputs).append(builtIn.fragmentShader));
    }
    return nullptr;
}

GLProgram* GLProgramCache::getGLProgram(std::string_view vertexFile, std::string_view fragmentFile) {
    const std::string key = fmt::format("{}+{}+", vertexFile, fragmentFile);
    if (const auto cached = programs_.find(key); cached != programs_.end()) return cached->second;

    // A failure is cached too: some effects are asked for at every frame, and one line in the log is enough.
    AutoManagedPtr<GLProgram>& program = programs_[key];
    // When the vertex file is missing the fragment file is not read, so a request logs one missing
    // file at most.
    auto vertexSource = readShader(vertexFile);
    auto fragmentSource = vertexSource ? readShader(fragmentFile) : std::nullopt;
    if (!fragmentSource) return nullptr;

    program = makeManaged<GLProgram>(key, std::move(*vertexSource), std::move(*fragmentSource));
    // `program` refers to the entry in the map, so the reset leaves a null there, and later
    // requests for this pair return it without compiling again.
    if (View::get().isGlReady() && !View::get().rasterizer()->compiles(*program)) program.reset();
    return program;
}

}  // namespace engine
