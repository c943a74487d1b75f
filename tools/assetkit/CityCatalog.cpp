/*
 * Turns the two halves of the raw city table into City objects and finds cities and landmarks by
 * number. The list is built on the first lookup and shared by every later one. Numbers start at 1
 * and follow row order, first half before second, so a row's position is its identity. Landmark
 * lookup goes through city lookup, which does the range check.
 */
#include "assetkit/CityCatalog.h"

#include <sstream>

#include "assetkit/CityRows.h"

namespace assetkit {

namespace {

// Cuts a row string at its bars into the eight language slots. With fewer than eight parts the
// remaining slots stay empty, and parts after the eighth are dropped. An empty part between two
// bars keeps its slot, so later languages do not shift. The pointer must not be null, since a
// string is built from it.
Names split(const char* line) {
    Names n;
    std::stringstream ss(line);
    std::string part;
    size_t i = 0;
    while (std::getline(ss, part, '|') && i < n.size()) {
        n[i++] = part;
    }
    return n;
}

std::vector<City> build() {
    std::vector<City> out;
    // Counts on across both halves: the first has 12 rows, so the second starts with city 13.
    int n = 1;
    for (auto part : {CityRows::firstHalf(), CityRows::secondHalf()}) {
        for (const CityRow& r : part) {
            City c;
            c.number = n++;
            c.flag = r.flag;
            c.names = split(r.names);
            c.skyTop = Colour::hex(r.skyTop);
            c.skyBottom = Colour::hex(r.skyBottom);
            c.ground = Colour::hex(r.ground);
            c.accent = Colour::hex(r.accent);
            c.buildings = {Colour::hex(r.b0), Colour::hex(r.b1), Colour::hex(r.b2)};
            for (int i = 0; i < 4; ++i) {
                // Kind, name and colour are matched by index alone, so the three arrays of a row
                // must list the landmarks in the same order.
                c.landmarks[i] = Landmark{r.k[i], split(r.ln[i]), Colour::hex(r.lc[i])};
            }
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

const std::vector<City>& CityCatalog::all() {
    // A function-local static is initialised once, even when threads race for the first call.
    // References handed out by the lookups stay valid because the list is const and never grows.
    static const std::vector<City> cities = build();
    return cities;
}

const City& CityCatalog::city(int number) {
    // The check is left to at(), which throws std::out_of_range. City 0 becomes -1, which the cast
    // turns into a huge index, so it throws as well.
    return all().at(static_cast<size_t>(number - 1));
}

// Numbers must start at 1. Landmark 20 gives 19 / 4 + 1 = city 5 and 19 % 4 = slot 3, the last one
// of Prague. Landmark 97 would need city 25 and makes city() throw.
const Landmark& CityCatalog::landmark(int number) {
    const City& c = city((number - 1) / 4 + 1);
    return c.landmarks[static_cast<size_t>((number - 1) % 4)];
}

}  // namespace assetkit
