/*
 * Maps each landmark kind to the function that draws it, through one constant array indexed by the
 * enum's value. This works only while LandmarkKind counts up from zero without gaps, ends in
 * Count, and keeps the same order as the array. The array is private to this file, so callers
 * reach it through painter.
 */
#include <iterator>

#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

namespace {

// In the order of LandmarkKind.
const UnitFn kPainters[] = {
    paintStatue,
    paintSkyscraper,
    paintBridge,
    paintFountain,
    paintHouses,
    paintTram,
    paintTower,
    paintLattice,
    paintArch,
    paintPyramid,
    paintCathedral,
    paintOpera,
    paintNeedle,
    paintClockTower,
    paintCastle,
    paintLighthouse,
    paintPalace,
    paintWheel,
    paintDome,
    paintObelisk,
    paintPagoda,
    paintGate,
    paintTemple,
    paintColosseum,
    paintMountain,
    paintSail,
    paintWall,
    paintTotem,
    paintRedeemer,
    paintLionRock,
    paintStoneBridge,
    paintCoveredBridge,
    paintStadium,
    paintSteelArchBridge,
    paintBasculeBridge,
    paintTrussBridge,
    paintBean,
    paintPictureFrame,
    paintPrang,
    paintSpire,
    paintDancingHouse,
    paintFort,
    paintIronLift,
    paintSpireCluster,
    paintTvSphere,
    paintBundledTower,
    paintTaperedTower,
    paintRoundHall,
    paintHall,
    paintCurvedTwins,
    paintBullet,
    paintColumnGate,
    paintGlassDome,
    paintGoldenGate,
    paintLionsGateBridge,
    paintTagusBridge,
    paintTokyoTower,
    paintCnTower,
    paintNSeoulTower,
    paintSkytree,
    paintHarbourCentre,
    paintParkGuell,
    paintTrevi,
    paintBuckinghamFountain,
    paintCasaBatllo,
    paintTurtleTower,
    paintWaterTower,
    paintStStephens,
    paintJakartaCathedral,
    paintBerlinCathedral,
    paintJeronimos,
    paintStateOpera,
    paintHanoiOpera,
    paintGibraltarLighthouse,
    paintAstronomicalClock,
    paintFatahillah,
    paintPragueCastle,
    paintBelemTower,
    paintBuckinghamPalace,
    paintWhiteHouse,
    paintLondonEye,
    paintAinDubai,
    paintNavyPierWheel,
    paintIstiqlal,
    paintStPeters,
    paintMonas,
    paintDemocracyMonument,
};

// The array takes its size from its entries, so a missing or extra one stops the build here. Two
// swapped entries still pass, and would draw the wrong landmark, so check the order by hand.
static_assert(std::size(kPainters) == static_cast<size_t>(LandmarkKind::Count),
              "one painter a landmark kind");

}  // namespace

// Constant-time lookup with no fallback entry; Count is a size, not a kind, and must not be
// passed.
UnitFn painter(LandmarkKind kind) {
    return kPainters[static_cast<size_t>(kind)];
}

}  // namespace assetkit::landmarks
