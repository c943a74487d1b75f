/*
 * Keeps the text styles as one table and writes them out as a JSON object keyed by style code.
 * all() owns the table and hands out a reference; json() walks it in table order and adds the
 * shadow details and the bold flag, which the rows do not carry. A new style therefore needs just
 * one new row.
 */
#include "assetkit/StyleCatalog.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace assetkit {

namespace {
// These texts go unchanged into "fontname", so an edit here changes the styles of that font
// together.
const char* kBerlin = "Berlin Sans FB Demi";
const char* kArial = "Arial";
const char* kGrobold = "GROBOLD";
}  // namespace

// The table is a local static: it is built on the first call, and the reference stays valid for
// later callers. A row gives code, font, size, text colour, stroke width, stroke colour and shadow
// size. Codes must be unique, because they become JSON keys and the writer does not reject a
// repeated one. A stroke width of 0 still needs a colour, since json() writes that field
// regardless.
const std::vector<FontStyleEntry>& StyleCatalog::all() {
    // Brown text sits on the cream panels, white outlined text on buttons, ribbons and the
    // darker screens.
    static const std::vector<FontStyleEntry> styles = {
        {"btn_sans_001", kBerlin, 35, "#FFFFFF", 2, "#8A4B00", 1},
        {"btn_sans_002", kBerlin, 38, "#FFFFFF", 2, "#173E8C", 1},
        {"btn_sans_003", kBerlin, 35, "#FFFFFF", 2, "#2A1F66", 1},
        {"btn_sans_004", kBerlin, 20, "#FFFFFF", 1.5, "#8A4B00", 0},
        {"btn_sans_005", kBerlin, 24, "#FFFFFF", 2, "#2E6B1E", 1},
        {"btn_sans_007", kBerlin, 40, "#FF8A2B", 2, "#FFFFFF", 1},
        {"popup_sans_001", kBerlin, 38, "#FFFFFF", 3, "#8A4B00", 1},
        {"popup_sans_002", kBerlin, 45, "#FFFFFF", 3, "#8B4A1F", 1},
        {"popup_sans_005", kBerlin, 35, "#5F2B11", 0, "#FFFFFF", 0},
        {"popup_sans_006", kBerlin, 30, "#FFFFFF", 2.5, "#B85A00", 1},
        {"popup_sans_008", kBerlin, 24, "#FFFFFF", 2, "#8B4A1F", 0},
        {"popup_sans_009", kBerlin, 26, "#5F2B11", 0, "#FFFFFF", 0},
        {"popup_sans_010", kBerlin, 24, "#E8474C", 1.5, "#FFFFFF", 0},
        {"popup_sans_011", kBerlin, 24, "#FFFFFF", 2, "#8B1E1E", 0},
        {"popup_sans_012", kBerlin, 45, "#7A3FD0", 3, "#FFFFFF", 1},
        {"popup_sans_013", kBerlin, 43, "#FFFFFF", 3, "#4A237A", 1},
        {"popup_sans_014", kBerlin, 22, "#FFFFFF", 2, "#B3245C", 0},
        {"popup_sans_017", kBerlin, 45, "#FFC83D", 3, "#000000", 1},
        {"popup_sans_018", kBerlin, 36, "#FFFFFF", 2, "#000000", 0},
        {"popup_sans_020", kBerlin, 24, "#FFFFFF", 2, "#3B3B4F", 0},
        {"popup_arial_003", kArial, 30, "#5F2B11", 0, "#FFFFFF", 0},
        {"popup_arial_004", kArial, 24, "#5F2B11", 0, "#FFFFFF", 0},
        {"popup_arial_005", kArial, 24, "#8B4A1F", 0, "#FFFFFF", 0},
        {"popup_arial_006", kArial, 18, "#5F2B11", 0, "#FFFFFF", 0},
        {"popup_arial_007", kArial, 22, "#5F2B11", 0, "#FFFFFF", 0},
        {"popup_arial_008", kArial, 24, "#FFFFFF", 2, "#8B4A1F", 0},
        {"popup_arial_009", kArial, 22, "#FFFFFF", 2, "#1E6F68", 0},
        {"popup_arial_010", kArial, 22, "#FFFFFF", 2, "#555555", 0},
        {"popup_arial_011", kArial, 24, "#FFFFFF", 2.5, "#6B3212", 0},
        {"popup_arial_012", kArial, 18, "#FFFFFF", 2, "#8A4B00", 0},
        {"popup_arial_013", kArial, 18, "#FFFFFF", 2, "#4A237A", 0},
        {"popup_arial_014", kArial, 22, "#FFFFFF", 2, "#1C4F8C", 0},
        {"popup_arial_015", kArial, 15, "#5F2B11", 0, "#FFFFFF", 0},
        {"popup_arial_016", kArial, 16, "#8B4A1F", 0, "#FFFFFF", 0},
        {"popup_arial_018", kArial, 24, "#FFFFFF", 2, "#B84A00", 0},
        {"popup_arial_019", kArial, 22, "#FFFFFF", 2, "#2B2450", 0},
        {"popup_grobold_001", kGrobold, 60, "#FFFFFF", 4, "#2B2450", 2},
        {"popup_grobold_002", kGrobold, 60, "#FFC83D", 4, "#2B2450", 2},
        {"popup_grobold_003", kGrobold, 60, "#FF6FA5", 4, "#2B2450", 2},
        {"ui_arial_001", kArial, 22, "#FFFFFF", 2, "#3B2010", 0},
        {"ui_arial_003", kArial, 20, "#FFFFFF", 0, "#FFFFFF", 0},
        {"ui_arial_004", kArial, 40, "#2F7DE1", 3, "#FFFFFF", 0},
        {"ui_arial_005", kArial, 18, "#5F2B11", 0, "#FFFFFF", 0},
        {"ui_arial_006", kArial, 14, "#5F2B11", 0, "#FFFFFF", 0},
        {"ui_arial_007", kArial, 22, "#5F2B11", 0, "#FFFFFF", 0},
        {"ui_arial_009", kArial, 22, "#FFFFFF", 2, "#8A4B00", 0},
        {"ui_arial_010", kArial, 22, "#5F2B11", 0, "#FFFFFF", 0},
        {"ui_arial_011", kArial, 20, "#FFC83D", 2, "#2B2450", 0},
        {"ui_arial_012", kArial, 20, "#FFFFFF", 0, "#FFFFFF", 0},
        {"ui_arial_013", kArial, 18, "#FFFFFF", 2, "#2B2450", 0},
        {"ui_arial_014", kArial, 15, "#FFC83D", 0, "#FFFFFF", 0},
        {"ui_grobold_001", kGrobold, 56, "#FFFFFF", 4, "#5F2B11", 2},
        {"ui_sans_001", kBerlin, 20, "#FFFFFF", 2, "#2B2450", 0},
        {"ui_sans_002", kBerlin, 32, "#FFFFFF", 3, "#2B2450", 1},
        {"ui_sans_003", kBerlin, 28, "#FFFFFF", 2, "#8A4B00", 0},
        {"ui_sans_004", kBerlin, 36, "#FFFFFF", 2, "#1E5F3F", 0},
        {"ui_sans_005", kBerlin, 32, "#FFFFFF", 3, "#2B2450", 1},
        {"ui_sans_006", kBerlin, 36, "#FFFFFF", 2, "#B3245C", 0},
    };
    return styles;
}

// Writes one nested object per row, with the same eleven fields for each style, so a reader need
// not handle absent ones. For btn_sans_004 the stroke size is 1.5, and the shadow size, distance
// and opacity are all 0.0.
std::string StyleCatalog::json() {
    rapidjson::StringBuffer buf;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
    // Set before anything is written, so the whole text is indented by two spaces per level.
    w.SetIndent(' ', 2);
    w.StartObject();
    for (const FontStyleEntry& s : all()) {
        w.Key(s.code.c_str());
        w.StartObject();
        w.Key("fontname");
        w.String(s.fontname.c_str());
        w.Key("fontsize");
        // The size is written as a whole number, while stroke and shadow values go through Double
        // and keep a decimal point: a stroke of 2 appears as 2.0.
        w.Int(s.fontsize);
        w.Key("fontcolor");
        w.String(s.fontcolor.c_str());
        w.Key("strokesize");
        w.Double(s.strokesize);
        w.Key("strokecolor");
        w.String(s.strokecolor.c_str());
        w.Key("shadowsize");
        w.Double(s.shadowsize);
        w.Key("shadowcolor");
        // Written even for styles without a shadow; there the zero opacity below accompanies it.
        w.String("#000000");
        w.Key("shadowdistance");
        // Distance and opacity depend only on whether there is a shadow, not on its size: sizes 1
        // and 2 both give 2.0 and 0.5, size 0 gives 0.0 for both.
        w.Double(s.shadowsize > 0 ? 2.0 : 0.0);
        w.Key("shadowopacity");
        w.Double(s.shadowsize > 0 ? 0.5 : 0.0);
        w.Key("bold");
        // A constant, not a table value; a style that is not bold would need a new field in the
        // row.
        w.Int(1);
        w.EndObject();
    }
    w.EndObject();
    // GetString points into buf, which ends with this function, so the text is copied into a
    // string before returning. The added newline ends the last line.
    return std::string(buf.GetString()) + "\n";
}

}  // namespace assetkit
