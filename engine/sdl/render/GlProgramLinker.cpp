#include "engine/sdl/render/GlProgramLinker.h"

#include "engine/render/GLProgram.h"
#include "engine/sdl/render/GlFunctions.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

unsigned GlProgramLinker::compile(unsigned type, const std::string& source, bool gles) {
    std::string full = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    full += source;
    unsigned shader = gl::CreateShader(type);
    const char* text = full.c_str();
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned GlProgramLinker::link(const std::string& vertex, const std::string& fragment, bool gles) {
    unsigned vs = compile(GL_VERTEX_SHADER, vertex, gles);
    unsigned fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, gles) : 0;
    if (!vs || !fs) {
        if (vs) {
            gl::DeleteShader(vs);
        }
        return 0;
    }
    unsigned name = gl::CreateProgram();
    gl::AttachShader(name, vs);
    gl::AttachShader(name, fs);
    gl::BindAttribLocation(name, GLProgram::ATTRIB_POSITION, GLProgram::ATTRIBUTE_NAME_POSITION);
    gl::BindAttribLocation(name, GLProgram::ATTRIB_COLOR, GLProgram::ATTRIBUTE_NAME_COLOR);
    gl::BindAttribLocation(name, GLProgram::ATTRIB_TEX_COORD, GLProgram::ATTRIBUTE_NAME_TEX_COORD);
    gl::LinkProgram(name);
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    // Programs compile once, a few in a run: the compiler's tables (megabytes in a software
    // driver) go before the first draw with this program allocates more.
    if (gl::ReleaseShaderCompiler) {
        gl::ReleaseShaderCompiler();
#ifdef __GLIBC__
        // Freed on the render thread's own heap, which the main thread's pictures cannot
        // reuse: back to the system at once.
        malloc_trim(0);
#endif
    }
    GLint ok = 0;
    gl::GetProgramiv(name, GL_LINK_STATUS, &ok);
    if (!ok) {
        gl::DeleteProgram(name);
        return 0;
    }
    return name;
}

}  // namespace engine
