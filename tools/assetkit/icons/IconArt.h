/*
 * Defines what icon painters share: the drawing space, the outline style, the function signature
 * and a few common shapes. A caller looks up a function with painter() and calls it with the same
 * icon, because some functions serve two icons and choose details from that argument. Many ignore
 * the tint and use fixed colours. Painters draw in the caller's coordinate system and may leave
 * the source colour and line width changed, so state that must survive has to be saved by the
 * caller.
 */
#pragma once

#include <cairo.h>

#include "assetkit/Colour.h"
#include "assetkit/Icons.h"

namespace assetkit::icons {

// Icons are drawn in a unit square centred on the origin with this outline.
inline constexpr double kW = 0.07;
// A stroke straddles its path, so with width kW a circle of radius 0.44 reaches 0.44 + 0.035 =
// 0.475, inside the square's half side of 0.5.
inline constexpr Colour kLine = pal::outline;

using IconFn = void (*)(cairo_t* cr, Icon icon, const Colour& tint);

// The result is a plain function pointer into static code, with nothing to free.
IconFn painter(Icon icon);

// Shapes several icons share.
void gem(cairo_t* cr, double cx, double cy, double s, const Colour& c);
// Size is in the units of the square, as in the 0.62 and 0.8 that painters pass.
void letter(cairo_t* cr, const char* text, double size, const Colour& fill);

// One painter an icon (or a pair drawn alike), each in a file named after it.
void paintGem(cairo_t* cr, Icon icon, const Colour& tint);
void paintFilm(cairo_t* cr, Icon icon, const Colour& tint);
void paintHint(cairo_t* cr, Icon icon, const Colour& tint);
void paintCoin(cairo_t* cr, Icon icon, const Colour& tint);
void paintClock(cairo_t* cr, Icon icon, const Colour& tint);
void paintLock(cairo_t* cr, Icon icon, const Colour& tint);
void paintCamera(cairo_t* cr, Icon icon, const Colour& tint);
void paintPin(cairo_t* cr, Icon icon, const Colour& tint);
void paintCheck(cairo_t* cr, Icon icon, const Colour& tint);
void paintCross(cairo_t* cr, Icon icon, const Colour& tint);
void paintPlus(cairo_t* cr, Icon icon, const Colour& tint);
void paintArrow(cairo_t* cr, Icon icon, const Colour& tint);
void paintGear(cairo_t* cr, Icon icon, const Colour& tint);
void paintInfo(cairo_t* cr, Icon icon, const Colour& tint);
void paintHeart(cairo_t* cr, Icon icon, const Colour& tint);
void paintGift(cairo_t* cr, Icon icon, const Colour& tint);
void paintTrophy(cairo_t* cr, Icon icon, const Colour& tint);
void paintVideo(cairo_t* cr, Icon icon, const Colour& tint);
// Reads the icon to choose its character, so pass the one that was looked up.
void paintDollar(cairo_t* cr, Icon icon, const Colour& tint);
void paintFacebook(cairo_t* cr, Icon icon, const Colour& tint);
void paintApple(cairo_t* cr, Icon icon, const Colour& tint);
void paintStar(cairo_t* cr, Icon icon, const Colour& tint);
void paintInfinity(cairo_t* cr, Icon icon, const Colour& tint);
void paintRetry(cairo_t* cr, Icon icon, const Colour& tint);
void paintWifi(cairo_t* cr, Icon icon, const Colour& tint);
void paintDownload(cairo_t* cr, Icon icon, const Colour& tint);
void paintGlobe(cairo_t* cr, Icon icon, const Colour& tint);
void paintMail(cairo_t* cr, Icon icon, const Colour& tint);
void paintInvite(cairo_t* cr, Icon icon, const Colour& tint);
void paintEdit(cairo_t* cr, Icon icon, const Colour& tint);
void paintHat(cairo_t* cr, Icon icon, const Colour& tint);
void paintTag(cairo_t* cr, Icon icon, const Colour& tint);
void paintQuestion(cairo_t* cr, Icon icon, const Colour& tint);
// Reads the icon to choose the direction it points.
void paintBack(cairo_t* cr, Icon icon, const Colour& tint);
void paintMusic(cairo_t* cr, Icon icon, const Colour& tint);
void paintSpeaker(cairo_t* cr, Icon icon, const Colour& tint);
void paintVibrate(cairo_t* cr, Icon icon, const Colour& tint);
void paintPassport(cairo_t* cr, Icon icon, const Colour& tint);
void paintMap(cairo_t* cr, Icon icon, const Colour& tint);
void paintLeader(cairo_t* cr, Icon icon, const Colour& tint);
void paintPlane(cairo_t* cr, Icon icon, const Colour& tint);

}  // namespace assetkit::icons
