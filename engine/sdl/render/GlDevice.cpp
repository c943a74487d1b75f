/*
 * Turns pushes of targets, vertices, clips and quad draws into GL work, run directly or, with a
 * render thread, recorded into one of two buffers that submit hands over in turn. The recording
 * side deals in handles; the GL work looks up the real names in Objects when it runs. The bound
 * texture, program and blend mode are tracked while recording, so repeated binds are skipped. A
 * target must be pushed and geometry sent before quads are drawn. sync waits where a result is
 * needed at once, as for linking and reading pixels, and a generation number tells this device's
 * handles from those of an earlier one.
 */
#include "engine/sdl/render/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/GLProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/render/GlFunctions.h"
#include "engine/sdl/render/GlProgramLinker.h"
#include "engine/sdl/render/GlUploadPixels.h"
#include "engine/sdl/render/RenderThread.h"

namespace engine {

// The real GL names, indexed by handle. Recorded work alone reads and writes these tables, so the
// recording side can hand out a handle before its GL object exists and need not lock anything.
struct GlDevice::Objects {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    std::vector<unsigned> textures;
    std::vector<unsigned> programs;
    std::vector<unsigned> framebuffers;
    std::vector<unsigned> renderbuffers;

    // Grows the table with zeros on demand: handle 5 in a table of 3 makes it 6 long. The
    // reference lasts only until the same table grows again.
    static unsigned& at(std::vector<unsigned>& names, unsigned handle) {
        if (handle >= names.size()) {
            names.resize(handle + 1, 0);
        }
        return names[handle];
    }
};

namespace {

// Goes up by one with each device made. GPU state stamped with an older number belongs to an
// earlier device and has to be built again.
std::uint64_t s_generation = 0;
// The device that the static release functions and the readback callbacks work on; null when there
// is none.
GlDevice* s_live = nullptr;

// Column-major orthographic projection of `world` onto clip space.
void ortho(const Rect& world, float* m) {
    for (int i = 0; i < 16; ++i) {
        m[i] = 0.f;
    }
    // An empty world would divide by zero, so its side counts as 1.
    float w = world.size.width != 0.f ? world.size.width : 1.f;
    float h = world.size.height != 0.f ? world.size.height : 1.f;
    m[0] = 2.f / w;
    m[5] = 2.f / h;
    m[10] = 1.f;
    // Moves the world's left edge to -1. For origin 100 and width 200, m[0] is 0.01 and m[12] is
    // -2, so x = 100 lands on -1 and x = 300 on 1.
    m[12] = -1.f - 2.f * world.origin.x / w;
    m[13] = -1.f - 2.f * world.origin.y / h;
    m[15] = 1.f;
}

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct Matrix {
    float m[16];
};

}  // namespace

// Returned handles are used again first, which keeps the tables in Objects short.
unsigned GlDevice::Handles::take() {
    if (!spare.empty()) {
        unsigned h = spare.back();
        spare.pop_back();
        return h;
    }
    return next++;
}

// Called by Texture2D when it lets go of its GPU side. A handle from an earlier generation is
// ignored, because the same number may now name another texture of the live device.
void GlDevice::releaseTexture(unsigned handle, std::uint64_t generation) {
    if (!s_live || generation != s_generation) {
        return;
    }
    GlDevice* d = s_live;
    // GL drops the binding of a deleted texture, so the tracked one is reset to match.
    if (d->_boundTexture == handle) {
        d->_boundTexture = 0;
    }
    d->record([o = d->_objects.get(), handle] {
        gl::DeleteTextures(1, &Objects::at(o->textures, handle));
        o->textures[handle] = 0;
    });
    // The handle can be reused right away: work recorded for its next owner runs after the
    // deletion above.
    d->_textureHandles.give(handle);
}

void GlDevice::releaseProgram(unsigned handle, std::uint64_t generation) {
    if (!s_live || generation != s_generation) {
        return;
    }
    GlDevice* d = s_live;
    // Noted while recording, since _boundProgram follows the recording and may have moved on when
    // the work runs.
    bool bound = d->_boundProgram == handle;
    if (bound) {
        d->_boundProgram = 0;
    }
    d->record([o = d->_objects.get(), handle, bound] {
        // GL keeps a deleted program alive while it is in use, so it is unbound first.
        if (bound) {
            gl::UseProgram(0);
        }
        gl::DeleteProgram(Objects::at(o->programs, handle));
        o->programs[handle] = 0;
    });
    d->_programHandles.give(handle);
}

void GlDevice::releaseTarget(const RenderTargetStorage::GpuHandle& handle) {
    if (!s_live || handle.generation != s_generation) {
        return;
    }
    GlDevice* d = s_live;
    // One handle stands for both the framebuffer and its depth-stencil buffer, so it is given back
    // once. The colour texture is not deleted here.
    unsigned h = handle.framebuffer;
    d->record([o = d->_objects.get(), h] {
        gl::DeleteFramebuffers(1, &Objects::at(o->framebuffers, h));
        gl::DeleteRenderbuffers(1, &Objects::at(o->renderbuffers, h));
        o->framebuffers[h] = 0;
        o->renderbuffers[h] = 0;
    });
    d->_targetHandles.give(h);
}

std::uint64_t GlDevice::currentGeneration() {
    return s_generation;
}

// Loads the GL entry points and asks for the largest texture side, on the render thread when there
// is one. Returns null, with the missing entry point in error if given, when loading fails.
std::unique_ptr<GlDevice> GlDevice::create(bool gles, std::string* error, RenderThread* thread) {
    const char* missing = nullptr;
    bool loaded = false;
    GLint maxSide = 0;
    auto probe = [&] {
        loaded = gl::load(&missing);
        if (loaded) {
            gl::GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
        }
    };
    if (thread) {
        GlCommandBuffer buffer;
        buffer.push(probe);
        thread->submit(&buffer);
        // The probe holds references to locals of this function, so it has to finish before they
        // are read or go away.
        thread->wait();
    } else {
        probe();
    }
    if (!loaded) {
        if (error) {
            *error = std::string("missing GL entry point ") + (missing ? missing : "");
        }
        return nullptr;
    }
    // Pictures this context could not hold as a texture are refused before decoding.
    ImageCodec::setMaxTextureSide(maxSide);
    return std::unique_ptr<GlDevice>(new GlDevice(gles, thread));
}

GlDevice::GlDevice(bool gles, RenderThread* thread)
    : _gles(gles),
      _generation(++s_generation),
      _thread(thread),
      _objects(std::make_unique<Objects>()) {
    if (_thread) {
        // One buffer is filled while the thread runs the other. Without a thread there is no
        // recording, and sendGeometry tests for that.
        _recording = &_buffers[0];
        _inFlight = &_buffers[1];
    }
    s_live = this;
    Texture2D::setGpuReleaser(&releaseTexture);
    GLProgram::setGpuReleaser(&releaseProgram);
    RenderTargetStorage::setGpuReleaser(&releaseTarget);

    // Sets the vertex layout once; the vertex array remembers it. The order matters: the array
    // must be bound before the index buffer, whose binding it stores, and the vertex buffer before
    // the attribute pointers, which take the buffer bound at that moment.
    record([o = _objects.get()] {
        gl::GenVertexArrays(1, &o->vao);
        gl::BindVertexArray(o->vao);
        gl::GenBuffers(1, &o->vbo);
        gl::GenBuffers(1, &o->ibo);
        gl::BindBuffer(GL_ARRAY_BUFFER, o->vbo);
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, o->ibo);
        auto stride = static_cast<GLsizei>(sizeof(Vertex));
        gl::EnableVertexAttribArray(GLProgram::ATTRIB_POSITION);
        gl::VertexAttribPointer(GLProgram::ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, x)));
        gl::EnableVertexAttribArray(GLProgram::ATTRIB_COLOR);
        // Normalised, so a colour byte of 255 reaches the shader as 1.0.
        gl::VertexAttribPointer(GLProgram::ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, color)));
        gl::EnableVertexAttribArray(GLProgram::ATTRIB_TEX_COORD);
        gl::VertexAttribPointer(GLProgram::ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, u)));
        gl::Enable(GL_BLEND);
        gl::Disable(GL_DEPTH_TEST);
        gl::Disable(GL_CULL_FACE);
        // Rows are read and written without padding, whatever their width.
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    });
}

GlDevice::~GlDevice() {
    record([o = _objects.get()] {
        gl::DeleteBuffers(1, &o->vbo);
        gl::DeleteBuffers(1, &o->ibo);
        gl::DeleteVertexArrays(1, &o->vao);
    });
    // The recorded work holds a plain pointer to Objects, so it has to be done before the members
    // are destroyed.
    sync();
    // A newer device may have taken over already, and then it stays the live one. Otherwise later
    // releases find no device and do nothing.
    if (s_live == this) {
        s_live = nullptr;
    }
}

void GlDevice::submit() {
    if (!_thread || _recording->empty()) {
        return;
    }
    _framesRecorded = 0;
    _thread->submit(_recording);
    // The thread was done with the other buffer before it took this one.
    std::swap(_recording, _inFlight);
    // After the swap this is the buffer the thread has finished with. Clearing it here destroys
    // what its callables held, image references included, on the recording thread.
    _recording->clear();
}

// Returns once the thread has run what was recorded so far; without a thread there is nothing to
// wait for.
void GlDevice::sync() {
    if (_thread) {
        submit();
        _thread->wait();
    }
}

// Records the link without waiting for it. The outcome goes into a LinkedProgram shared by the
// recorded work and the pending entry, and ensureProgram reads it after a sync. A program already
// linked, failed or pending in this generation is left alone.
void GlDevice::prepareProgram(GLProgram* program) {
    auto& gpu = program->gpu();
    if ((gpu.name || gpu.failed) && gpu.generation == _generation) {
        return;
    }
    for (const PendingLink& p : _pendingLinks) {
        if (p.program == program) {
            return;
        }
    }
    PendingLink pending{program, _programHandles.take(), std::make_shared<LinkedProgram>()};
    record([o = _objects.get(), handle = pending.handle, linked = pending.linked,
            vertex = program->getVertexSource(), fragment = program->getFragmentSource(),
            gles = _gles] {
        linked->name = GlProgramLinker::link(vertex, fragment, gles);
        Objects::at(o->programs, handle) = linked->name;
        // A uniform the program lacks gets location -1, which drawQuads skips.
        if (linked->name) {
            linked->mvp = gl::GetUniformLocation(linked->name, "u_MVPMatrix");
            linked->mv = gl::GetUniformLocation(linked->name, "u_MVMatrix");
            linked->texture = gl::GetUniformLocation(linked->name, "u_texture");
            linked->alphaThreshold = gl::GetUniformLocation(linked->name, "u_alphaThreshold");
        }
    });
    _pendingLinks.push_back(std::move(pending));
}

void GlDevice::warmUp(GLProgram* program) {
    prepareProgram(program);
    record([] { GlProgramLinker::releaseCompiler(); });
    _pendingLinks.back().compilerReleased = true;
    submit();
}

// Returns true once the program can be used. The first call in a generation waits for the link and
// copies its result into the program's GPU state.
bool GlDevice::ensureProgram(GLProgram* program) {
    auto& gpu = program->gpu();
    if (gpu.name && gpu.generation == _generation) {
        return true;
    }
    // The failure is remembered, so a broken program is not linked again at each draw.
    if (gpu.failed && gpu.generation == _generation) {
        return false;
    }
    // The two checks above rule out a linked or failed program, so afterwards there is an entry in
    // _pendingLinks and the search below finds it.
    prepareProgram(program);
    auto it = std::find_if(_pendingLinks.begin(), _pendingLinks.end(),
                           [program](const PendingLink& p) { return p.program == program; });
    // Copied, because the erase would leave a reference dangling.
    const PendingLink pending = *it;
    _pendingLinks.erase(it);
    // Rare (once per program): waited for, so a program that fails never draws.
    sync();
    if (!pending.compilerReleased) {
        // Nobody need wait for this.
        record([] { GlProgramLinker::releaseCompiler(); });
    }
    gpu = {};
    gpu.generation = _generation;
    if (!pending.linked->name) {
        // Nothing was linked under this handle, so it goes back for another program.
        _programHandles.give(pending.handle);
        gpu.failed = true;
        return false;
    }
    // The name kept here is the handle, not the GL name, which stays in Objects.
    gpu.name = pending.handle;
    gpu.mvp = pending.linked->mvp;
    gpu.mv = pending.linked->mv;
    gpu.texture = pending.linked->texture;
    gpu.alphaThreshold = pending.linked->alphaThreshold;
    return true;
}

void GlDevice::beginFrame() {
    _inFrame = true;
    _uploaded = 0;
}

void GlDevice::endFrame() {
    _inFrame = false;
    // Frames drawn with no swap to hand them over (tests, benches) still go, one behind.
    if (_recording && ++_framesRecorded > 1) {
        submit();
    }
}

// Binds the texture, creating it and bringing its pixels and filter up to date as needed. Returns
// false only when a whole upload is put off to a later frame; the caller must then skip the draw.
bool GlDevice::bindTexture(Texture2D* texture, bool mayWait) {
    auto& gpu = texture->gpu();
    // A whole upload is needed without a GPU texture, or when the changed box does not cover what
    // this copy missed. With getPartialFrom at 5, a copy at version 4 goes up whole, while one at
    // 5 takes just a non-empty box.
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
        // The first picture of a frame passes whatever its size; otherwise one larger than the
        // budget would wait for ever.
        if (mayWait && _inFrame && onWindow && _uploaded > 0 && _uploaded + bytes > _uploadBudget) {
            return false;
        }
        // Only whole pictures count against the budget, at four bytes a pixel; changed boxes go up
        // uncounted.
        _uploaded += bytes;
    }
    bool fresh = false;
    if (!gpu.name || gpu.generation != _generation) {
        gpu = {};
        gpu.name = _textureHandles.take();
        gpu.generation = _generation;
        fresh = true;
    }
    if (fresh || _boundTexture != gpu.name) {
        record([o = _objects.get(), handle = gpu.name, fresh] {
            unsigned& name = Objects::at(o->textures, handle);
            if (fresh) {
                gl::GenTextures(1, &name);
            }
            gl::BindTexture(GL_TEXTURE_2D, name);
        });
        _boundTexture = gpu.name;
    }
    if (fresh || gpu.uploadedVersion != texture->getContentVersion()) {
        // A whole upload resets the texture's parameters.
        fresh = upload(texture, fresh) || fresh;
    }
    // A new texture needs its filter set even if it is the usual one: GL's default expects
    // mipmaps, and only level 0 is ever filled.
    if (fresh || gpu.filterLinear != texture->isLinearFiltered()) {
        GLint filter = texture->isLinearFiltered() ? GL_LINEAR : GL_NEAREST;
        record([filter] {
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        });
        gpu.filterLinear = texture->isLinearFiltered();
    }
    return true;
}

// Sends the pixels to the texture that bindTexture has just bound. Returns true when the whole
// picture went up, false for just the changed box.
bool GlDevice::upload(Texture2D* texture, bool fresh) {
    auto& gpu = texture->gpu();
    Image* image = texture->getImage();
    const Texture2D::Region& changed = texture->getChangedRegion();
    const bool later = _thread != nullptr;
    bool whole = true;
    // The box can replace part of the GPU copy only if that has the image's size, so a resized
    // image goes up whole.
    if (!fresh && gpu.width == image->getWidth() && gpu.height == image->getHeight() &&
        gpu.uploadedVersion >= texture->getPartialFrom() && !changed.empty()) {
        // Only the changed box goes up (an atlas page taking one more picture).
        whole = false;
        record([px = GlUploadPixels(*image, changed.x0, changed.y0, changed.x1, changed.y1, later),
                c = changed] {
            // Lets GL pick the box out of a wider image: the row length is the step from one row
            // to the next, and the skips lead to the box's corner.
            gl::PixelStorei(GL_UNPACK_ROW_LENGTH, px.rowLength);
            gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, px.skipX);
            gl::PixelStorei(GL_UNPACK_SKIP_ROWS, px.skipY);
            gl::TexSubImage2D(GL_TEXTURE_2D, 0, c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0, GL_RGBA,
                              GL_UNSIGNED_BYTE, px.data);
            // These settings belong to the context, not the texture, so they are put back to 0 for
            // the next whole upload, which expects tight rows.
            gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            gl::PixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            gl::PixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        });
    } else {
        int w = image->getWidth(), h = image->getHeight();
        // A picture the texture lets go of right after this, and nobody else holds, goes
        // to the render thread as it is rather than as a second copy.
        const bool handOver =
            later && texture->releasesCpuPixelsAfterUpload() && image->getReferenceCount() == 1;
        record([px = handOver ? GlUploadPixels(RefPtr<Image>(image))
                              : GlUploadPixels(*image, 0, 0, w, h, later),
                w, h] {
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        });
        gpu.width = w;
        gpu.height = h;
    }
    gpu.uploadedVersion = texture->getContentVersion();
    texture->markUploaded();
    // Comes after the recording above, which still needed the image's pixels.
    texture->releaseCpuPixelsAfterUpload();
    return whole;
}

// Makes the index buffer cover at least this many quads. The pattern depends only on the quad's
// number, so it is sent again just when it has to grow.
void GlDevice::ensureQuadIndices(std::size_t quads) {
    if (quads <= _quadCapacity) {
        return;
    }
    // At least doubles, to keep regrowth rare: 1500 quads on a capacity of 1024 give 2048.
    std::size_t capacity = std::max<std::size_t>({quads, _quadCapacity * 2, 1024});
    std::vector<std::uint32_t> pattern(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        // Two triangles sharing an edge: quad 2 owns vertices 8 to 11 and gets the indices 8, 9,
        // 10 and 11, 10, 9.
        auto v = static_cast<std::uint32_t>(q * 4);
        std::uint32_t* i = pattern.data() + q * 6;
        i[0] = v;
        i[1] = v + 1;
        i[2] = v + 2;
        i[3] = v + 3;
        i[4] = v + 2;
        i[5] = v + 1;
    }
    record([o = _objects.get(), pattern = std::move(pattern)] {
        // The index buffer's binding is part of the vertex array, so the right array has to be
        // bound first.
        gl::BindVertexArray(o->vao);
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, o->ibo);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(pattern.size() * sizeof(std::uint32_t)),
                       pattern.data(), GL_STATIC_DRAW);
    });
    _quadCapacity = capacity;
}

void GlDevice::setGeometry(const Vertex* vertices, std::size_t vertexCount) {
    if (!_recording) {
        sendGeometry(vertices, vertexCount, nullptr);
        return;
    }
    // Borrowed vertices are copied when they are drawn later.
    std::vector<Vertex> copy(vertices, vertices + vertexCount);
    sendGeometry(copy.data(), copy.size(), &copy);
}

// When recording, the storage is swapped into the buffer and the caller's vector comes back empty,
// with capacity from an earlier run if there is any. When GL runs directly, the vector is left as
// it was.
void GlDevice::takeGeometry(std::vector<Vertex>& vertices) {
    sendGeometry(vertices.data(), vertices.size(), &vertices);
}

// Replaces the vertices that the following drawQuads calls read; the count should be four per
// quad. owner may be null only when nothing is being recorded.
void GlDevice::sendGeometry(const Vertex* vertices, std::size_t count, std::vector<Vertex>* owner) {
    if (count == 0) {
        return;
    }
    ensureQuadIndices(count / 4);
    std::size_t bytes = count * sizeof(Vertex);
    // A fresh store each flush, so the driver never waits for last frame's draws to finish
    // with the old one.
    if (bytes > _vboBytes) {
        // The store at least doubles when it grows: 48000 bytes after a store of 40000 give 80000.
        // It never shrinks.
        _vboBytes = std::max(bytes, _vboBytes * 2);
    }
    auto send = [o = _objects.get(), store = _vboBytes, bytes](const Vertex* data) {
        gl::BindVertexArray(o->vao);
        gl::BindBuffer(GL_ARRAY_BUFFER, o->vbo);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(store), nullptr, GL_STREAM_DRAW);
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    };
    if (!_recording) {
        send(vertices);
        return;
    }
    // The vertices travel with the recording instead of being copied.
    std::size_t slot = _recording->keepVertices(*owner);
    // The buffer is captured because submit swaps _recording before this runs. The slot number is
    // used instead of a reference, as the list of slots may still grow and move.
    _recording->push([send, buffer = _recording, slot] { send(buffer->vertices(slot).data()); });
}

// Draws quads from the geometry sent last, counted in quads from its start. Does nothing without a
// target, for a range beyond the index buffer, for a program that failed to link or for a texture
// put off to a later frame.
void GlDevice::drawQuads(std::size_t firstQuad, std::size_t count, const DrawState& state) {
    if (_targets.empty() || count == 0 || firstQuad + count > _quadCapacity) {
        return;
    }
    GLProgram* program = state.program;
    // While a clip's mask is drawn with a threshold below 1, the caller's program gives way to the
    // alpha-test one, which receives the threshold as a uniform.
    bool alphaTest = _writingStencil && _stencilAlphaThreshold < 1.f;
    if (alphaTest) {
        program = Graphics::getInstance()->getShaderCache()->getGLProgram(
            GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MVP);
    }
    if (!program || !ensureProgram(program)) {
        return;
    }
    const auto& gpu = program->gpu();
    bool use = _boundProgram != gpu.name;
    _boundProgram = gpu.name;
    // Copied into the recording, because the target may be popped before the work runs.
    Matrix projection;
    std::copy(std::begin(_targets.back().projection), std::end(_targets.back().projection),
              projection.m);
    record([o = _objects.get(), use, handle = gpu.name, mvp = gpu.mvp, mv = gpu.mv,
            tex = gpu.texture, alpha = gpu.alphaThreshold, threshold = _stencilAlphaThreshold,
            projection] {
        if (use) {
            gl::UseProgram(Objects::at(o->programs, handle));
        }
        if (mvp >= 0) {
            gl::UniformMatrix4fv(mvp, 1, GL_FALSE, projection.m);
        }
        // The model-view matrix is the identity, so vertices must already be in world coordinates.
        if (mv >= 0) {
            gl::UniformMatrix4fv(mv, 1, GL_FALSE, kIdentity);
        }
        if (tex >= 0) {
            gl::Uniform1i(tex, 0);
        }
        if (alpha >= 0) {
            gl::Uniform1f(alpha, threshold);
        }
        // The shader samples unit 0, so that unit is made active before bindTexture records its
        // bind.
        gl::ActiveTexture(GL_TEXTURE0);
    });
    if (!bindTexture(state.texture, true)) {
        return;
    }
    // Updated only after the texture was bound, so a draw that was put off does not mark a blend
    // mode as set that GL never received.
    bool blend = !(_blend == state.blend);
    _blend = state.blend;
    record([o = _objects.get(), blend, b = state.blend, firstQuad, count] {
        if (blend) {
            gl::BlendFunc(b.src, b.dst);
        }
        gl::BindVertexArray(o->vao);
        // Six indices of four bytes per quad, so quad 10 starts at byte 240.
        gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                         reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint32_t)));
    });
}

// Creates the framebuffer of a render texture on its first use in this generation.
void GlDevice::ensureFramebuffer(RenderTargetStorage* storage) {
    auto& gpu = storage->gpu();
    if (gpu.framebuffer && gpu.generation == _generation) {
        return;
    }
    gpu = {};
    gpu.generation = _generation;
    Texture2D* color = storage->getColor();
    // The framebuffer attaches this texture, so it needs its handle and its store first.
    bindTexture(color);
    // One handle names both the framebuffer and its depth-stencil buffer.
    unsigned handle = _targetHandles.take();
    gpu.framebuffer = handle;
    gpu.depthStencil = handle;
    int w = storage->getWidth();
    int h = storage->getHeight();
    record([o = _objects.get(), handle, colorHandle = color->gpu().name, w, h] {
        unsigned& framebuffer = Objects::at(o->framebuffers, handle);
        unsigned& depthStencil = Objects::at(o->renderbuffers, handle);
        gl::GenFramebuffers(1, &framebuffer);
        gl::GenRenderbuffers(1, &depthStencil);
        gl::BindRenderbuffer(GL_RENDERBUFFER, depthStencil);
        gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                 Objects::at(o->textures, colorHandle), 0);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                    depthStencil);
    });
    std::uint64_t generation = _generation;
    // GPU drawing reaches the CPU copy only when someone asks for the pixels.
    color->setGpuReadback([handle, generation, w, h](Image& image) {
        // The callback can outlive the device or meet an image of another size; it then leaves the
        // image untouched. It captures plain values and goes through s_live for the same reason.
        if (!s_live || s_generation != generation || image.getWidth() != w ||
            image.getHeight() != h) {
            return;
        }
        s_live->readFramebuffer(handle, w, h, image.getData());
    });
}

// Reads a render texture's pixels into out, and puts back the framebuffer bound before, so the
// drawing under way goes on in its own target.
void GlDevice::readFramebuffer(unsigned handle, int width, int height, std::uint8_t* out) {
    record([o = _objects.get(), handle, width, height, out] {
        GLint previous = 0;
        gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        gl::BindFramebuffer(GL_FRAMEBUFFER, Objects::at(o->framebuffers, handle));
        gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
        gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    });
    // out has to be filled on return, and the caller may free it afterwards.
    sync();
}

// Sets the GL state that goes with a target: framebuffer, viewport, stencil and scissor. Both
// pushing and popping use it, since the other target has changed these. Handle 0 is the window.
void GlDevice::applyTarget(const TargetState& state) {
    const Rect& v = state.target.viewport;
    record([o = _objects.get(), handle = state.framebuffer,
            x = static_cast<GLint>(std::lround(v.origin.x)),
            y = static_cast<GLint>(std::lround(v.origin.y)),
            w = static_cast<GLsizei>(std::lround(v.size.width)),
            h = static_cast<GLsizei>(std::lround(v.size.height))] {
        gl::BindFramebuffer(GL_FRAMEBUFFER, handle ? Objects::at(o->framebuffers, handle) : 0);
        gl::Viewport(x, y, w, h);
    });
    _writingStencil = false;
    applyContentStencil(state);
    applyScissor(state);
}

void GlDevice::applyScissor(const TargetState& state) {
    if (state.scissors.empty()) {
        record([] { gl::Disable(GL_SCISSOR_TEST); });
        return;
    }
    const RenderTarget::PixelBox& b = state.scissors.back();
    // The box runs from x0 up to but not including x1, so 10 to 30 gives a width of 20.
    record([b] {
        gl::Enable(GL_SCISSOR_TEST);
        gl::Scissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    });
}

void GlDevice::pushScissor(const Rect& world) {
    if (_targets.empty()) {
        return;
    }
    TargetState& t = _targets.back();
    RenderTarget::PixelBox box = t.target.pixelsOf(world);
    if (!t.scissors.empty()) {
        // The stack holds boxes already narrowed by the enclosing one, so popScissor just applies
        // the one left on top.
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

// Lets content through only where it lies inside every active clip, and restores the colour writes
// that clipBegin turned off. Stencil writes are closed, so content cannot change the masks.
void GlDevice::applyContentStencil(const TargetState& state) {
    std::size_t levels = 0;
    for (const Clip& c : state.clips) {
        if (c.active) {
            ++levels;
        }
    }
    record([levels] {
        gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl::StencilMask(0);
        if (levels == 0) {
            gl::Disable(GL_STENCIL_TEST);
            return;
        }
        // One bit per level: three active clips give the mask 7, and a pixel passes when all three
        // bits are set.
        GLuint mask = (1u << levels) - 1u;
        gl::Enable(GL_STENCIL_TEST);
        gl::StencilFunc(GL_EQUAL, static_cast<GLint>(mask), mask);
        gl::StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    });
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
    // With the last target gone GL keeps its state, but draws, clips and scissors do nothing until
    // the next push.
    _targets.pop_back();
    if (!_targets.empty()) {
        applyTarget(_targets.back());
    }
}

// GL's clear obeys the write masks, so they are opened first. It also obeys the scissor, so a
// pushed box limits what is cleared.
void GlDevice::clear(bool color, const Color4F& rgba, bool depth, float depthValue, bool stencil,
                     int stencilValue) {
    record([color, rgba, depth, depthValue, stencil, stencilValue] {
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
    });
    // The masks were opened for the clear and are now set for drawing content again.
    if (!_targets.empty()) {
        applyContentStencil(_targets.back());
    }
}

// Reads from the framebuffer bound at this point of the recording, and waits so that out is filled
// on return.
void GlDevice::readPixels(int x, int y, int width, int height, std::uint8_t* out) {
    record([x, y, width, height, out] {
        gl::ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    });
    sync();
}

void GlDevice::readWindowPixels(int x, int y, int width, int height, std::uint8_t* out) {
    record([] { gl::BindFramebuffer(GL_FRAMEBUFFER, 0); });
    readPixels(x, y, width, height, out);
}

// Gives transparent black without a target or for a point outside it, and otherwise waits for the
// render thread.
Color4B GlDevice::readPixel(int x, int y) {
    std::uint8_t p[4] = {0, 0, 0, 0};
    if (!_targets.empty() && x >= 0 && y >= 0 && x < _targets.back().target.width &&
        y < _targets.back().target.height) {
        readPixels(x, y, 1, 1, p);
    }
    return {p[0], p[1], p[2], p[3]};
}

// Starts a clip level: what is drawn until clipContent marks the stencil instead of the colour.
// Each active level has a bit of its own, so with two active clips the new one uses bit 4.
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
    // Eight levels fill the stencil's eight bits. A deeper clip stays on the stack so that its
    // clipEnd has something to pop, but it does not clip.
    clip.active = levels < 8;
    state.clips.push_back(clip);
    if (!clip.active) {
        return;
    }
    GLuint bit = 1u << levels;
    record([bit, inverted] {
        gl::Enable(GL_STENCIL_TEST);
        // Start this level's bit as "outside" (0), or "inside" (1) when inverted.
        gl::StencilMask(bit);
        gl::ClearStencil(inverted ? 0xff : 0);
        gl::Clear(GL_STENCIL_BUFFER_BIT);
        // Every stencil fragment fails the test and so marks (or unmarks) the bit; no colour.
        gl::StencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
        // Replace writes the reference value, here the bit itself, and zero unmarks it for an
        // inverted clip.
        gl::StencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
        gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    });
    _writingStencil = true;
    _stencilAlphaThreshold = alphaThreshold;
}

// Ends the drawing of the mask; what follows is content, tested against the new level as well as
// the outer ones.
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
    // With three active levels the mask goes from 7 to 3. The old bit stays in the stencil but is
    // no longer tested, and clipBegin clears it before using it again.
    _targets.back().clips.pop_back();
    _writingStencil = false;
    _stencilAlphaThreshold = 1.f;
    applyContentStencil(_targets.back());
}

}  // namespace engine
