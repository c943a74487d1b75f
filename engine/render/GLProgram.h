#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A shader program: vertex and fragment source, compiled and linked on the GPU the first time
// it draws. Attributes are bound to fixed locations: position 0, colour 1, texture
// coordinate 2. The uniforms every program may use are u_MVPMatrix (projection, times the
// model-view for programs that take one), u_texture and u_alphaThreshold.
class GLProgram : public Ref {
  public:
    static constexpr unsigned ATTRIB_POSITION = 0;
    static constexpr unsigned ATTRIB_COLOR = 1;
    static constexpr unsigned ATTRIB_TEX_COORD = 2;
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

    // Names of the programs the shader cache holds.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP =
        "ShaderPositionTextureColor_noMVP";
    static constexpr const char* SHADER_NAME_POSITION_GRAYSCALE = "ShaderUIGrayScale";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MVP =
        "ShaderPositionTextureColorAlphaTestNoMV";

    // How the software renderer reproduces the fragment stage of a program.
    enum class Shading { TEXTURE_COLOR, GRAYSCALE, ALPHA_TEST };

    // Sources are GLSL bodies without a #version line; the device adds the one its context
    // speaks. Programs built from the engine's own fragment sources get the matching
    // software shading; any other fragment source is treated as texture times colour.
    static RefPtr<GLProgram> createWithByteArrays(const std::string& vertexSource,
                                                  const std::string& fragmentSource);

    const std::string& getVertexSource() const { return _vertex; }
    const std::string& getFragmentSource() const { return _fragment; }
    Shading getShading() const { return _shading; }
    // True when the vertex stage multiplies by a model-view matrix of its own.
    bool usesModelView() const { return _usesModelView; }

    // Kept for the same calls an engine program accepts; binding is fixed at creation.
    void bindAttribLocation(const std::string& /*name*/, unsigned /*index*/) {}
    bool link() { return true; }
    void updateUniforms() {}

    // --- GPU side, managed by the GL device --------------------------------------------
    struct GpuHandle {
        unsigned name = 0;
        std::uint64_t generation = 0;
        int mvp = -1;
        int mv = -1;
        int texture = -1;
        int alphaThreshold = -1;
        bool failed = false;
    };
    GpuHandle& gpu() { return _gpu; }
    using GpuReleaser = void (*)(unsigned name, std::uint64_t generation);
    static void setGpuReleaser(GpuReleaser releaser) { s_releaser = releaser; }

    GLProgram() = default;

  protected:
    ~GLProgram() override;

  private:
    std::string _vertex;
    std::string _fragment;
    Shading _shading = Shading::TEXTURE_COLOR;
    bool _usesModelView = false;
    GpuHandle _gpu;

    static GpuReleaser s_releaser;
};

}  // namespace engine
