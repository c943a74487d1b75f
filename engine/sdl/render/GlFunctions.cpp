/*
 * Defines the function pointers, null at first, and fills them from the current GL context by
 * expanding one list twice, so the variables and their lookups can't drift apart.
 */
#include "engine/sdl/render/GlFunctions.h"

#include <SDL.h>

namespace engine::gl {

#define GG_GL_DEFINE(type, name) type name = nullptr;
GG_GL_FUNCTIONS(GG_GL_DEFINE)
#undef GG_GL_DEFINE
PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler = nullptr;

bool load(const char** missing) {
#define GG_GL_LOAD(type, name)                                        \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                      \
        if (missing) {                                                \
            *missing = "gl" #name;                                    \
        }                                                             \
        return false;                                                 \
    }
    // The first name not found returns at once: pointers earlier in the list are already set,
    // later ones keep their old value, and ReleaseShaderCompiler is not looked up.
    GG_GL_FUNCTIONS(GG_GL_LOAD)
#undef GG_GL_LOAD
    ReleaseShaderCompiler = reinterpret_cast<PFNGLRELEASESHADERCOMPILERPROC>(
        SDL_GL_GetProcAddress("glReleaseShaderCompiler"));
    return true;
}

}  // namespace engine::gl
