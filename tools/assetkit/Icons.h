#pragma once

#include <cairo.h>

#include "assetkit/Colour.h"

namespace assetkit {

enum class Icon {
    Gem,
    Film,
    Hint,
    Coin,
    Clock,
    Lock,
    Camera,
    Pin,
    Check,
    Cross,
    Plus,
    Arrow,
    Gear,
    Info,
    Heart,
    Gift,
    Trophy,
    Video,
    Dollar,
    Won,
    Facebook,
    Star,
    Infinity,
    Retry,
    Wifi,
    Download,
    Globe,
    Mail,
    Invite,
    Edit,
    Swap,
    Hat,
    Tag,
    Question,
    Back,
    More,
    Music,
    Speaker,
    Vibrate,
    Apple,
    Passport,
    Map,
    Leader,
    Plane
};

// Flat, outlined icons drawn into a square of side s centred on (cx, cy).
class Icons {
  public:
    static void draw(cairo_t* cr, Icon icon, double cx, double cy, double s,
                     const Colour& tint = pal::white);
};

}  // namespace assetkit
