#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

namespace engine {

// Programs by name. Holds the engine's own programs from the start (see the SHADER_NAME_*
// names of GLProgram); they compile on the GPU the first time they draw.
class ShaderCache {
  public:
    ShaderCache();
    static ShaderCache* getInstance();

    GLProgram* getGLProgram(const std::string& name) const;
    void addGLProgram(GLProgram* program, const std::string& name);
    // Puts the engine's programs back as at start (custom ones stay).
    void loadDefaultGLPrograms();

  private:
    std::unordered_map<std::string, RefPtr<GLProgram>> _programs;
};

}  // namespace engine
