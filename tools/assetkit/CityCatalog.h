#pragma once

#include <array>
#include <string>
#include <vector>

#include "assetkit/Colour.h"

namespace assetkit {

// Shapes the landmark painter knows.
enum class LandmarkKind {
    Statue,
    Skyscraper,
    Bridge,
    Fountain,
    Houses,
    Tram,
    Tower,
    Lattice,
    Arch,
    Pyramid,
    Cathedral,
    Opera,
    Needle,
    ClockTower,
    Castle,
    Lighthouse,
    Palace,
    Wheel,
    Dome,
    Obelisk,
    Pagoda,
    Gate,
    Temple,
    Colosseum,
    Mountain,
    Sail,
    Wall,
    Totem,
    Redeemer,       // a figure with arms spread on a summit
    LionRock,       // a lion carved into a cliff face
    StoneBridge,    // stone arches with statues on the parapet
    CoveredBridge,  // a roofed wooden footbridge with its tower
    Stadium,        // an oval bowl wrapped in lattice
    SteelArchBridge,
    BasculeBridge,  // two towers with high walkways
    TrussBridge,
    Bean,          // a mirrored steel sculpture
    PictureFrame,  // two towers joined at the top
    Prang,         // a tiered temple spire
    Spire,         // a supertall of setbacks
    DancingHouse,
    Fort,
    IronLift,
    SpireCluster,  // a basilica of many tall spires
    TvSphere,      // a shaft carrying a ball
    BundledTower,
    TaperedTower,
    RoundHall,  // three round roofs on a terrace
    Hall,       // a palace hall under sweeping double eaves
    CurvedTwins,
    Bullet,
    ColumnGate,  // columns under an attic and a quadriga
    GlassDome,   // a stone parliament under a glass dome
    GoldenGate,
    LionsGateBridge,
    TagusBridge,
    TokyoTower,
    CnTower,
    NSeoulTower,
    Skytree,
    HarbourCentre,
    ParkGuell,
    Trevi,
    BuckinghamFountain,
    CasaBatllo,
    TurtleTower,
    WaterTower,
    StStephens,
    JakartaCathedral,
    BerlinCathedral,
    Jeronimos,
    StateOpera,
    HanoiOpera,
    GibraltarLighthouse,
    AstronomicalClock,
    Fatahillah,
    PragueCastle,
    BelemTower,
    BuckinghamPalace,
    WhiteHouse,
    LondonEye,
    AinDubai,
    NavyPierWheel,
    Istiqlal,
    StPeters,
    Monas,
    DemocracyMonument,
    GrandPalace,
    OnePillarPagoda,
    Namdaemun,
    GiantSwing,
    LincolnMemorial,
    CanadaPlace,
    ForbiddenCity,
    Sugarloaf,
    Maracana,
    Count
};

// The eight languages of the text files, in their file order.
inline constexpr std::array<const char*, 8> kLanguages = {"en", "de", "fr", "es",
                                                          "pt", "ko", "ja", "zh"};

using Names = std::array<std::string, 8>;

struct Landmark {
    LandmarkKind kind;
    Names names;
    Colour colour;
};

struct City {
    int number;
    std::string flag;
    Names names;
    Colour skyTop, skyBottom, ground, accent;
    std::array<Colour, 3> buildings;
    std::array<Landmark, 4> landmarks;
};

class CityCatalog {
  public:
    static const std::vector<City>& all();
    static const City& city(int number);
    // Landmark stage numbers run on across cities: city e holds 4e-3 .. 4e.
    static const Landmark& landmark(int number);
};

}  // namespace assetkit
