/*
 * Keeps shader programs by name, each held by a reference, and fills itself with the engine's own
 * on construction. Lookups hand out plain pointers that the cache continues to own.
 */
#include "engine/render/ShaderCache.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shaders.h"

namespace engine {

ShaderCache::ShaderCache() {
    loadDefaultGLPrograms();
}

ShaderCache* ShaderCache::getInstance() {
    return Graphics::getInstance()->getShaderCache();
}

// An unknown name gives null; nothing is created on demand.
GLProgram* ShaderCache::getGLProgram(const std::string& name) const {
    auto it = _programs.find(name);
    return it == _programs.end() ? nullptr : it->second.get();
}

// A name already in use is rebound to the new program, and a null program removes the name.
void ShaderCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (program) {
        _programs[name] = program;
    } else {
        _programs.erase(name);
    }
}

void ShaderCache::loadDefaultGLPrograms() {
    using namespace shaders;
    _programs[GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP] =
        GLProgram::createWithByteArrays(kPositionTextureColorNoMvpVert, kPositionTextureColorFrag);
    _programs[GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR] =
        GLProgram::createWithByteArrays(kPositionTextureColorVert, kPositionTextureColorFrag);
    // This program and the alpha-test one differ from the first only in their fragment stage.
    _programs[GLProgram::SHADER_NAME_POSITION_GRAYSCALE] =
        GLProgram::createWithByteArrays(kPositionTextureColorNoMvpVert, kGrayScaleFrag);
    _programs[GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MVP] =
        GLProgram::createWithByteArrays(kPositionTextureColorNoMvpVert, kAlphaTestFrag);
}

}  // namespace engine
