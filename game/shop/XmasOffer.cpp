/*
 * Hands a constant table of images, a font and positions to initWithLayout; create() reaches that
 * step by passing initWithParams to createWith.
 */
#include "shop/XmasOffer.h"

namespace {

// Values match the Layout members by position, so a new entry must go exactly where
// SeasonOffer::Layout declares it.
const SeasonOffer::Layout LAYOUT = {
    {"images/popup/offer/xmas_offer_bg.png", {0.f, -74.f}},
    {{"images/popup/offer/xmas_offer_cha.png", {0.f, 211.f}},
     {"images/popup/offer/xmas_offer_title.png", {0.f, 251.f}},
     {"images/popup/offer/xmas_offer_cbg.png", {0.f, -82.f}}},
    nullptr,
    {},
    {"images/popup/offer/xmas_offer_timebg.png", {0.f, 53.f}},
    "ui_sans_004",
    {28.f, 48.f},
    {-92.f, -107.f},
    {92.f, -107.f},
    {"images/popup/offer/bf_offer_plus.png", {0.f, -107.f}},
    {0.f, -222.f},
    {"images/popup/offer/bf_offer_xbutton.png", {243.f, 97.f}},
    "images/popup/offer/bf_offer_itembg.png",
};

}  // namespace

engine::RefPtr<XmasOffer> XmasOffer::create() {
    return engine::createWith(&XmasOffer::initWithParams);
}

bool XmasOffer::initWithParams() {
    return initWithLayout(LAYOUT);
}
