/*
 * Picks the program a node draws with: its own when one is set, otherwise the standard one from
 * the shared shader cache.
 */
#include "engine/nodes/DrawableNode.h"

#include "engine/render/Graphics.h"
#include "engine/render/ShaderCache.h"

namespace engine {

GLProgram* DrawableNode::getGLProgram() const {
    if (_program) {
        return _program.get();
    }
    return Graphics::getInstance()->getShaderCache()->getGLProgram(
        GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
}

}  // namespace engine
