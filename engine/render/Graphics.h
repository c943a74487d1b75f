#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Director;
class FontCache;
class Renderer;
class ShaderCache;
class SpriteFrameCache;
class Texture2D;
class TextureAtlas;
class TextureCache;

// The drawing backend's shared state, reached through this one accessor: the texture,
// sprite-frame, shader and font caches, the GPU renderer when a window made one, and the
// software renderer that render textures and the pixel probe use without a GPU. It hooks
// itself into the Director (purging unused textures) the first time it is used with it.
class Graphics {
  public:
    static Graphics* getInstance();
    // Drops every cache, as at process start (tests).
    static void reset();

    TextureCache* getTextureCache() const { return _textures.get(); }
    SpriteFrameCache* getSpriteFrameCache() const { return _frames.get(); }
    ShaderCache* getShaderCache() const { return _shaders.get(); }
    FontCache* getFontCache() const { return _fonts.get(); }
    // The shared pages labels draw their text from.
    TextureAtlas* getTextureAtlas() const { return _atlas.get(); }
    // A renderer finished a frame: once no renderer is inside one, spots given back to the
    // atlas may be reused.
    void frameEnded();
    // Pictures made during a frame (label text), counted in pixels. True while this frame's
    // budget lasts (the first picture of a frame always goes ahead) and always outside a
    // frame; what can wait for a later frame waits when it answers false.
    bool spendFrameWork(std::size_t pixels);
    void setFrameWorkBudget(std::size_t pixels) { _workBudget = pixels; }
    // A 1 x 1 opaque white texture for untextured drawing.
    Texture2D* getWhiteTexture();

    // The GPU renderer the window draws with; null when there is no GL context.
    Renderer* getGpuRenderer() const { return _gpu; }
    void setGpuRenderer(Renderer* renderer) { _gpu = renderer; }
    // The CPU renderer, always available.
    Renderer* getSoftwareRenderer();
    // What off-screen drawing uses: the GPU renderer when there is one, else the CPU one.
    Renderer* getOffscreenRenderer() { return _gpu ? _gpu : getSoftwareRenderer(); }

    // Maps the paths the game names (e.g. "images/common/default.png") to files on disk.
    // Without a resolver paths are used as they are.
    using FileResolver = std::function<std::string(const std::string&)>;
    void setFileResolver(FileResolver resolver) { _resolver = std::move(resolver); }
    std::string resolvePath(const std::string& path) const;

    // Installs the purge hook on the current Director.
    void attach();
    // Drops unused textures and fonts (the Director's purge).
    void purgeCachedData();

    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

  private:
    Graphics();

    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<SpriteFrameCache> _frames;
    std::unique_ptr<ShaderCache> _shaders;
    std::unique_ptr<FontCache> _fonts;
    std::unique_ptr<TextureAtlas> _atlas;
    std::size_t _workBudget = 96 * 1024;
    std::size_t _workSpent = 0;
    std::unique_ptr<Renderer> _software;
    RefPtr<Texture2D> _white;
    Renderer* _gpu = nullptr;
    Director* _attached = nullptr;
    FileResolver _resolver;

    static Graphics* s_instance;
};

}  // namespace engine
