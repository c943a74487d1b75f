/*
 * Builds the plan of assets as a list of recipes and draws nothing while doing so. Each call
 * appends one AssetSpec, whose make closure does the real work later, when it is given an output
 * path. A sheet is turned into one wide picture, so it shares the picture path for line style,
 * file format and saving. The file call takes a finished maker instead and bypasses the drawing
 * code. Entries stay in call order, and a path added twice gives two entries.
 */
#include "assetkit/AssetList.h"

#include <utility>

namespace assetkit {

namespace {
// The size test must come first: without it the unsigned subtraction would wrap for a string
// shorter than the tail. The comparison is case-sensitive, so a path ending in ".JPG" counts as
// not JPEG and is saved as PNG.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

void AssetList::picture(const std::string& path, int w, int h, const std::string& how, Draw draw,
                        Root root, const std::string& kind) {
    AssetSpec entry;
    entry.path = path;
    entry.root = root;
    entry.kind = kind;
    entry.width = w;
    entry.height = h;
    entry.how = how;
    bool jpeg = endsWith(path, ".jpg");
    // Copied here before the closure below moves the parameter away. With the two steps swapped,
    // entry.draw could end up empty.
    entry.draw = draw;
    // Everything is captured by value because make runs after this call has returned. Each run
    // starts from a new Image, so making an asset twice does not draw over the first result.
    entry.make = [w, h, jpeg, draw = std::move(draw)](const std::string& out) {
        Image img(w, h);
        cairo_set_line_join(img.cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(img.cr(), CAIRO_LINE_CAP_ROUND);
        draw(img);
        if (jpeg) {
            img.saveJpeg(out, 88);
        } else {
            img.savePng(out);
        }
    };
    items_.push_back(std::move(entry));
}

void AssetList::sheet(const std::string& path, int frameW, int frameH, int frames,
                      const std::string& how, std::function<void(Image&, int)> drawFrame) {
    // The sheet is as wide as all its frames together: 8 frames of 45x45 give a 360x45 picture,
    // and the manifest line gains " (8 frames of 45x45)".
    picture(
        path, frameW * frames, frameH,
        how + " (" + std::to_string(frames) + " frames of " + std::to_string(frameW) + "x" +
            std::to_string(frameH) + ")",
        [frameW, frameH, frames, drawFrame = std::move(drawFrame)](Image& img) {
            for (int i = 0; i < frames; ++i) {
                // A separate cell gives drawFrame its own origin at 0,0 and cuts off whatever it
                // draws outside the frame, so nothing spills into a neighbour. Cairo state left
                // behind by one frame is dropped with its cell.
                Image cell(frameW, frameH);
                // The round joins and caps set by picture belong to the sheet's context, so each
                // cell's own context needs them again.
                cairo_set_line_join(cell.cr(), CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_cap(cell.cr(), CAIRO_LINE_CAP_ROUND);
                drawFrame(cell, i);
                cell.flush();
                // The cell is placed at its column, so frame 3 of a 45-wide sheet starts at x 135.
                // Outside the cell the source is transparent, which lets the paint call leave the
                // earlier frames as they are.
                cairo_set_source_surface(img.cr(), cell.surface(), i * frameW, 0);
                cairo_paint(img.cr());
            }
        },
        Root::Resources, "sheet");
}

// Width and height stay 0 and draw stays empty for such an entry, so code that redraws pictures
// has to test draw first. The maker gets the full path and writes the file itself; the extension
// is not looked at.
void AssetList::file(const std::string& path, Root root, const std::string& kind,
                     const std::string& how, std::function<void(const std::string&)> make) {
    AssetSpec entry;
    entry.path = path;
    entry.root = root;
    entry.kind = kind;
    entry.how = how;
    entry.make = std::move(make);
    items_.push_back(std::move(entry));
}

}  // namespace assetkit
