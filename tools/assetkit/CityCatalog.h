/*
 * Defines what the generator knows about a city and its four landmarks, and the lookups that reach
 * them. Three orders have to agree: the enumerators, the table rows and the landmark numbers.
 * Names are plain arrays indexed by language position, so a language is found by its place in
 * kLanguages.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "assetkit/Colour.h"

namespace assetkit {

// One drawing a landmark, in the order of the landmark numbers.
enum class LandmarkKind {
    // Values start at 0, so landmark number n has the value n - 1, and each run of four belongs to
    // one city. An enumerator inserted or moved in the middle breaks that match for all those
    // after it.
    StatueOfLiberty,
    EmpireState,
    BrooklynBridge,
    BethesdaFountain,
    GoldenGate,
    PaintedLadies,
    CableCar,
    CoitTower,
    EiffelTower,
    ArcDeTriomphe,
    LouvrePyramid,
    NotreDame,
    SydneyOpera,
    HarbourBridge,
    MacquarieLighthouse,
    SydneyTower,
    CharlesBridge,
    AstronomicalClock,
    PragueCastle,
    DancingHouse,
    CnTower,
    CasaLoma,
    TorontoCityHall,
    GibraltarLighthouse,
    SagradaFamilia,
    ParkGuell,
    CasaBatllo,
    TorreGlories,
    StStephens,
    Schonbrunn,
    Riesenrad,
    StateOpera,
    Monas,
    Istiqlal,
    JakartaCathedral,
    Fatahillah,
    NSeoulTower,
    Gyeongbokgung,
    LotteWorldTower,
    Namdaemun,
    BigBen,
    TowerBridge,
    LondonEye,
    BuckinghamPalace,
    TokyoTower,
    SensoJi,
    Skytree,
    MeijiTorii,
    // Second half of the city table: value 48, landmark number 49, the first one of city 13.
    LionsGateBridge,
    StanleyParkTotems,
    CanadaPlace,
    HarbourCentre,
    Capitol,
    WashingtonMonument,
    LincolnMemorial,
    WhiteHouse,
    BrandenburgGate,
    BerlinTvTower,
    Reichstag,
    BerlinCathedral,
    BurjKhalifa,
    BurjAlArab,
    DubaiFrame,
    AinDubai,
    GrandPalace,
    WatArun,
    DemocracyMonument,
    GiantSwing,
    Colosseum,
    Trevi,
    Pantheon,
    StPeters,
    ChristTheRedeemer,
    Sugarloaf,
    Maracana,
    CopacabanaFort,
    OnePillarPagoda,
    TurtleTower,
    HanoiOpera,
    LongBienBridge,
    WillisTower,
    CloudGate,
    NavyPierWheel,
    BuckinghamFountain,
    ChapelBridge,
    LionMonument,
    Pilatus,
    WaterTower,
    BelemTower,
    TagusBridge,
    Jeronimos,
    SantaJustaLift,
    GreatWall,
    TempleOfHeaven,
    ForbiddenCity,
    BirdsNest,
    // Not a drawing but the number of kinds, 96 for 24 cities of four. It must stay last.
    Count
};

// The eight languages of the text files, in their file order.
inline constexpr std::array<const char*, 8> kLanguages = {"en", "de", "fr", "es",
                                                          "pt", "ko", "ja", "zh"};

using Names = std::array<std::string, 8>;

// One of a city's four sights. The kind has no default value, so it has to be given when a
// Landmark is made.
struct Landmark {
    LandmarkKind kind;
    Names names;
    Colour colour;
};

// The number is the 1-based position in the catalogue. The flag cannot serve as a key: New York,
// San Francisco, Washington and Chicago all carry "us".
struct City {
    int number;
    std::string flag;
    Names names;
    Colour skyTop, skyBottom, ground, accent;
    std::array<Colour, 3> buildings;
    std::array<Landmark, 4> landmarks;
};

// Has no objects of its own; its functions return references into one list that lives until the
// program ends, so callers need not copy.
class CityCatalog {
  public:
    static const std::vector<City>& all();
    static const City& city(int number);
    // Landmark stage numbers run on across cities: city e holds 4e-3 .. 4e.
    static const Landmark& landmark(int number);
};

}  // namespace assetkit
