#pragma once

#include <string>

namespace engine {

// Builds GL programs from the engine's GLSL bodies, with the #version line the context
// speaks and the fixed attribute locations. Needs the context current.
class GlProgramLinker {
  public:
    // The linked program's name, or 0 when a stage does not compile or the link fails.
    static unsigned link(const std::string& vertexSource, const std::string& fragmentSource,
                         bool gles);

  private:
    static unsigned compile(unsigned type, const std::string& source, bool gles);
};

}  // namespace engine
