#pragma once

// GLSL bodies shared by desktop GL 3.3 core and GLES 3.0; the device prepends #version.
namespace engine::shaders {

inline constexpr const char* kPositionTextureColorNoMvpVert = R"(
in vec2 a_position;
in vec4 a_color;
in vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The model-view variant: positions in a local space, placed by u_MVMatrix. Queued
// geometry is already in world space, so the renderer gives it the identity.
inline constexpr const char* kPositionTextureColorVert = R"(
in vec2 a_position;
in vec4 a_color;
in vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
uniform mat4 u_MVMatrix;
out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * u_MVMatrix * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

inline constexpr const char* kPositionTextureColorFrag = R"(
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_texCoord) * v_color;
}
)";

// Luminance of the premultiplied colour, alpha kept.
inline constexpr const char* kGrayScaleFrag = R"(
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    vec4 c = texture(u_texture, v_texCoord) * v_color;
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(l, l, l, c.a);
}
)";

// Stencil drawing of clipping nodes: texels at or under the threshold leave no mark.
inline constexpr const char* kAlphaTestFrag = R"(
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
out vec4 fragColor;
void main() {
    vec4 t = texture(u_texture, v_texCoord);
    if (t.a <= u_alphaThreshold) {
        discard;
    }
    fragColor = t * v_color;
}
)";

}  // namespace engine::shaders
