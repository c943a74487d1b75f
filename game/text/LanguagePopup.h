#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class ListScrollView;

// Picks the interface language from the eight. Applying another one stores it, reloads the
// texts and rebuilds the map scene, so every label is made again in the new language.
class LanguagePopup : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_TITLE = 2;
    static constexpr int TAG_PANEL = 3;
    static constexpr int TAG_CLIP = 4;
    static constexpr int TAG_APPLY = 5;
    static constexpr int TAG_CLOSE = 6;
    static constexpr int TAG_LIST = 1;  // inside the clip
    static constexpr int VIEW_HEIGHT = 245;
    static constexpr int ROW_HEIGHT = 49;

    static engine::RefPtr<LanguagePopup> create();
    bool initWithParams();
    std::string getClassName() const override { return "LanguagePopup"; }

    // The 1-based row of a language code; English's for any unknown code.
    static int rowOf(const std::string& languageCode);

    void onApplyHandler();

    ListScrollView* getList() const;
    int getInitialRow() const { return initialRow; }

    LanguagePopup() = default;

  private:
    engine::RefPtr<ListScrollView> list;
    int initialRow = 1;
};
