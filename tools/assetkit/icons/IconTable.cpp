/*
 * Maps each Icon value to its painter by position, so reordering the enum means reordering the
 * table; a painter may fill two slots.
 */
#include <iterator>

#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

namespace {

// In the order of Icon.
const IconFn kPainters[] = {
    paintGem,    paintFilm,     paintHint,     paintCoin,     paintClock,    paintLock,
    paintCamera, paintPin,      paintCheck,    paintCross,    paintPlus,     paintArrow,
    paintGear,   paintInfo,     paintHeart,    paintGift,     paintTrophy,   paintVideo,
    paintDollar, paintDollar,   paintFacebook, paintStar,     paintInfinity, paintRetry,
    paintWifi,   paintDownload, paintGlobe,    paintMail,     paintInvite,   paintEdit,
    paintRetry,  paintHat,      paintTag,      paintQuestion, paintBack,     paintBack,
    paintMusic,  paintSpeaker,  paintVibrate,  paintApple,    paintPassport, paintMap,
    paintLeader, paintPlane,
};

// Checks the length, not the order, and relies on Plane being the last enumerator: 44 entries need
// Plane to be 43.
static_assert(std::size(kPainters) == static_cast<size_t>(Icon::Plane) + 1, "one painter an icon");

}  // namespace

// The value indexes the table directly, so it must be a real enumerator.
IconFn painter(Icon icon) {
    return kPainters[static_cast<size_t>(icon)];
}

}  // namespace assetkit::icons
