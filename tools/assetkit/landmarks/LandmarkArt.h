#pragma once

#include <cairo.h>

#include "assetkit/CityCatalog.h"
#include "assetkit/Colour.h"

namespace assetkit::landmarks {

// Each painter draws in unit space: x in -0.5..0.5, y from 0 (top) to 1 (ground); c is the
// main colour and lw the outline width in those units.
using UnitFn = void (*)(cairo_t* cr, const Colour& c, double lw);

UnitFn painter(LandmarkKind kind);

// Shapes several landmarks share.
void windows(cairo_t* cr, double x, double y, double w, double h, int cols, int rows,
             const Colour& c);
void tri(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
         const Colour& c, double lw);
void dome(cairo_t* cr, double cx, double by, double r, const Colour& c, double lw);
void columns(cairo_t* cr, double x, double y, double w, double h, int n, const Colour& c,
             double lw);
void roofTier(cairo_t* cr, double cx, double y, double half, const Colour& c, double lw);
// Water from top down to the ground line.
void water(cairo_t* cr, double top);
// Strokes the current path as a beam: a dark edge of width w with the colour inside it.
void beam(cairo_t* cr, const Colour& c, double w);
// A main cable from (x0, y0) to (x1, y1) sagging `sag` at mid-span, with hangers to the deck
// at deckY every `step`.
void cable(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double deckY,
           double step, const Colour& c, double lw);
// A window or door with a round top.
void archOpening(cairo_t* cr, double x, double y, double w, double h, const Colour& c, double lw);

void paintStatue(cairo_t* cr, const Colour& c, double lw);
void paintSkyscraper(cairo_t* cr, const Colour& c, double lw);
void paintBridge(cairo_t* cr, const Colour& c, double lw);
void paintFountain(cairo_t* cr, const Colour& c, double lw);
void paintHouses(cairo_t* cr, const Colour& c, double lw);
void paintTram(cairo_t* cr, const Colour& c, double lw);
void paintTower(cairo_t* cr, const Colour& c, double lw);
void paintLattice(cairo_t* cr, const Colour& c, double lw);
void paintArch(cairo_t* cr, const Colour& c, double lw);
void paintPyramid(cairo_t* cr, const Colour& c, double lw);
void paintCathedral(cairo_t* cr, const Colour& c, double lw);
void paintOpera(cairo_t* cr, const Colour& c, double lw);
void paintNeedle(cairo_t* cr, const Colour& c, double lw);
void paintClockTower(cairo_t* cr, const Colour& c, double lw);
void paintCastle(cairo_t* cr, const Colour& c, double lw);
void paintLighthouse(cairo_t* cr, const Colour& c, double lw);
void paintPalace(cairo_t* cr, const Colour& c, double lw);
void paintWheel(cairo_t* cr, const Colour& c, double lw);
void paintDome(cairo_t* cr, const Colour& c, double lw);
void paintObelisk(cairo_t* cr, const Colour& c, double lw);
void paintPagoda(cairo_t* cr, const Colour& c, double lw);
void paintGate(cairo_t* cr, const Colour& c, double lw);
void paintTemple(cairo_t* cr, const Colour& c, double lw);
void paintColosseum(cairo_t* cr, const Colour& c, double lw);
void paintMountain(cairo_t* cr, const Colour& c, double lw);
void paintSail(cairo_t* cr, const Colour& c, double lw);
void paintWall(cairo_t* cr, const Colour& c, double lw);
void paintTotem(cairo_t* cr, const Colour& c, double lw);
void paintRedeemer(cairo_t* cr, const Colour& c, double lw);
void paintLionRock(cairo_t* cr, const Colour& c, double lw);
void paintStoneBridge(cairo_t* cr, const Colour& c, double lw);
void paintCoveredBridge(cairo_t* cr, const Colour& c, double lw);
void paintStadium(cairo_t* cr, const Colour& c, double lw);
void paintSteelArchBridge(cairo_t* cr, const Colour& c, double lw);
void paintBasculeBridge(cairo_t* cr, const Colour& c, double lw);
void paintTrussBridge(cairo_t* cr, const Colour& c, double lw);
void paintBean(cairo_t* cr, const Colour& c, double lw);
void paintPictureFrame(cairo_t* cr, const Colour& c, double lw);
void paintPrang(cairo_t* cr, const Colour& c, double lw);
void paintSpire(cairo_t* cr, const Colour& c, double lw);
void paintDancingHouse(cairo_t* cr, const Colour& c, double lw);
void paintFort(cairo_t* cr, const Colour& c, double lw);
void paintIronLift(cairo_t* cr, const Colour& c, double lw);
void paintSpireCluster(cairo_t* cr, const Colour& c, double lw);
void paintTvSphere(cairo_t* cr, const Colour& c, double lw);
void paintBundledTower(cairo_t* cr, const Colour& c, double lw);
void paintTaperedTower(cairo_t* cr, const Colour& c, double lw);
void paintRoundHall(cairo_t* cr, const Colour& c, double lw);
void paintHall(cairo_t* cr, const Colour& c, double lw);
void paintCurvedTwins(cairo_t* cr, const Colour& c, double lw);
void paintBullet(cairo_t* cr, const Colour& c, double lw);
void paintColumnGate(cairo_t* cr, const Colour& c, double lw);
void paintGlassDome(cairo_t* cr, const Colour& c, double lw);
void paintGoldenGate(cairo_t* cr, const Colour& c, double lw);
void paintLionsGateBridge(cairo_t* cr, const Colour& c, double lw);
void paintTagusBridge(cairo_t* cr, const Colour& c, double lw);
void paintTokyoTower(cairo_t* cr, const Colour& c, double lw);
void paintCnTower(cairo_t* cr, const Colour& c, double lw);
void paintNSeoulTower(cairo_t* cr, const Colour& c, double lw);
void paintSkytree(cairo_t* cr, const Colour& c, double lw);
void paintHarbourCentre(cairo_t* cr, const Colour& c, double lw);
void paintParkGuell(cairo_t* cr, const Colour& c, double lw);
void paintTrevi(cairo_t* cr, const Colour& c, double lw);
void paintBuckinghamFountain(cairo_t* cr, const Colour& c, double lw);
void paintCasaBatllo(cairo_t* cr, const Colour& c, double lw);
void paintTurtleTower(cairo_t* cr, const Colour& c, double lw);
void paintWaterTower(cairo_t* cr, const Colour& c, double lw);
void paintStStephens(cairo_t* cr, const Colour& c, double lw);
void paintJakartaCathedral(cairo_t* cr, const Colour& c, double lw);
void paintBerlinCathedral(cairo_t* cr, const Colour& c, double lw);
void paintJeronimos(cairo_t* cr, const Colour& c, double lw);
void paintStateOpera(cairo_t* cr, const Colour& c, double lw);
void paintHanoiOpera(cairo_t* cr, const Colour& c, double lw);
void paintGibraltarLighthouse(cairo_t* cr, const Colour& c, double lw);
void paintAstronomicalClock(cairo_t* cr, const Colour& c, double lw);
void paintFatahillah(cairo_t* cr, const Colour& c, double lw);
void paintPragueCastle(cairo_t* cr, const Colour& c, double lw);
void paintBelemTower(cairo_t* cr, const Colour& c, double lw);
void paintBuckinghamPalace(cairo_t* cr, const Colour& c, double lw);
void paintWhiteHouse(cairo_t* cr, const Colour& c, double lw);
void paintLondonEye(cairo_t* cr, const Colour& c, double lw);
void paintAinDubai(cairo_t* cr, const Colour& c, double lw);
void paintNavyPierWheel(cairo_t* cr, const Colour& c, double lw);
void paintIstiqlal(cairo_t* cr, const Colour& c, double lw);
void paintStPeters(cairo_t* cr, const Colour& c, double lw);
void paintMonas(cairo_t* cr, const Colour& c, double lw);
void paintDemocracyMonument(cairo_t* cr, const Colour& c, double lw);
void paintGrandPalace(cairo_t* cr, const Colour& c, double lw);
void paintOnePillarPagoda(cairo_t* cr, const Colour& c, double lw);
void paintNamdaemun(cairo_t* cr, const Colour& c, double lw);
void paintGiantSwing(cairo_t* cr, const Colour& c, double lw);
void paintLincolnMemorial(cairo_t* cr, const Colour& c, double lw);
void paintCanadaPlace(cairo_t* cr, const Colour& c, double lw);
void paintForbiddenCity(cairo_t* cr, const Colour& c, double lw);
void paintSugarloaf(cairo_t* cr, const Colour& c, double lw);
void paintMaracana(cairo_t* cr, const Colour& c, double lw);

}  // namespace assetkit::landmarks
