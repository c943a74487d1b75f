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
    // Programs compile once, a few in a run: the compiler's tables (megabytes in a software
    // driver) go once a program is linked, before drawing with it allocates more.
    static void releaseCompiler();

  private:
    static unsigned compile(unsigned type, const std::string& source, bool gles);
};

}  // namespace engine
