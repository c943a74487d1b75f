#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class SpriteButton;

// One city's card on the city map: its picture, flag, name, stars and landmarks. A city not
// reached yet is grey, locked and ignores touches; touching another reached city goes there.
class CityItem : public engine::Node {
  public:
    static constexpr int MAX_STARS = 60;
    static constexpr int MAX_LANDMARKS = 4;

    static engine::RefPtr<CityItem> create(int city, bool selected);
    bool initWithParams(int city, bool selected);
    std::string getClassName() const override { return "CityItem"; }

    void onCityHandler();

    int getCity() const { return city; }
    bool isSelected() const { return selected; }
    bool isLocked() const { return locked; }
    SpriteButton* getButton() const { return button.get(); }
    const std::string& getStarText() const { return starText; }
    const std::string& getLandmarkText() const { return landmarkText; }

    CityItem() = default;

  private:
    int city = 1;
    bool selected = false;
    bool locked = true;
    std::string starText;
    std::string landmarkText;
    engine::RefPtr<SpriteButton> button;
};
