#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Service.h"
#include "engine/render/GLProgram.h"

namespace engine {

/// Keeps every shader program by name. It starts empty: programs are made on first request.
class GLProgramCache : public Service<GLProgramCache> {
public:
    /// The texture times the vertex colour: the default program of every node.
    static constexpr std::string_view kPositionTextureColor = "positionTextureColor";
    /// The same, times the alpha of the texture "alphaTexture".
    static constexpr std::string_view kSeparateAlpha = "separateAlpha";
    /// The same, dropping pixels whose alpha is not above "alphaThreshold".
    static constexpr std::string_view kAlphaTest = "alphaTest";

    /// The program cached under the name, else what `loadGLProgram` gives.
    GLProgram* getGLProgram(std::string_view name);
    /// Makes and caches one of the programs named above. Null for any other name.
    GLProgram* loadGLProgram(std::string_view name);

    /// The program of two shader files, cached under vertexFile + "+" + fragmentFile + "+". A missing file gives null
    /// and a line in the log, and so does one that does not compile. Where GL is not running yet, that shows only
    /// when it is first drawn with; it is logged then, and the default program stands in.
    GLProgram* getGLProgram(std::string_view vertexFile, std::string_view fragmentFile);

private:
    std::map<std::string, AutoManagedPtr<GLProgram>, std::less<>> programs_;
};

}  // namespace engine
