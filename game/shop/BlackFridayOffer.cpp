/*
 * Gives the season offer popup its Black Friday look. A constant table names the pictures, title,
 * font and positions, and initWithParams passes it to the base class.
 */
#include "shop/BlackFridayOffer.h"

namespace {

// Values match the fields of SeasonOffer::Layout by order, so a change there must be repeated
// here. Null pictures fill unused slots.
const SeasonOffer::Layout LAYOUT = {
    {"images/popup/offer/bf_offer_bg.png", {0.f, 30.f}},
    {{"images/popup/offer/bf_offer_textbg.png", {0.f, 14.f}}, {nullptr, {}}, {nullptr, {}}},
    "Black Friday Offer",
    {0.f, 165.f},
    {"images/popup/offer/bf_offer_timebg.png", {0.f, 103.f}},
    "popup_sans_018",
    {20.f, 100.f},
    {-84.f, -88.f},
    {84.f, -88.f},
    {"images/popup/offer/bf_offer_plus.png", {0.f, -88.f}},
    {0.f, -190.f},
    {"images/popup/offer/bf_offer_xbutton.png", {236.f, 224.f}},
    "images/popup/offer/bf_offer_itembg.png",
};

}  // namespace

engine::RefPtr<BlackFridayOffer> BlackFridayOffer::create() {
    return engine::createWith(&BlackFridayOffer::initWithParams);
}

bool BlackFridayOffer::initWithParams() {
    return initWithLayout(LAYOUT);
}
