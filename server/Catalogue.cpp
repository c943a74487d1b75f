/*
 * Holds the fixed product table and looks products up by id with a linear scan.
 */
#include "server/Catalogue.h"

#include <array>

namespace server {

namespace {

// Values follow the field order of Product. Each row has either a gem price or a dollar price,
// never both, which is what isGemProduct and isStoreProduct rely on. Offer rows grant both
// bundles: 310 and 310 make 620 gems.
constexpr std::array<Product, 21> kProducts = {{
    {"5dc9964a531c0", 3, 5, 25, 0, 0, 0, 0},
    {"5dc9968ef00e7", 3, 10, 45, 0, 0, 0, 0},
    {"5dc996b36ae72", 3, 20, 80, 0, 0, 0, 0},
    {"5ab637adb743b", 4, 100, 0, 99, 0, 1, 0},
    {"5ab637d3a2052", 4, 310, 0, 299, 0, 2, 0},
    {"5ab637fa25fb7", 4, 630, 0, 599, 0, 3, 0},
    {"5ab6381d31bd1", 4, 1130, 0, 999, 0, 4, 0},
    {"5ab6384437ae8", 4, 2400, 0, 1999, 0, 5, 0},
    {"5ab638690fda8", 4, 6100, 0, 4999, 0, 6, 0},
    {"5ab635ff5a6f6", 5, 1, 29, 0, 0, 0, 0},
    {"5ab6364d8e62f", 5, 3, 79, 0, 0, 0, 0},
    {"5ab6367a117ba", 5, 5, 109, 0, 0, 0, 0},
    {"5b8645b8526b9", 5, 10, 203, 0, 0, 0, 0},
    {"5ab50654c79a5", 8, 1, 39, 0, 0, 0, 0},
    {"5cf75802207dc", 4, 310, 0, 199, 310, 0, 1},
    {"5fb234c515edd", 4, 100, 0, 99, 100, 0, 2},
    {"5fb234feb3679", 4, 310, 0, 299, 310, 0, 2},
    {"5fb2352a9858e", 4, 630, 0, 599, 630, 0, 2},
    {"5fb2355ba6f8d", 4, 1130, 0, 999, 1130, 0, 2},
    {"5fb2358286ed6", 4, 2400, 0, 1999, 2400, 0, 2},
    {"5fb235af55bfb", 4, 6100, 0, 4999, 6100, 0, 2},
}};

}  // namespace

const Product* Catalogue::find(std::string_view productId) {
    for (const Product& p : kProducts) {
        if (p.id == productId) {
            // Points into the constant table, so it stays valid for the whole run and is not the
            // caller's to free.
            return &p;
        }
    }
    return nullptr;
}

}  // namespace server
