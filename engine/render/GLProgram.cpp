/*
 * Builds shader programs from source text, deriving their software shading and model-view use from
 * it, and hands any GPU object back on destruction.
 */
#include "engine/render/GLProgram.h"

#include "engine/render/Shaders.h"

namespace engine {

GLProgram::GpuReleaser GLProgram::s_releaser = nullptr;

RefPtr<GLProgram> GLProgram::createWithByteArrays(const std::string& vertexSource,
                                                  const std::string& fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) {
        return nullptr;
    }
    auto program = makeRef<GLProgram>();
    program->_vertex = vertexSource;
    program->_fragment = fragmentSource;
    if (fragmentSource == shaders::kGrayScaleFrag) {
        program->_shading = Shading::GRAYSCALE;
    } else if (fragmentSource == shaders::kAlphaTestFrag) {
        program->_shading = Shading::ALPHA_TEST;
    }
    // A plain text search: the name counts even inside a shader comment.
    program->_usesModelView = vertexSource.find("u_MVMatrix") != std::string::npos;
    return program;
}

GLProgram::~GLProgram() {
    // The releaser is optional; without one, or with name zero, nothing is released.
    if (_gpu.name && s_releaser) {
        s_releaser(_gpu.name, _gpu.generation);
    }
}

}  // namespace engine
