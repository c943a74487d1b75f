#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;

// The ticket to the next city: one of four star brackets is open, free with 45 stars or
// more, else paid in gems. The server records the purchase; closing hands control back to
// the map, which starts the departure once the city's status says the ticket is bought.
class Ticketing : public BasePopup {
  public:
    static constexpr int TICKET_KINDS = 4;
    static constexpr int TAG_TICKET_BUTTON = 10;  // + kind
    static constexpr int TAG_CLOSE_BUTTON = 2;
    static constexpr int TAG_CITY_CARD = 3;
    static constexpr int TAG_STAR_LINE = 4;

    static engine::RefPtr<Ticketing> create();
    bool initWithParams();
    std::string getClassName() const override { return "Ticketing"; }

    // The next city's card: picture, flag, tag and name.
    static engine::RefPtr<engine::Node> getCityContent(int city);
    // The face of ticket button i: its star bracket and price.
    static engine::RefPtr<engine::Node> getStarButton(int kind);
    void onBuyHandler(const std::string& param);
    void onBuyCompleted(bool ok, rapidjson::Document& answer);

    // The kind a city's stars open: 0 (45 or more), 1 (35..44), 2 (25..34), 3 (24 or fewer).
    static int ticketFor(int stars);
    // 0, 19, 29 and 39 gems; 0 outside.
    static int ticketPrice(int kind);

    SpriteButton* getTicketButton(int kind) const;
    SpriteButton* getCloseButton() const;
    // How often the gem shop was asked for because the gems fell short.
    int getGemShopRequests() const { return gemShopRequests; }

    Ticketing() = default;

  private:
    // The gem shop over this popup.
    static engine::RefPtr<BasePopup> makeGemShop();

    int gemShopRequests = 0;
    bool buying = false;
};
