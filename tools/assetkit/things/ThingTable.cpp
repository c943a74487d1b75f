/*
 * Holds the fixed table that ties each Thing to its name, sky flag, fair changes and painter, and
 * answers art() from it. The lookup is a plain array index, so a row's position must equal its
 * enumerator's value. Masks are put together from the short constants below, and a zero mask marks
 * backdrops such as the road, the water or the floor, which no change suits. The table is
 * constant, so callers share the same records and cannot alter them.
 */
#include <array>

#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

namespace {

// X and D each join two opposite changes, so a thing that may be removed may also be added, and
// one that may gain its detail may also lose it. The others stand for one change each. The sun's D
// thus allows Detail and LoseDetail and nothing else. Give D only to a thing whose painter acts on
// its detail argument, or the change would leave the picture the same.
constexpr unsigned R = bit(Change::Recolour), X = bit(Change::Remove) | bit(Change::Add),
                   D = bit(Change::Detail) | bit(Change::LoseDetail), F = bit(Change::Flip),
                   S = bit(Change::Resize), M = bit(Change::Move), P = bit(Change::Pattern);

// In the order of Thing.
const ThingArt kArt[] = {
    {Thing::Cloud, "cloud", true, X | S | M, paintCloud},
    {Thing::Bird, "bird", true, R | X | F | M, paintBird},
    {Thing::Sun, "sun", true, D, paintSun},
    {Thing::Balloon, "balloon", true, R | X | S | M, paintBalloon},
    {Thing::Kite, "kite", true, R | X | F, paintKite},
    {Thing::Tree, "tree", false, R | D | S, paintTree},
    {Thing::Bush, "bush", false, R | X | S, paintBush},
    {Thing::Lamp, "lamp", false, R | X | S | M, paintLamp},
    {Thing::Bench, "bench", false, R | X | M, paintBench},
    {Thing::Car, "car", false, R | D | F | M, paintCar},
    {Thing::Building, "building", false, R, paintBuilding},
    {Thing::Window, "window", false, D, paintWindow},
    {Thing::Awning, "awning", false, R | D | P, paintAwning},
    {Thing::Sign, "sign", false, R | X | D | P, paintSign},
    {Thing::Flag, "flag", false, R | X | F, paintFlag},
    {Thing::Flower, "flower", false, R | X | M, paintFlower},
    {Thing::Cat, "cat", false, R | X | D | F | M, paintCat},
    {Thing::Critter, "friend", false, R | X | D | M, paintCritter},
    {Thing::Boat, "boat", false, R | D | F | S | M, paintBoat},
    {Thing::Umbrella, "umbrella", false, R | X | S | P, paintUmbrella},
    {Thing::Hydrant, "hydrant", false, R | X | M, paintHydrant},
    {Thing::Mailbox, "mailbox", false, R | X | M, paintMailbox},
    {Thing::Landmark, "landmark", false, R | D, paintLandmark},
    {Thing::Skyline, "skyline", false, 0, paintSkyline},
    {Thing::Ground, "ground", false, 0, paintGround},
    {Thing::Road, "road", false, 0, paintRoad},
    {Thing::Water, "water", false, 0, paintWater},
    {Thing::Sky, "sky", false, 0, paintSky},
    {Thing::Moon, "moon", true, D | S | M, paintMoon},
    {Thing::Star, "star", true, X | R, paintStar},
    {Thing::Palm, "palm", false, R | D | S | F, paintPalm},
    {Thing::BeachBall, "ball", false, R | X | M | P, paintBeachBall},
    {Thing::Sandcastle, "sandcastle", false, D | S | X, paintSandcastle},
    {Thing::Crab, "crab", false, R | X | M | F, paintCrab},
    {Thing::Snowman, "snowman", false, R | D | X | S, paintSnowman},
    {Thing::Stall, "stall", false, R | D | P, paintStall},
    {Thing::Crate, "crate", false, R | X | M, paintCrate},
    {Thing::Fence, "fence", false, R | D, paintFence},
    {Thing::Barn, "barn", false, R | D, paintBarn},
    {Thing::Cow, "cow", false, R | X | F | M | D, paintCow},
    {Thing::HayBale, "hay", false, X | S | M, paintHayBale},
    {Thing::Train, "train", false, R | D | P, paintTrain},
    {Thing::Clock, "clock", false, R | D | S, paintClock},
    {Thing::Fountain, "fountain", false, R | D, paintBethesdaFountain},
    {Thing::Gnome, "gnome", false, R | X | F | M, paintGnome},
    {Thing::Wall, "wall", false, 0, paintGreatWall},
    {Thing::Floor, "floor", false, 0, paintFloor},
    {Thing::Table, "table", false, R | S, paintTable},
    {Thing::Chair, "chair", false, R | X | F | M, paintChair},
    {Thing::Cup, "cup", false, R | X | M | D, paintCup},
    {Thing::Painting, "painting", false, R | X | P | S, paintPainting},
    {Thing::Plant, "plant", false, R | X | S | M | D, paintPlant},
    {Thing::Shelf, "shelf", false, R | D, paintShelf},
    {Thing::Sofa, "sofa", false, R | D, paintSofa},
    {Thing::Vase, "vase", false, R | X | M | P, paintVase},
    {Thing::Rug, "rug", false, R | P, paintRug},
    {Thing::Bust, "bust", false, R | X | F | D, paintBust},
};

// The array takes its size from its rows, so a forgotten or extra row stops the build here. Only
// the number is compared: two swapped rows would still compile, and the order has to be kept by
// hand.
static_assert(std::size(kArt) == static_cast<size_t>(Thing::Count), "one entry a thing");

}  // namespace

// No range check is made, and Thing::Count would index one past the last row. The reference points
// into static storage and stays valid for the whole run.
const ThingArt& art(Thing t) {
    return kArt[static_cast<size_t>(t)];
}

}  // namespace assetkit::things
