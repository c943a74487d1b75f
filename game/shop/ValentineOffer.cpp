/*
 * Supplies the Valentine pictures and positions to SeasonOffer, which does all the building and
 * selling.
 */
#include "shop/ValentineOffer.h"

namespace {

// The values follow the order of Layout's fields, so a field added or moved there must be matched
// here. The null title code leaves the title out.
const SeasonOffer::Layout LAYOUT = {
    {"images/popup/offer/valentine_offer_bg.png", {0.f, 0.f}},
    {{nullptr, {}}, {nullptr, {}}, {nullptr, {}}},
    nullptr,
    {},
    {"images/popup/offer/valentine_offer_timebg.png", {0.f, 123.f}},
    "ui_sans_006",
    {28.f, 119.f},
    {-92.f, -68.f},
    {92.f, -68.f},
    {"images/popup/offer/valentine_offer_plus.png", {0.f, -68.f}},
    {0.f, -204.f},
    {"images/popup/offer/valentine_offer_xbutton.png", {277.f, 155.f}},
    "images/popup/offer/valentine_offer_itembg.png",
};

}  // namespace

engine::RefPtr<ValentineOffer> ValentineOffer::create() {
    return engine::createWith(&ValentineOffer::initWithParams);
}

bool ValentineOffer::initWithParams() {
    return initWithLayout(LAYOUT);
}
