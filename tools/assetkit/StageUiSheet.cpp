/*
 * Adds one sheet to the asset list, built from the draw functions of pictures already in it. The
 * lookup happens at once inside add, while the painting waits until the registered callback is run
 * with an output path. Whatever the callback needs is therefore copied into it beforehand.
 */
#include "assetkit/StageUiSheet.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "assetkit/SheetWriter.h"

namespace assetkit {

namespace {

// What the stage draws every frame in play: panels, rank rows, markers and effects. The big
// backdrops, the shutter and the step pictures stay files of their own.
const char* const kFrames[] = {
    "images/stage/cbg_rank.png",
    "images/stage/cbg_rank_me.png",
    "images/stage/icon_film.png",
    "images/common/icon/profile_circle.png",
    "images/common/icon/profile2.png",
    "images/common/icon/profile_type1.png",
    "images/common/icon/profile_type2.png",
    "images/common/icon/profile_type3.png",
    "images/common/icon/profile_type4.png",
    "images/common/icon/profile_type5.png",
    "images/popup/stage/icon_rank1.png",
    "images/popup/stage/icon_rank2.png",
    "images/popup/stage/icon_rank3.png",
    "images/popup/stage/icon_rank4.png",
    "images/popup/stage/icon_point.png",
    "images/common/icon/item_bg.png",
    "images/common/icon/item_plus.png",
    "images/stage/stage_stroke.png",
    "images/stage/stage_pointer.png",
    "images/stage/stage_wrong.png",
    "images/stage/icon_check2.png",
    "images/stage/effect_hint.png",
    "images/stage/effect_hint_glow.png",
    "images/stage/score_bg.png",
    "images/stage/score_bar.png",
    "images/stage/bar.png",
    "images/stage/star_bg.png",
    "images/stage/icon_star.png",
    "images/stage/step_on.png",
    "images/stage/step_off.png",
    "images/stage/step_clear.png",
    "images/stage/item_bg.png",
    "images/stage/icon_item_hint.png",
    "images/stage/item_hint.png",
    "images/stage/item_recommend.png",
    "images/stage/btn_pause.png",
    "images/stage/time_bg.png",
    "images/stage/time_bar.png",
};

}  // namespace

void StageUiSheet::add(AssetList& list) {
    // Holds copies of the size and draw function, not a pointer to the AssetSpec, so the callback
    // does not depend on how the list stores its items.
    struct Source {
        std::string name;
        int w, h;
        AssetList::Draw draw;
    };
    std::vector<Source> sources;
    for (const char* name : kFrames) {
        const AssetSpec* found = nullptr;
        // Entries without a draw function are passed over. The search does not stop at a match, so
        // of two entries with the same path the later one wins.
        for (const AssetSpec& s : list.items()) {
            if (s.path == name && s.draw) {
                found = &s;
            }
        }
        // Thrown before the sheet is registered, so a missing picture leaves the list as it was.
        if (!found) {
            throw std::logic_error(std::string("stage sheet: no picture ") + name);
        }
        sources.push_back({name, found->width, found->height, found->draw});
    }
    list.file("images/stage/stage_ui.plist", Root::Resources, "sheet",
              "the stage's panel, rank-row and marker pictures in one sheet (" +
                  std::to_string(sources.size()) + " frames named by their paths)",
              [sources](const std::string& out) {
                  // The frames keep raw pointers to the images. Holding each image through a
                  // unique_ptr keeps its address fixed when the vector grows.
                  std::vector<std::unique_ptr<Image>> images;
                  std::vector<SheetFrame> frames;
                  for (const Source& s : sources) {
                      images.push_back(std::make_unique<Image>(s.w, s.h));
                      Image& img = *images.back();
                      // Cairo starts with mitred joins and butt caps; a draw function that sets
                      // neither gets the round ones from here.
                      cairo_set_line_join(img.cr(), CAIRO_LINE_JOIN_ROUND);
                      cairo_set_line_cap(img.cr(), CAIRO_LINE_CAP_ROUND);
                      s.draw(img);
                      img.flush();
                      frames.push_back({s.name, &img});
                  }
                  // Splits the path into folder and base name: "out/images/stage/stage_ui.plist"
                  // gives "out/images/stage" and "stage_ui".
                  std::filesystem::path p(out);
                  SheetWriter::write(p.parent_path().string(), p.stem().string(), frames);
              });
}

}  // namespace assetkit
