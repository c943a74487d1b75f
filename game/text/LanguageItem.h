#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/ListViewItem.h"

class CustomCheckBox;

// One row of the language popup: the language's name, written in that language, and a tick
// box that selects the row.
class LanguageItem : public ListViewItem {
  public:
    static constexpr float WIDTH = 238.f;
    static constexpr float HEIGHT = 49.f;
    static constexpr int TAG_NAME = 1;
    static constexpr int TAG_CHECK = 2;

    static engine::RefPtr<LanguageItem> create(const std::string& code);
    bool initWithCode(const std::string& code);
    std::string getClassName() const override { return "LanguageItem"; }

    // The picture naming a language; English for any unknown code.
    static std::string namePicture(const std::string& code);

    void onSelect(bool selected) override;
    bool isSelect() const override;

    const std::string& getCode() const { return code; }
    CustomCheckBox* getCheckBox() const { return checkBox.get(); }

    LanguageItem() = default;

  private:
    std::string code;
    engine::RefPtr<CustomCheckBox> checkBox;
};
