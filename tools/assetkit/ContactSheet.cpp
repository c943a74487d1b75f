/*
 * Decodes a list of JPEG files and paints them onto one PNG in a grid, in list order, left to
 * right and then down. Each picture passes through its own cairo surface, which is scaled into a
 * square cell of the sheet. A picture that cannot be opened ends the call with an exception before
 * anything is saved.
 */
#include "assetkit/ContactSheet.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assetkit/Image.h"

namespace assetkit {

void ContactSheet::write(const std::string& out, const std::vector<std::string>& pictures) {
    const int cell = 250, gap = 6, perRow = 6;
    // Rounds up, so 7 pictures give (7 + 5) / 6 = 2 rows. An empty list gives no rows and a sheet
    // only 6 pixels high.
    int rows = (static_cast<int>(pictures.size()) + perRow - 1) / perRow;
    Image sheet(perRow * (cell + gap) + gap, rows * (cell + gap) + gap);
    cairo_set_source_rgb(sheet.cr(), 0.15, 0.15, 0.18);
    cairo_paint(sheet.cr());
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::ifstream in(pictures[i], std::ios::binary);
        if (!in) {
            throw std::runtime_error("no picture " + pictures[i]);
        }
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        int w = 0, h = 0;
        std::vector<unsigned char> rgb = Image::decodeJpeg(bytes, w, h);
        Image pic(w, h);
        for (int y = 0; y < h; ++y) {
            uint32_t* row = pic.row(y);
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
                // Packs the three decoded bytes under an opaque top byte, in the order red, green,
                // blue.
                row[x] = 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
            }
        }
        // The pixels were written behind cairo's back, so it must be told before the surface is
        // used as a source.
        cairo_surface_mark_dirty(pic.surface());
        int col = static_cast<int>(i) % perRow, line = static_cast<int>(i) / perRow;
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        cairo_translate(cr, gap + col * (cell + gap), gap + line * (cell + gap));
        cairo_scale(cr, static_cast<double>(cell) / w, static_cast<double>(cell) / h);
        cairo_set_source_surface(cr, pic.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    sheet.savePng(out);
}

}  // namespace assetkit
