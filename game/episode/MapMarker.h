#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

// What the stage and landmark markers share: a marker hears a touch only on its own opaque
// pixels, and only while it is open.
class MapMarker : public engine::Node {
  public:
    void onEnter() override;
    std::string getClassName() const override { return "MapMarker"; }

    bool isLocked() const { return locked; }
    // The marker's own drawing covers the touched point.
    bool hitsPixel(engine::Touch* touch);

    MapMarker() = default;

  protected:
    // A touch began and ended on the open marker.
    virtual void onMarkerTouched() = 0;

    bool locked = true;

  private:
    bool listening = false;
};
