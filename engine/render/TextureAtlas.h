#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;

// Shared pages for small pictures made at run time (the rasterised text of labels), so that
// neighbours drawing from them batch into one draw. A picture is copied into a free spot of a
// page (shelf packing, one transparent texel around it); a full page grows up to the largest
// side, then a new page starts. Pages start small, as most screens hold little text. A page
// grows into a new texture, so quads already queued from the old one (whose texture
// coordinates fit its size) still draw right; its slots draw from the new one from then on. A
// spot given back is reused only after the frame that may still draw from it has ended
// (endFrame).
class TextureAtlas {
  public:
    struct Options {
        int pageSide = 512;
        int maxPageSide = 2048;
        int maxPages = 8;
    };

    // One picture's place; gives the spot back when the last holder lets go.
    class Slot {
      public:
        ~Slot();
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

        // The page's texture as it is now: a new one after the page grew.
        Texture2D* getTexture() const { return _texture->get(); }
        // Pixels of the page, top-left origin.
        const Rect& getRect() const { return _rect; }
        int getPage() const { return _page; }

      private:
        friend class TextureAtlas;
        Slot(TextureAtlas* atlas, std::weak_ptr<void> alive,
             std::shared_ptr<RefPtr<Texture2D>> texture, int page, const Rect& rect)
            : _atlas(atlas),
              _alive(std::move(alive)),
              _texture(std::move(texture)),
              _page(page),
              _rect(rect) {}
        TextureAtlas* _atlas;
        std::weak_ptr<void> _alive;  // gone once the atlas is cleared or destroyed
        std::shared_ptr<RefPtr<Texture2D>> _texture;
        int _page;
        Rect _rect;
    };

    TextureAtlas();
    explicit TextureAtlas(const Options& options);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Null when the picture is wider than half or taller than a quarter of the largest page
    // side, or no page has room: the caller then keeps a texture of its own.
    std::shared_ptr<Slot> add(const Image& picture);

    // Spots given back before this call become free for later pictures.
    void endFrame();
    // Forgets every page; slots still held stay valid pictures-wise but give nothing back.
    void clear();

    std::size_t getPageCount() const { return _pages.size(); }
    Texture2D* getPage(std::size_t i) const {
        return i < _pages.size() ? _pages[i].texture->get() : nullptr;
    }
    std::size_t getSlotCount() const { return _live; }

  private:
    struct Span {
        int x = 0;
        int width = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;            // x where the untouched part starts
        std::vector<Span> free;  // given back, left of `used`
        int slots = 0;
    };
    struct Page {
        // Slots hold it too, so they follow the page when it grows, and keep the last
        // texture should the atlas go first.
        std::shared_ptr<RefPtr<Texture2D>> texture;
        int side = 0;
        std::vector<Shelf> shelves;
        int slots = 0;
    };
    struct Pending {
        int page;
        Rect rect;
    };

    bool place(Page& page, int w, int h, int* x, int* y);
    bool grow(Page& page);
    bool addPage();
    void release(int page, const Rect& rect);

    Options _options;
    std::vector<Page> _pages;
    std::vector<Pending> _pending;
    std::size_t _live = 0;
    std::shared_ptr<void> _alive;
};

}  // namespace engine
