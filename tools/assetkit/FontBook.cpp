/*
 * Loads four font files through FreeType, wraps them as cairo faces and draws or measures text
 * with them. The faces are loaded together when the single instance is first asked for, and both
 * text methods then pick one by the number of its Face value.
 */
#include "assetkit/FontBook.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace assetkit {

std::string FontBook::path(Face face) {
    switch (face) {
        case Face::Display:
            return "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
        case Face::Rounded:
            return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
        case Face::Sans:
            return "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
        case Face::Cjk:
            return "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    }
    return {};
}

FontBook& FontBook::get() {
    static FontBook book;
    return book;
}

FontBook::FontBook() {
    static FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    // The loop counter is cast to Face, so the enum, this limit and the size of faces_ must change
    // together.
    for (int i = 0; i < 4; ++i) {
        FT_Face face = nullptr;
        std::string file = path(static_cast<Face>(i));
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            throw std::runtime_error("missing font " + file);
        }
        // Cairo goes on using the FreeType face, so it must stay open as long as the cairo face
        // does.
        faces_[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
}

double FontBook::width(cairo_t* cr, const std::string& text, Face face, double size) const {
    cairo_save(cr);
    cairo_set_font_face(cr, faces_[static_cast<int>(face)]);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    // This is the pen advance, which counts side bearings and spaces, while draw fits and aligns
    // by the inked width.
    return ext.x_advance;
}

void FontBook::draw(cairo_t* cr, const std::string& text, double x, double y,
                    const TextStyle& st) const {
    cairo_save(cr);
    cairo_set_font_face(cr, faces_[static_cast<int>(st.face)]);
    double size = st.size;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (st.maxWidth > 0 && ext.width > st.maxWidth) {
        // A text 200 wide with a limit of 100 drops from size 24 to 12. It is measured again
        // because the placement below needs the new extents.
        size *= st.maxWidth / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    double left = x - st.halign * ext.width - ext.x_bearing;
    // y_bearing is negative above the baseline: with -20 and a height of 20 the baseline lands at
    // y + 10, centring the ink on y.
    double base = y - (ext.y_bearing + ext.height / 2);
    cairo_move_to(cr, left, base);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (st.outlineWidth > 0) {
        st.outline.set(cr);
        // A stroke straddles the outline, so it is drawn at double width and the fill then covers
        // its inner half.
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    st.fill.set(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetkit
