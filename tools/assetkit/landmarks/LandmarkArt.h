/*
 * Declares the landmark painters, the shapes they share and the lookup that picks a painter by
 * kind. A caller gets a function from painter, sets up the cairo transform so that unit space
 * lands where the picture belongs, and calls it with a colour and line width. Cairo scales line
 * widths by the transform in force when it strokes, so lw grows and shrinks with the picture.
 * Painters work from back to front, and many leave their own source colour and line width set on
 * cr, so a caller that needs its old state must save and restore it.
 */
#pragma once

#include <cairo.h>

#include "assetkit/CityCatalog.h"
#include "assetkit/Colour.h"

namespace assetkit::landmarks {

// Each painter draws in unit space: x in -0.5..0.5, y from 0 (top) to 1 (ground); c is the
// main colour and lw the outline width in those units.
using UnitFn = void (*)(cairo_t* cr, const Colour& c, double lw);

// kind must be below LandmarkKind::Count, because its value is used directly as an array index.
// The result points to an ordinary function, so there is nothing to free and it can be kept. A new
// kind needs its enumerator, a painter declared below and a table entry at the matching position.
UnitFn painter(LandmarkKind kind);

// Shapes several landmarks share.
void windows(cairo_t* cr, double x, double y, double w, double h, int cols, int rows,
             const Colour& c);
// The corners are joined in the order given; spires and pinnacles mostly pass left foot, tip,
// right foot.
void tri(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
         const Colour& c, double lw);
// by is the y of the flat base, and the crown lies r above it, at by - r. Callers rely on this to
// place finials: a base of 0.51 with r = 0.3 puts the finial's foot at 0.21.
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

// One painter a landmark, in the order of LandmarkKind, each in the file named after it.
void paintStatueOfLiberty(cairo_t* cr, const Colour& c, double lw);
void paintEmpireState(cairo_t* cr, const Colour& c, double lw);
void paintBrooklynBridge(cairo_t* cr, const Colour& c, double lw);
void paintBethesdaFountain(cairo_t* cr, const Colour& c, double lw);
// The cables are drawn before the deck and towers, which hide their ends; keep that order when
// moving any of them.
void paintGoldenGate(cairo_t* cr, const Colour& c, double lw);
void paintPaintedLadies(cairo_t* cr, const Colour& c, double lw);
void paintCableCar(cairo_t* cr, const Colour& c, double lw);
void paintCoitTower(cairo_t* cr, const Colour& c, double lw);
void paintEiffelTower(cairo_t* cr, const Colour& c, double lw);
void paintArcDeTriomphe(cairo_t* cr, const Colour& c, double lw);
void paintLouvrePyramid(cairo_t* cr, const Colour& c, double lw);
void paintNotreDame(cairo_t* cr, const Colour& c, double lw);
void paintSydneyOpera(cairo_t* cr, const Colour& c, double lw);
void paintHarbourBridge(cairo_t* cr, const Colour& c, double lw);
void paintMacquarieLighthouse(cairo_t* cr, const Colour& c, double lw);
void paintSydneyTower(cairo_t* cr, const Colour& c, double lw);
void paintCharlesBridge(cairo_t* cr, const Colour& c, double lw);
void paintAstronomicalClock(cairo_t* cr, const Colour& c, double lw);
void paintPragueCastle(cairo_t* cr, const Colour& c, double lw);
void paintDancingHouse(cairo_t* cr, const Colour& c, double lw);
void paintCnTower(cairo_t* cr, const Colour& c, double lw);
void paintCasaLoma(cairo_t* cr, const Colour& c, double lw);
void paintTorontoCityHall(cairo_t* cr, const Colour& c, double lw);
void paintGibraltarLighthouse(cairo_t* cr, const Colour& c, double lw);
void paintSagradaFamilia(cairo_t* cr, const Colour& c, double lw);
void paintParkGuell(cairo_t* cr, const Colour& c, double lw);
void paintCasaBatllo(cairo_t* cr, const Colour& c, double lw);
void paintTorreGlories(cairo_t* cr, const Colour& c, double lw);
void paintStStephens(cairo_t* cr, const Colour& c, double lw);
void paintSchonbrunn(cairo_t* cr, const Colour& c, double lw);
void paintRiesenrad(cairo_t* cr, const Colour& c, double lw);
void paintStateOpera(cairo_t* cr, const Colour& c, double lw);
void paintMonas(cairo_t* cr, const Colour& c, double lw);
// The dome's base is at 0.51, slightly below the hall's top at 0.5, so the two join without a gap.
void paintIstiqlal(cairo_t* cr, const Colour& c, double lw);
void paintJakartaCathedral(cairo_t* cr, const Colour& c, double lw);
void paintFatahillah(cairo_t* cr, const Colour& c, double lw);
void paintNSeoulTower(cairo_t* cr, const Colour& c, double lw);
void paintGyeongbokgung(cairo_t* cr, const Colour& c, double lw);
void paintLotteWorldTower(cairo_t* cr, const Colour& c, double lw);
void paintNamdaemun(cairo_t* cr, const Colour& c, double lw);
void paintBigBen(cairo_t* cr, const Colour& c, double lw);
void paintTowerBridge(cairo_t* cr, const Colour& c, double lw);
void paintLondonEye(cairo_t* cr, const Colour& c, double lw);
void paintBuckinghamPalace(cairo_t* cr, const Colour& c, double lw);
void paintTokyoTower(cairo_t* cr, const Colour& c, double lw);
void paintSensoJi(cairo_t* cr, const Colour& c, double lw);
void paintSkytree(cairo_t* cr, const Colour& c, double lw);
void paintMeijiTorii(cairo_t* cr, const Colour& c, double lw);
void paintLionsGateBridge(cairo_t* cr, const Colour& c, double lw);
void paintStanleyParkTotems(cairo_t* cr, const Colour& c, double lw);
void paintCanadaPlace(cairo_t* cr, const Colour& c, double lw);
void paintHarbourCentre(cairo_t* cr, const Colour& c, double lw);
void paintCapitol(cairo_t* cr, const Colour& c, double lw);
void paintWashingtonMonument(cairo_t* cr, const Colour& c, double lw);
// The seated figure is drawn before the columns, and columns 5 and 6 of the twelve are skipped
// because they would stand in front of it.
void paintLincolnMemorial(cairo_t* cr, const Colour& c, double lw);
void paintWhiteHouse(cairo_t* cr, const Colour& c, double lw);
void paintBrandenburgGate(cairo_t* cr, const Colour& c, double lw);
void paintBerlinTvTower(cairo_t* cr, const Colour& c, double lw);
void paintReichstag(cairo_t* cr, const Colour& c, double lw);
void paintBerlinCathedral(cairo_t* cr, const Colour& c, double lw);
void paintBurjKhalifa(cairo_t* cr, const Colour& c, double lw);
void paintBurjAlArab(cairo_t* cr, const Colour& c, double lw);
void paintDubaiFrame(cairo_t* cr, const Colour& c, double lw);
void paintAinDubai(cairo_t* cr, const Colour& c, double lw);
void paintGrandPalace(cairo_t* cr, const Colour& c, double lw);
void paintWatArun(cairo_t* cr, const Colour& c, double lw);
void paintDemocracyMonument(cairo_t* cr, const Colour& c, double lw);
// The posts lean because their centres move from 0.2 at the foot to 0.16 at the top. The crossbeam
// comes after them to cover their upper ends.
void paintGiantSwing(cairo_t* cr, const Colour& c, double lw);
void paintColosseum(cairo_t* cr, const Colour& c, double lw);
void paintTrevi(cairo_t* cr, const Colour& c, double lw);
void paintPantheon(cairo_t* cr, const Colour& c, double lw);
void paintStPeters(cairo_t* cr, const Colour& c, double lw);
void paintChristTheRedeemer(cairo_t* cr, const Colour& c, double lw);
void paintSugarloaf(cairo_t* cr, const Colour& c, double lw);
void paintMaracana(cairo_t* cr, const Colour& c, double lw);
void paintCopacabanaFort(cairo_t* cr, const Colour& c, double lw);
void paintOnePillarPagoda(cairo_t* cr, const Colour& c, double lw);
void paintTurtleTower(cairo_t* cr, const Colour& c, double lw);
void paintHanoiOpera(cairo_t* cr, const Colour& c, double lw);
void paintLongBienBridge(cairo_t* cr, const Colour& c, double lw);
void paintWillisTower(cairo_t* cr, const Colour& c, double lw);
void paintCloudGate(cairo_t* cr, const Colour& c, double lw);
void paintNavyPierWheel(cairo_t* cr, const Colour& c, double lw);
void paintBuckinghamFountain(cairo_t* cr, const Colour& c, double lw);
void paintChapelBridge(cairo_t* cr, const Colour& c, double lw);
void paintLionMonument(cairo_t* cr, const Colour& c, double lw);
void paintPilatus(cairo_t* cr, const Colour& c, double lw);
void paintWaterTower(cairo_t* cr, const Colour& c, double lw);
void paintBelemTower(cairo_t* cr, const Colour& c, double lw);
void paintTagusBridge(cairo_t* cr, const Colour& c, double lw);
// The portal is painted over the finished window rows, so it hides the fourth window in each row
// and part of the fifth.
void paintJeronimos(cairo_t* cr, const Colour& c, double lw);
void paintSantaJustaLift(cairo_t* cr, const Colour& c, double lw);
// The wall's height comes from a function that repeats the corners of the near ridge, such as y =
// 0.66 at x = -0.25. Moving a corner means changing both the polygon and the slopes, or the wall
// leaves the hill.
void paintGreatWall(cairo_t* cr, const Colour& c, double lw);
void paintTempleOfHeaven(cairo_t* cr, const Colour& c, double lw);
void paintForbiddenCity(cairo_t* cr, const Colour& c, double lw);
void paintBirdsNest(cairo_t* cr, const Colour& c, double lw);

}  // namespace assetkit::landmarks
