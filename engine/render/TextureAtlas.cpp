/*
 * Packs small pictures into shared page textures and hands out slots that find their page's
 * texture through a shared holder. Adding tries the existing pages in turn, growing a full one
 * before moving on, and starts a new page last. A page is a stack of shelves, rows of fixed height
 * filled from left to right. A dying slot just queues its spot, and nothing queued is reusable
 * until endFrame has run. The _alive token tells a slot whether the pages it came from still
 * belong to the atlas.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Image.h"

namespace engine {

namespace {

// One clear texel on every side keeps filtering from pulling in a neighbour.
constexpr int kPad = 1;

void copyRect(const Image& from, int fx, int fy, Image& to, int tx, int ty, int w, int h) {
    for (int row = 0; row < h; ++row) {
        std::memcpy(
            to.getData() + (static_cast<std::size_t>(ty + row) * to.getWidth() + tx) * 4,
            from.getData() + (static_cast<std::size_t>(fy + row) * from.getWidth() + fx) * 4,
            static_cast<std::size_t>(w) * 4);
    }
}

void clearRect(Image& image, int x, int y, int w, int h) {
    for (int row = 0; row < h; ++row) {
        std::memset(
            image.getData() + (static_cast<std::size_t>(y + row) * image.getWidth() + x) * 4, 0,
            static_cast<std::size_t>(w) * 4);
    }
}

}  // namespace

TextureAtlas::Slot::~Slot() {
    // After clear or destruction nothing may go back: _atlas could dangle, or _page could name a
    // newer page with the same index.
    if (!_alive.expired()) {
        _atlas->release(_page, _rect);
    }
}

TextureAtlas::TextureAtlas() : TextureAtlas(Options{}) {}

TextureAtlas::TextureAtlas(const Options& options)
    : _options(options), _alive(std::make_shared<char>()) {
    // The order matters, since the largest side is raised to the corrected page side: with both
    // set to 8, pageSide becomes 16 and then maxPageSide does too.
    _options.pageSide = std::max(16, _options.pageSide);
    _options.maxPageSide = std::max(_options.pageSide, _options.maxPageSide);
    _options.maxPages = std::max(1, _options.maxPages);
}

TextureAtlas::~TextureAtlas() = default;

std::shared_ptr<TextureAtlas::Slot> TextureAtlas::add(const Image& picture) {
    // Both sizes include the padding. With the default limit of 2048 the padded box may be 1024 by
    // 512, so the largest picture taken is 1022 by 510.
    const int w = picture.getWidth() + 2 * kPad;
    const int h = picture.getHeight() + 2 * kPad;
    // Big pictures would crowd out many small ones.
    if (picture.getWidth() <= 0 || picture.getHeight() <= 0 || w > _options.maxPageSide / 2 ||
        h > _options.maxPageSide / 4) {
        return nullptr;
    }
    int x = 0, y = 0;
    std::size_t page = 0;
    bool placed = false;
    for (; page < _pages.size() && !placed; ++page) {
        // Retries after each growth, until the box fits or the page cannot grow further.
        do {
            placed = place(_pages[page], w, h, &x, &y);
        } while (!placed && grow(_pages[page]));
    }
    if (placed) {
        // The loop header steps once more after a hit, so go back to the page that took the box.
        --page;
    } else {
        if (!addPage()) {
            return nullptr;
        }
        page = _pages.size() - 1;
        do {
            placed = place(_pages[page], w, h, &x, &y);
        } while (!placed && grow(_pages[page]));
        if (!placed) {
            return nullptr;
        }
    }
    Page& p = _pages[page];
    Texture2D* texture = p.texture->get();
    Image* pixels = texture->getImage();
    // A reused spot still holds the old picture. Clearing the whole padded box keeps the border
    // transparent, and the same box is then marked for upload.
    clearRect(*pixels, x, y, w, h);
    copyRect(picture, 0, 0, *pixels, x + kPad, y + kPad, picture.getWidth(), picture.getHeight());
    texture->markCpuRegionChanged(x, y, w, h);
    ++p.slots;
    ++_live;
    Rect rect{static_cast<float>(x + kPad), static_cast<float>(y + kPad),
              static_cast<float>(picture.getWidth()), static_cast<float>(picture.getHeight())};
    return std::shared_ptr<Slot>(new Slot(this, _alive, p.texture, static_cast<int>(page), rect));
}

// Best-fitting shelf first (its spots given back, then its untouched end), else a new shelf
// under the last one.
bool TextureAtlas::place(Page& page, int w, int h, int* x, int* y) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        // Skips shelves that are too low, or so tall that much of their height would be wasted: a
        // box 20 high accepts shelves from 20 to 34.
        if (shelf.height < h || shelf.height > h + h / 2 + 4) {
            continue;
        }
        bool room =
            page.side - shelf.used >= w || std::any_of(shelf.free.begin(), shelf.free.end(),
                                                       [w](const Span& s) { return s.width >= w; });
        if (room && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (!best) {
        // Shelves are stacked without gaps, so the bottom of the last one is the first row not yet
        // given to a shelf.
        int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (top + h > page.side || w > page.side) {
            return false;
        }
        page.shelves.push_back(Shelf{top, h, 0, {}, 0});
        best = &page.shelves.back();
    }
    *y = best->y;
    auto span = std::find_if(best->free.begin(), best->free.end(),
                             [w](const Span& s) { return s.width >= w; });
    if (span != best->free.end()) {
        *x = span->x;
        // Takes the left part of the span and leaves the rest free: a span at 10 of width 30 that
        // serves a box 12 wide becomes one at 22 of width 18.
        span->x += w;
        span->width -= w;
        if (span->width == 0) {
            best->free.erase(span);
        }
    } else {
        *x = best->used;
        best->used += w;
    }
    ++best->slots;
    return true;
}

// On false the page is unchanged, so the caller can go on to another page.
bool TextureAtlas::grow(Page& page) {
    if (page.side >= _options.maxPageSide) {
        return false;
    }
    int side = std::min(_options.maxPageSide, page.side * 2);
    RefPtr<Image> bigger = Image::create(side, side);
    if (!bigger) {
        return false;
    }
    RefPtr<Texture2D>& current = *page.texture;
    copyRect(*current->getImage(), 0, 0, *bigger, 0, 0, page.side, page.side);
    // Spots keep their pixel places; only the page around them is larger. The old texture
    // lives on while the frame's queued quads still hold it.
    RefPtr<Texture2D> grown = Texture2D::createWithImage(bigger);
    if (!grown) {
        return false;
    }
    grown->setKeepsPixels(true);
    // Assigned through the shared holder, so the slots of this page see the new texture at once
    // without being visited.
    current = grown;
    page.side = side;
    return true;
}

bool TextureAtlas::addPage() {
    if (static_cast<int>(_pages.size()) >= _options.maxPages) {
        return false;
    }
    RefPtr<Texture2D> texture = Texture2D::create(_options.pageSide, _options.pageSide);
    if (!texture) {
        return false;
    }
    texture->setKeepsPixels(true);
    Page page;
    page.texture = std::make_shared<RefPtr<Texture2D>>(std::move(texture));
    page.side = _options.pageSide;
    // Pages are appended and never removed one by one, which keeps the index stored in each slot
    // valid until clear.
    _pages.push_back(std::move(page));
    return true;
}

void TextureAtlas::release(int page, const Rect& rect) {
    _pending.push_back({page, rect});
}

void TextureAtlas::endFrame() {
    for (const Pending& gone : _pending) {
        if (gone.page < 0 || static_cast<std::size_t>(gone.page) >= _pages.size()) {
            continue;
        }
        Page& page = _pages[static_cast<std::size_t>(gone.page)];
        // Rebuilds the padded box that add placed: a picture at x 11 and 8 wide gives x 10 and w
        // 10.
        const int x = static_cast<int>(gone.rect.origin.x) - kPad;
        const int y = static_cast<int>(gone.rect.origin.y) - kPad;
        const int w = static_cast<int>(gone.rect.size.width) + 2 * kPad;
        // Shelf tops differ within a page, so y alone identifies the shelf.
        auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                                  [y](const Shelf& s) { return s.y == y; });
        if (shelf == page.shelves.end()) {
            continue;
        }
        --page.slots;
        --_live;
        if (--shelf->slots == 0) {
            // An empty shelf takes pictures of any height up to its own again.
            shelf->used = 0;
            shelf->free.clear();
        } else {
            shelf->free.push_back({x, w});
            std::sort(shelf->free.begin(), shelf->free.end(),
                      [](const Span& a, const Span& b) { return a.x < b.x; });
            // Joins touching spans, which the sort has put side by side. With used at 40, spans at
            // 10 (width 10) and 20 (width 20) become one at 10 of width 30; it ends at 40, so used
            // drops to 10.
            std::vector<Span> merged;
            for (const Span& s : shelf->free) {
                if (!merged.empty() && merged.back().x + merged.back().width == s.x) {
                    merged.back().width += s.width;
                } else {
                    merged.push_back(s);
                }
            }
            // A span that reaches the untouched end joins it.
            if (!merged.empty() && merged.back().x + merged.back().width == shelf->used) {
                shelf->used = merged.back().x;
                merged.pop_back();
            }
            shelf->free = std::move(merged);
        }
        // Dropping empty shelves at the bottom frees their rows for shelves of another height. An
        // empty shelf above an occupied one stays, because new shelves are placed from the last
        // one down.
        while (!page.shelves.empty() && page.shelves.back().slots == 0) {
            page.shelves.pop_back();
        }
    }
    _pending.clear();
}

void TextureAtlas::clear() {
    _pages.clear();
    _pending.clear();
    _live = 0;
    // Replacing the token expires the one that older slots watch, so their destructors leave the
    // new pages alone.
    _alive = std::make_shared<char>();
}

}  // namespace engine
