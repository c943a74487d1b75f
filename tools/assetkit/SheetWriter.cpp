/*
 * Arranges frames on shelves in one texture, paints them there and saves it as a PNG, then
 * describes each frame's place in a property list. The positions fx and fy are indexed like the
 * caller's frames, which ties packing, painting and description together. The PNG is written
 * first, so it already exists if the list cannot be opened.
 */
#include "assetkit/SheetWriter.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace assetkit {

namespace {
// Gives nested braces, for example {{2,2},{40,30}}.
std::string rect(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}
std::string size(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}
}  // namespace

void SheetWriter::write(const std::string& dir, const std::string& base,
                        const std::vector<SheetFrame>& frames) {
    // Shelf packing, tallest first, into a fixed width.
    std::vector<size_t> order(frames.size());
    // Sorts indexes rather than frames, so positions can be stored in the caller's order. The
    // stable sort keeps frames of equal height in that order too.
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return frames[a].image->height() > frames[b].image->height();
    });
    const int pad = 2;
    int width = 512;
    // Widens the sheet for a frame that would not fit with its padding: 600 pixels wide makes it
    // 604.
    for (const SheetFrame& f : frames) {
        width = std::max(width, f.image->width() + 2 * pad);
    }
    std::vector<int> fx(frames.size()), fy(frames.size());
    int x = pad, y = pad, shelf = 0;
    for (size_t i : order) {
        const Image& img = *frames[i].image;
        // Starts a new shelf when the frame and its padding would cross the right edge. Three
        // frames of 200 by 100 at width 512 go to x 2 and 204, then to x 2 on the next shelf at y
        // 104, for a height of 206.
        if (x + img.width() + pad > width) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        fx[i] = x;
        fy[i] = y;
        x += img.width() + pad;
        shelf = std::max(shelf, img.height());
    }
    int height = y + shelf + pad;
    Image sheet(width, std::max(height, 4));
    for (size_t i = 0; i < frames.size(); ++i) {
        cairo_set_source_surface(sheet.cr(), frames[i].image->surface(), fx[i], fy[i]);
        cairo_paint(sheet.cr());
    }
    sheet.savePng(dir + "/" + base + ".png");

    plist_t root = plist_new_dict();
    plist_t dict = plist_new_dict();
    for (size_t i = 0; i < frames.size(); ++i) {
        int w = frames[i].image->width(), h = frames[i].image->height();
        plist_t f = plist_new_dict();
        plist_dict_set_item(f, "frame", plist_new_string(rect(fx[i], fy[i], w, h).c_str()));
        // Frames are stored whole and upright, so there is no offset and the colour rectangle
        // covers the full source size.
        plist_dict_set_item(f, "offset", plist_new_string("{0,0}"));
        plist_dict_set_item(f, "rotated", plist_new_bool(0));
        plist_dict_set_item(f, "sourceColorRect", plist_new_string(rect(0, 0, w, h).c_str()));
        plist_dict_set_item(f, "sourceSize", plist_new_string(size(w, h).c_str()));
        // The dictionary takes ownership of f, so freeing root later releases the whole tree.
        // Frame names must be unique, because a repeated key replaces the earlier entry.
        plist_dict_set_item(dict, frames[i].name.c_str(), f);
    }
    plist_dict_set_item(root, "frames", dict);
    plist_t meta = plist_new_dict();
    plist_dict_set_item(meta, "format", plist_new_uint(2));
    plist_dict_set_item(meta, "realTextureFileName", plist_new_string((base + ".png").c_str()));
    plist_dict_set_item(meta, "textureFileName", plist_new_string((base + ".png").c_str()));
    plist_dict_set_item(meta, "size", plist_new_string(size(width, sheet.height()).c_str()));
    plist_dict_set_item(root, "metadata", meta);
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(root, &xml, &len);
    plist_free(root);
    std::string path = dir + "/" + base + ".plist";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        plist_to_xml_free(xml);
        throw std::runtime_error("cannot write " + path);
    }
    std::fwrite(xml, 1, len, out);
    std::fclose(out);
    plist_to_xml_free(xml);
}

}  // namespace assetkit
