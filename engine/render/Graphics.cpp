/*
 * Keeps one lazily made object that owns the drawing caches and a CPU renderer and borrows the
 * window's GPU renderer. getInstance() creates it and ties it to the current Director, whose purge
 * hook leads back to purgeCachedData(). reset() swaps in a new object but carries over the GPU
 * renderer and the path resolver. frameEnded() and spendFrameWork() share _workSpent, and both ask
 * the two renderers whether a frame is open.
 */
#include "engine/render/Graphics.h"

#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/FontCache.h"

#if defined(__SANITIZE_ADDRESS__)
// The GL drivers (Mesa, EGL), SDL, fontconfig and X11 keep allocations until process exit;
// they are not ours. Every program that draws links this file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\nleak:libGLX_mesa\nleak:libgallium\nleak:libLLVM\n"
           "leak:libSDL2\nleak:libdbus\nleak:libfontconfig\nleak:libX11\nleak:libxcb\n"
           "leak:libglapi\nleak:swrast_dri\n";
}
#endif

namespace engine {

Graphics* Graphics::s_instance = nullptr;

namespace {

// A colour layer is one white quad tinted with its colour and opacity.
void drawLayerColor(Renderer* renderer, const LayerColor& layer, const AffineTransform& transform,
                    std::uint32_t) {
    const Size& size = layer.getContentSize();
    Color4B c = premultipliedColor(layer.getDisplayedColor(), layer.getDisplayedOpacity());
    Quad q;
    // All four corners share one texture coordinate, so sampling does not vary across the quad.
    q.bl = {0.f, 0.f, c, 0.5f, 0.5f};
    q.br = {size.width, 0.f, c, 0.5f, 0.5f};
    q.tl = {0.f, size.height, c, 0.5f, 0.5f};
    q.tr = {size.width, size.height, c, 0.5f, 0.5f};
    renderer->addQuad(layer.getGlobalZOrder(), DrawState{}, q, transform);
}

}  // namespace

Graphics* Graphics::getInstance() {
    if (!s_instance) {
        s_instance = new Graphics();
    }
    // Comparing pointers hooks up each Director once, and also one that appears after this object
    // was made.
    Director* d = Director::peekInstance();
    if (d && d != s_instance->_attached) {
        s_instance->attach();
    }
    return s_instance;
}

void Graphics::reset() {
    if (!s_instance) {
        return;
    }
    Renderer* gpu = s_instance->_gpu;
    // The resolver is moved out first because the delete destroys it. The new object starts with a
    // null _attached, so the next getInstance() hooks the Director again, and the work budget
    // returns to its default.
    FileResolver resolver = std::move(s_instance->_resolver);
    delete s_instance;
    s_instance = new Graphics();
    // The window and its renderer outlive a cache reset.
    s_instance->_gpu = gpu;
    s_instance->_resolver = std::move(resolver);
}

Graphics::Graphics()
    : _textures(std::make_unique<TextureCache>()),
      _frames(std::make_unique<SpriteFrameCache>()),
      _shaders(std::make_unique<ShaderCache>()),
      _fonts(std::make_unique<FontCache>()),
      _atlas(std::make_unique<TextureAtlas>(TextureAtlas::Options{256, 1024, 8})) {
    LayerColor::setDrawFunction(&drawLayerColor);
}

Graphics::~Graphics() {
    // Frames hold textures; renderers may hold anything: drop those first.
    _software.reset();
    _frames.reset();
    _textures.reset();
    _fonts.reset();
    _atlas.reset();
    _white.reset();
    _shaders.reset();
}

Texture2D* Graphics::getWhiteTexture() {
    if (!_white) {
        RefPtr<Image> image = Image::create(1, 1);
        image->fill({255, 255, 255, 255});
        _white = Texture2D::createWithImage(image);
        _white->setAliasTexParameters();
    }
    return _white.get();
}

void Graphics::frameEnded() {
    // An off-screen frame can end while the other renderer's frame is still open; resetting then
    // would refill the budget halfway through that outer frame.
    if ((_gpu && _gpu->isRenderingFrame()) || (_software && _software->isRenderingFrame())) {
        return;
    }
    _atlas->endFrame();
    _workSpent = 0;
}

bool Graphics::spendFrameWork(std::size_t pixels) {
    // Off-screen drawing between frames (a render texture, a screenshot) waits for nothing.
    bool inFrame =
        (_gpu && _gpu->isRenderingFrame()) || (_software && _software->isRenderingFrame());
    if (!inFrame) {
        return true;
    }
    // With the default budget of 98304, a first picture of 200000 pixels passes because nothing is
    // spent yet, and the next one is refused. A refusal adds nothing: after 90000, a request for
    // 10000 fails but one for 8000 still fits.
    bool allowed = _workSpent == 0 || _workSpent + pixels <= _workBudget;
    if (allowed) {
        _workSpent += pixels;
    }
    return allowed;
}

Renderer* Graphics::getSoftwareRenderer() {
    if (!_software) {
        _software = std::make_unique<Renderer>(std::make_unique<SoftwareDevice>());
    }
    return _software.get();
}

std::string Graphics::resolvePath(const std::string& path) const {
    return _resolver ? _resolver(path) : path;
}

void Graphics::attach() {
    Director* d = Director::getInstance();
    _attached = d;
    // The hook looks up s_instance instead of capturing this, so it still works after reset() has
    // replaced the object.
    d->setPurgeCachedDataHook([] {
        if (s_instance) {
            s_instance->purgeCachedData();
        }
    });
}

// Sprite frames, shaders, the atlas and the white texture are left alone.
void Graphics::purgeCachedData() {
    _textures->removeUnusedTextures();
    _fonts->removeUnusedFonts();
}

}  // namespace engine
