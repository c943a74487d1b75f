#include "engine/sdl/render/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/GLProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTargetStorage.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/render/GlFunctions.h"

namespace engine {

namespace {

std::uint64_t s_generation = 0;
GlDevice* s_live = nullptr;
unsigned s_boundTexture = 0;
unsigned s_boundProgram = 0;

void releaseTexture(unsigned name, std::uint64_t generation) {
    if (s_live && generation == s_generation) {
        if (s_boundTexture == name) {
            s_boundTexture = 0;
        }
        gl::DeleteTextures(1, &name);
    }
}

void releaseProgram(unsigned name, std::uint64_t generation) {
    if (s_live && generation == s_generation) {
        if (s_boundProgram == name) {
            s_boundProgram = 0;
            gl::UseProgram(0);
        }
        gl::DeleteProgram(name);
    }
}

void releaseTarget(const RenderTargetStorage::GpuHandle& handle) {
    if (s_live && handle.generation == s_generation) {
        gl::DeleteFramebuffers(1, &handle.framebuffer);
        gl::DeleteRenderbuffers(1, &handle.depthStencil);
    }
}

unsigned compileShader(GLenum type, const std::string& source, bool gles, std::string* log) {
    std::string full = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    full += source;
    unsigned shader = gl::CreateShader(type);
    const char* text = full.c_str();
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[1024] = {};
        gl::GetShaderInfoLog(shader, sizeof buffer - 1, nullptr, buffer);
        *log = buffer;
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

// Column-major orthographic projection of `world` onto clip space.
void ortho(const Rect& world, float* m) {
    for (int i = 0; i < 16; ++i) {
        m[i] = 0.f;
    }
    float w = world.size.width != 0.f ? world.size.width : 1.f;
    float h = world.size.height != 0.f ? world.size.height : 1.f;
    m[0] = 2.f / w;
    m[5] = 2.f / h;
    m[10] = 1.f;
    m[12] = -1.f - 2.f * world.origin.x / w;
    m[13] = -1.f - 2.f * world.origin.y / h;
    m[15] = 1.f;
}

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace

std::uint64_t GlDevice::currentGeneration() {
    return s_generation;
}

std::unique_ptr<GlDevice> GlDevice::create(bool gles, std::string* error) {
    const char* missing = nullptr;
    if (!gl::load(&missing)) {
        if (error) {
            *error = std::string("missing GL entry point ") + (missing ? missing : "");
        }
        return nullptr;
    }
    return std::unique_ptr<GlDevice>(new GlDevice(gles));
}

GlDevice::GlDevice(bool gles) : _gles(gles), _generation(++s_generation) {
    s_live = this;
    s_boundTexture = 0;
    s_boundProgram = 0;
    Texture2D::setGpuReleaser(&releaseTexture);
    GLProgram::setGpuReleaser(&releaseProgram);
    RenderTargetStorage::setGpuReleaser(&releaseTarget);

    gl::GenVertexArrays(1, &_vao);
    gl::BindVertexArray(_vao);
    gl::GenBuffers(1, &_vbo);
    gl::GenBuffers(1, &_ibo);
    gl::BindBuffer(GL_ARRAY_BUFFER, _vbo);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl::EnableVertexAttribArray(GLProgram::ATTRIB_POSITION);
    gl::VertexAttribPointer(GLProgram::ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, x)));
    gl::EnableVertexAttribArray(GLProgram::ATTRIB_COLOR);
    gl::VertexAttribPointer(GLProgram::ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, color)));
    gl::EnableVertexAttribArray(GLProgram::ATTRIB_TEX_COORD);
    gl::VertexAttribPointer(GLProgram::ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, u)));
    gl::Enable(GL_BLEND);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    // Pictures this context could not hold as a texture are refused before decoding.
    GLint maxSide = 0;
    gl::GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    ImageCodec::setMaxTextureSide(maxSide);
}

GlDevice::~GlDevice() {
    gl::DeleteBuffers(1, &_vbo);
    gl::DeleteBuffers(1, &_ibo);
    gl::DeleteVertexArrays(1, &_vao);
    if (s_live == this) {
        s_live = nullptr;
    }
}

bool GlDevice::ensureProgram(GLProgram* program) {
    auto& gpu = program->gpu();
    if (gpu.name && gpu.generation == _generation) {
        return true;
    }
    if (gpu.failed && gpu.generation == _generation) {
        return false;
    }
    gpu = {};
    gpu.generation = _generation;
    std::string log;
    unsigned vs = compileShader(GL_VERTEX_SHADER, program->getVertexSource(), _gles, &log);
    unsigned fs =
        vs ? compileShader(GL_FRAGMENT_SHADER, program->getFragmentSource(), _gles, &log) : 0;
    if (!vs || !fs) {
        if (vs) {
            gl::DeleteShader(vs);
        }
        gpu.failed = true;
        return false;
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
    }
    GLint ok = 0;
    gl::GetProgramiv(name, GL_LINK_STATUS, &ok);
    if (!ok) {
        gl::DeleteProgram(name);
        gpu.failed = true;
        return false;
    }
    gpu.name = name;
    gpu.mvp = gl::GetUniformLocation(name, "u_MVPMatrix");
    gpu.mv = gl::GetUniformLocation(name, "u_MVMatrix");
    gpu.texture = gl::GetUniformLocation(name, "u_texture");
    gpu.alphaThreshold = gl::GetUniformLocation(name, "u_alphaThreshold");
    return true;
}

void GlDevice::beginFrame() {
    _inFrame = true;
    _uploaded = 0;
}

void GlDevice::endFrame() {
    _inFrame = false;
}

bool GlDevice::bindTexture(Texture2D* texture, bool mayWait) {
    auto& gpu = texture->gpu();
    const bool whole =
        !gpu.name || gpu.generation != _generation ||
        (gpu.uploadedVersion != texture->getContentVersion() &&
         (gpu.uploadedVersion < texture->getPartialFrom() || texture->getChangedRegion().empty()));
    if (whole) {
        // A frame sends at most its budget of new pictures; the rest go up in later frames.
        std::size_t bytes = static_cast<std::size_t>(texture->getPixelsWide()) *
                            static_cast<std::size_t>(texture->getPixelsHigh()) * 4;
        // Only on the window: a render texture drawn now may be kept as it is.
        bool onWindow = !_targets.empty() && !_targets.back().target.storage;
        if (mayWait && _inFrame && onWindow && _uploaded > 0 && _uploaded + bytes > _uploadBudget) {
            return false;
        }
        _uploaded += bytes;
    }
    bool fresh = false;
    if (!gpu.name || gpu.generation != _generation) {
        gpu = {};
        gl::GenTextures(1, &gpu.name);
        gpu.generation = _generation;
        fresh = true;
    }
    if (fresh || s_boundTexture != gpu.name) {
        gl::BindTexture(GL_TEXTURE_2D, gpu.name);
        s_boundTexture = gpu.name;
    }
    if (fresh || gpu.uploadedVersion != texture->getContentVersion()) {
        Image* image = texture->getImage();
        const Texture2D::Region& changed = texture->getChangedRegion();
        if (!fresh && gpu.width == image->getWidth() && gpu.height == image->getHeight() &&
            gpu.uploadedVersion >= texture->getPartialFrom() && !changed.empty()) {
            // Only the changed box goes up (an atlas page taking one more picture).
            gl::PixelStorei(GL_UNPACK_ROW_LENGTH, image->getWidth());
            gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, changed.x0);
            gl::PixelStorei(GL_UNPACK_SKIP_ROWS, changed.y0);
            gl::TexSubImage2D(GL_TEXTURE_2D, 0, changed.x0, changed.y0, changed.x1 - changed.x0,
                              changed.y1 - changed.y0, GL_RGBA, GL_UNSIGNED_BYTE, image->getData());
            gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            gl::PixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        } else {
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->getWidth(), image->getHeight(), 0,
                           GL_RGBA, GL_UNSIGNED_BYTE, image->getData());
            gpu.width = image->getWidth();
            gpu.height = image->getHeight();
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            fresh = true;
        }
        gpu.uploadedVersion = texture->getContentVersion();
        texture->markUploaded();
        texture->releaseCpuPixelsAfterUpload();
    }
    if (fresh || gpu.filterLinear != texture->isLinearFiltered()) {
        GLint filter = texture->isLinearFiltered() ? GL_LINEAR : GL_NEAREST;
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gpu.filterLinear = texture->isLinearFiltered();
    }
    return true;
}

void GlDevice::ensureQuadIndices(std::size_t quads) {
    if (quads <= _quadCapacity) {
        return;
    }
    std::size_t capacity = std::max<std::size_t>({quads, _quadCapacity * 2, 1024});
    std::vector<std::uint32_t> pattern(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        auto v = static_cast<std::uint32_t>(q * 4);
        std::uint32_t* i = pattern.data() + q * 6;
        i[0] = v;
        i[1] = v + 1;
        i[2] = v + 2;
        i[3] = v + 3;
        i[4] = v + 2;
        i[5] = v + 1;
    }
    gl::BindVertexArray(_vao);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(pattern.size() * sizeof(std::uint32_t)), pattern.data(),
                   GL_STATIC_DRAW);
    _quadCapacity = capacity;
}

void GlDevice::setGeometry(const Vertex* vertices, std::size_t vertexCount) {
    if (vertexCount == 0) {
        return;
    }
    ensureQuadIndices(vertexCount / 4);
    gl::BindVertexArray(_vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, _vbo);
    std::size_t bytes = vertexCount * sizeof(Vertex);
    // A fresh store each flush, so the driver never waits for last frame's draws to finish
    // with the old one.
    if (bytes > _vboBytes) {
        _vboBytes = std::max(bytes, _vboBytes * 2);
    }
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboBytes), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
}

void GlDevice::drawQuads(std::size_t firstQuad, std::size_t count, const DrawState& state) {
    if (_targets.empty() || count == 0 || firstQuad + count > _quadCapacity) {
        return;
    }
    GLProgram* program = state.program;
    bool alphaTest = _writingStencil && _stencilAlphaThreshold < 1.f;
    if (alphaTest) {
        program = Graphics::getInstance()->getShaderCache()->getGLProgram(
            GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MVP);
    }
    if (!program || !ensureProgram(program)) {
        return;
    }
    auto& gpu = program->gpu();
    if (s_boundProgram != gpu.name) {
        gl::UseProgram(gpu.name);
        s_boundProgram = gpu.name;
    }
    const TargetState& target = _targets.back();
    if (gpu.mvp >= 0) {
        gl::UniformMatrix4fv(gpu.mvp, 1, GL_FALSE, target.projection);
    }
    if (gpu.mv >= 0) {
        gl::UniformMatrix4fv(gpu.mv, 1, GL_FALSE, kIdentity);
    }
    if (gpu.texture >= 0) {
        gl::Uniform1i(gpu.texture, 0);
    }
    if (gpu.alphaThreshold >= 0) {
        gl::Uniform1f(gpu.alphaThreshold, _stencilAlphaThreshold);
    }
    gl::ActiveTexture(GL_TEXTURE0);
    if (!bindTexture(state.texture, true)) {
        return;
    }
    if (!(_blend == state.blend)) {
        gl::BlendFunc(state.blend.src, state.blend.dst);
        _blend = state.blend;
    }
    gl::BindVertexArray(_vao);
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint32_t)));
}

void GlDevice::ensureFramebuffer(RenderTargetStorage* storage) {
    auto& gpu = storage->gpu();
    if (gpu.framebuffer && gpu.generation == _generation) {
        return;
    }
    gpu = {};
    gpu.generation = _generation;
    Texture2D* color = storage->getColor();
    bindTexture(color);
    gl::GenFramebuffers(1, &gpu.framebuffer);
    gl::GenRenderbuffers(1, &gpu.depthStencil);
    gl::BindRenderbuffer(GL_RENDERBUFFER, gpu.depthStencil);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, storage->getWidth(),
                            storage->getHeight());
    gl::BindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->gpu().name,
                             0);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                gpu.depthStencil);
    unsigned framebuffer = gpu.framebuffer;
    std::uint64_t generation = _generation;
    int w = storage->getWidth();
    int h = storage->getHeight();
    // GPU drawing reaches the CPU copy only when someone asks for the pixels.
    color->setGpuReadback([framebuffer, generation, w, h](Image& image) {
        if (!s_live || s_generation != generation || image.getWidth() != w ||
            image.getHeight() != h) {
            return;
        }
        GLint previous = 0;
        gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.getData());
        gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    });
}

void GlDevice::applyTarget(const TargetState& state) {
    gl::BindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    const Rect& v = state.target.viewport;
    gl::Viewport(static_cast<GLint>(std::lround(v.origin.x)),
                 static_cast<GLint>(std::lround(v.origin.y)),
                 static_cast<GLsizei>(std::lround(v.size.width)),
                 static_cast<GLsizei>(std::lround(v.size.height)));
    _writingStencil = false;
    applyContentStencil(state);
    applyScissor(state);
}

void GlDevice::applyScissor(const TargetState& state) {
    if (state.scissors.empty()) {
        gl::Disable(GL_SCISSOR_TEST);
        return;
    }
    const RenderTarget::PixelBox& b = state.scissors.back();
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

void GlDevice::pushScissor(const Rect& world) {
    if (_targets.empty()) {
        return;
    }
    TargetState& t = _targets.back();
    RenderTarget::PixelBox box = t.target.pixelsOf(world);
    if (!t.scissors.empty()) {
        box = box.within(t.scissors.back());
    }
    t.scissors.push_back(box);
    applyScissor(t);
}

void GlDevice::popScissor() {
    if (_targets.empty() || _targets.back().scissors.empty()) {
        return;
    }
    _targets.back().scissors.pop_back();
    applyScissor(_targets.back());
}

void GlDevice::applyContentStencil(const TargetState& state) {
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::StencilMask(0);
    std::size_t levels = 0;
    for (const Clip& c : state.clips) {
        if (c.active) {
            ++levels;
        }
    }
    if (levels == 0) {
        gl::Disable(GL_STENCIL_TEST);
        return;
    }
    GLuint mask = (1u << levels) - 1u;
    gl::Enable(GL_STENCIL_TEST);
    gl::StencilFunc(GL_EQUAL, static_cast<GLint>(mask), mask);
    gl::StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlDevice::pushTarget(const RenderTarget& target) {
    TargetState state;
    state.target = target;
    if (target.storage) {
        ensureFramebuffer(target.storage);
        state.framebuffer = target.storage->gpu().framebuffer;
        target.storage->getColor()->markGpuContentChanged();
    }
    ortho(target.world, state.projection);
    _targets.push_back(state);
    applyTarget(_targets.back());
}

void GlDevice::popTarget() {
    if (_targets.empty()) {
        return;
    }
    _targets.pop_back();
    if (!_targets.empty()) {
        applyTarget(_targets.back());
    }
}

void GlDevice::clear(bool color, const Color4F& rgba, bool depth, float depthValue, bool stencil,
                     int stencilValue) {
    GLbitfield bits = 0;
    if (color) {
        gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl::ClearColor(rgba.r, rgba.g, rgba.b, rgba.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        gl::DepthMask(GL_TRUE);
        gl::ClearDepthf(depthValue);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil) {
        gl::StencilMask(0xff);
        gl::ClearStencil(stencilValue);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    if (bits) {
        gl::Clear(bits);
    }
    if (!_targets.empty()) {
        applyContentStencil(_targets.back());
    }
}

void GlDevice::readPixels(int x, int y, int width, int height, std::uint8_t* out) {
    gl::ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

Color4B GlDevice::readPixel(int x, int y) {
    std::uint8_t p[4] = {0, 0, 0, 0};
    if (!_targets.empty() && x >= 0 && y >= 0 && x < _targets.back().target.width &&
        y < _targets.back().target.height) {
        readPixels(x, y, 1, 1, p);
    }
    return {p[0], p[1], p[2], p[3]};
}

void GlDevice::clipBegin(bool inverted, float alphaThreshold) {
    if (_targets.empty()) {
        return;
    }
    TargetState& state = _targets.back();
    std::size_t levels = 0;
    for (const Clip& c : state.clips) {
        if (c.active) {
            ++levels;
        }
    }
    Clip clip;
    clip.inverted = inverted;
    clip.active = levels < 8;
    state.clips.push_back(clip);
    if (!clip.active) {
        return;
    }
    GLuint bit = 1u << levels;
    gl::Enable(GL_STENCIL_TEST);
    // Start this level's bit as "outside" (0), or "inside" (1) when inverted.
    gl::StencilMask(bit);
    gl::ClearStencil(inverted ? 0xff : 0);
    gl::Clear(GL_STENCIL_BUFFER_BIT);
    // Every stencil fragment fails the test and so marks (or unmarks) the bit; no colour.
    gl::StencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    gl::StencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _writingStencil = true;
    _stencilAlphaThreshold = alphaThreshold;
}

void GlDevice::clipContent() {
    if (_targets.empty()) {
        return;
    }
    _writingStencil = false;
    _stencilAlphaThreshold = 1.f;
    applyContentStencil(_targets.back());
}

void GlDevice::clipEnd() {
    if (_targets.empty() || _targets.back().clips.empty()) {
        return;
    }
    _targets.back().clips.pop_back();
    _writingStencil = false;
    _stencilAlphaThreshold = 1.f;
    applyContentStencil(_targets.back());
}

}  // namespace engine
