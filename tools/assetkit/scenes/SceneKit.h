#pragma once

#include <initializer_list>

#include "assetkit/CityLook.h"
#include "assetkit/SceneComposer.h"

namespace assetkit {

// What every scene kind builds with: the scene being laid out, the city's look and the seeded
// choices, plus the pieces several kinds share (sky, houses, rows of props).
class SceneKit {
  public:
    static constexpr double kSize = SceneComposer::kSize;

    SceneKit(Scene& scene, const City& city, int landmark, Rng& rng);

    Rng& rng() { return rng_; }
    const City& city() const { return city_; }
    const CityLook& look() const { return look_; }
    size_t count() const { return scene_.objects.size(); }

    SceneObject& add(Thing t, double x, double y, double w, double h, const Colour& a,
                     bool candidate);
    // A thing of its usual size times `scale`, standing with its foot at (cx, bottom).
    SceneObject& place(Thing t, double cx, double bottom, double scale, bool candidate);
    Colour bright();

    // Sky with sun or moon, clouds and a flier; `night` darkens it and lights the stars.
    void sky(double horizon, bool night = false);
    void skyline(double horizon);
    void landmark(double x, double bottom, double w, double h);
    // A row of houses standing on the horizon, leaving room in front of the landmark box.
    void houses(double horizon, double minH, double maxH, double keepFrom, double keepTo,
                bool lit = false);
    // `count` things drawn from `kinds`, spread over the band between top and bottom; those
    // further back are smaller and drawn first, so nearer ones overlap them.
    void scatter(std::initializer_list<Thing> kinds, double top, double bottom, int count,
                 double scale = 1);
    // Trees of the city's kind along a line.
    void trees(double bottom, int count, double scale);
    void ground(double top, const Colour& c, int style);
    // The back of a room: papered wall, floor, a window to the city and a few paintings.
    void room(double floorTop);

  private:
    Scene& scene_;
    const City& city_;
    const CityLook& look_;
    int landmark_;
    Rng& rng_;
};

// One function a scene kind, each in a file named after it.
void composeStreet(SceneKit& k);
void composePark(SceneKit& k);
void composeHarbour(SceneKit& k);
void composeMarket(SceneKit& k);
void composeBeach(SceneKit& k);
void composeSnowTown(SceneKit& k);
void composeNightCity(SceneKit& k);
void composeStation(SceneKit& k);
void composeCafe(SceneKit& k);
void composeLivingRoom(SceneKit& k);
void composeMuseum(SceneKit& k);
void composeGarden(SceneKit& k);
void composeFarm(SceneKit& k);
void composePlaza(SceneKit& k);

}  // namespace assetkit
