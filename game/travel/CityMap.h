#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class CityItem;
class SpriteButton;

// The world's cities three at a time, centred on one, with arrows to move along them.
class CityMap : public BasePopup {
  public:
    static constexpr int CITIES = 24;

    static engine::RefPtr<CityMap> create(int city);
    bool initWithParams(int city);
    std::string getClassName() const override { return "CityMap"; }

    void onLeftHandler();
    void onRightHandler();
    void onUpdateCityMap();

    int getCentreCity() const { return centreCity; }
    engine::Node* getListNode() const { return listNode.get(); }
    // The cards shown, left to right.
    std::vector<CityItem*> getItems() const;
    SpriteButton* getLeftArrow() const { return leftArrow.get(); }
    SpriteButton* getRightArrow() const { return rightArrow.get(); }

    CityMap() = default;

  private:
    int centreCity = 1;
    engine::RefPtr<engine::Node> row;
    engine::RefPtr<engine::Node> listNode;
    engine::RefPtr<SpriteButton> leftArrow;
    engine::RefPtr<SpriteButton> rightArrow;
};
