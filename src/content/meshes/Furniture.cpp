/*
 * Draws the street furniture, water features, small houses and landmarks that scenes and buildings
 * place around themselves. A function gets a pen at ground level and builds upwards, keeping a pen
 * wherever several parts must start from one place. Scaling or tilting a kept pen carries over to
 * what is drawn from it, so the code goes back to an earlier pen when a part must stay
 * undistorted.
 */
#include "content/meshes/Scenery.h"

#include "content/kit/Architecture.h"

namespace Zavrinto::Content::Scenery {

using namespace Kit;
using namespace Palette;

void Bench(Pen pen)
{
    for (const float x : {-1.1f, 1.1f})
        pen.At(x, 0).Box({0.25f, 0.6f, 0.9f}, Slate);
    pen.At(0, 0.6f).Box({3, 0.2f, 1}, Wood).At(0, 0.15f, 0.5f).Box({3, 0.7f, 0.2f}, Wood);
}

void StreetLamp(Pen pen)
{
    pen.Lathe({{0.32f, 0}, {0.15f, 4.2f}}, {Slate}, 4)
        .Lathe({{0.35f, 0}, {0.6f, 0.9f}}, {Lamplight}, 4)
        .Cone(0.85f, 0.55f, Slate, 4);
}

void Parasol(Pen pen, Color color)
{
    // The canopy's profile starts 0.25 below the top of the pole, so the rim hangs down around it.
    pen.Lathe({{0.13f, 0}, {0.13f, 2.9f}}, {White}, 4).Lathe({{1.9f, -0.25f}, {1.9f, 0}, {0, 0.9f}}, {color, White});
}

void DeckChair(Pen pen, Color color)
{
    pen.At(0, 0, -0.4f).Box({1.3f, 0.5f, 2.1f}, White, color);
    // The second shift is half the backrest's length and comes after the pitch, so the rest tilts
    // about its lower edge and not its middle.
    pen.At(0, 0.35f, 0.6f).Pitched(-40).At(0, 0, 0.65f).Box({1.3f, 0.2f, 1.3f}, White, color);
}

void Person(Pen pen, Color shirt, Color hair)
{
    const Pen neck = pen.Box({0.7f, 0.7f, 0.45f}, Navy).Taper({1.1f, 0.65f}, {0.8f, 0.5f}, 0.9f, shirt);
    neck.Lathe({{0.3f, 0}, {0.52f, 0.25f}, {0.52f, 0.6f}}, {Peach}, 6)
        .Lathe({{0.56f, 0}, {0.4f, 0.32f}, {0, 0.42f}}, {hair}, 6);
}

void Fountain(Pen pen)
{
    const Pen square = pen.At(0, Pen::Layer).Disc(5.8f, Paving, 12);
    square.Lathe({{4, 0}, {4, 1}, {3.4f, 1}, {3.4f, 0.6f}}, {White}, 10)
        .Disc(3.4f, Water)
        .Ring(1.7f, 2.2f, Shallows, 10);
    // Starting again from the square, the stem begins at 0.6, the level of the water in the basin.
    square.Lathe({{0.8f, 0.6f}, {0.5f, 2.2f}, {1.9f, 2.9f}, {1.6f, 2.9f}}, {White})
        .Disc(1.6f, Shallows, 8)
        .Lathe({{0.2f, 0}, {0.3f, 1.3f}, {0.9f, 1.2f}, {0.6f, 1.9f}, {0, 2.1f}}, {Glint, Foam}, 6);
}

void Pond(Pen pen)
{
    // The scale is passed along the chain, so sand, shallows and deep water form matching ovals.
    // The duck is drawn from the unscaled pen.
    const Pen water =
        pen.At(0, Pen::Layer).Scaled({1, 1, 0.8f}).Disc(5.7f, Sand, 11).Disc(5, Shallows, 11).Disc(3.9f, Water, 9);
    water.At(-2.4f, 0, -1).Disc(0.75f, Leaf, 6).Cone(0.35f, 0.4f, Rose, 4);
    water.At(-1, 0, -2.6f).Disc(0.55f, Leaf, 6);
    Rocks(pen.At(-3.8f, 0, 3.2f));
    Bush(pen.At(3.6f, 0, 3.8f));

    const Pen duck = pen.At(1.4f, 0.4f, 0);
    duck.Scaled({0.8f, 0.7f, 1.2f}).Blob(0.7f, White);
    duck.At(0, 0.7f, -0.55f).Blob(0.4f, White);
    duck.At(0, 0.65f, -0.85f).Pitched(-90).Cone(0.2f, 0.45f, Orange, 4);
}

void Playground(Pen pen)
{
    const Pen sand = pen.Box({11, 0.2f, 10}, Wood).At(0, Pen::Layer).Floor(10.2f, 9.2f, Sand);

    const Pen tower = sand.At(-3, 0, 2.6f);
    const Pen deck = tower.Box({2.4f, 2.4f, 2.4f}, Blue, Wood);
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        deck.Turned(turn).Beam({1, 0, 1}, {1, 2, 1}, 0.25f, White);
    deck.At(0, 2).Taper({3.2f, 3.2f}, {0, 0}, 1.5f, Red);
    // A slide of 4.5 at 29 degrees covers about 2.2 in height. Centred at 1.15, it runs from
    // roughly 2.2, just under the deck at 2.4, down to the sand.
    tower.At(0, 1.15f, -3.1f).Pitched(-29).Box({1.5f, 0.25f, 4.5f}, Orange, Yellow);

    const Pen swing = sand.At(2.4f, 0, 1);
    swing.Beam({-2, 3.8f, 0}, {2, 3.8f, 0}, 0.35f, Red);
    for (const float side : {-1.0f, 1.0f}) {
        swing.Beam({side * 1.9f, 0, -1.4f}, {side * 1.9f, 3.8f, 0}, 0.3f, Teal);
        swing.Beam({side * 1.9f, 0, 1.4f}, {side * 1.9f, 3.8f, 0}, 0.3f, Teal);
        // The ropes lean from z 0 at the bar to -0.6 at the seat, which shows the swing in motion.
        swing.Beam({side * 0.55f, 1, -0.6f}, {side * 0.55f, 3.8f, 0}, 0.12f, Slate);
    }
    swing.At(0, 0.9f, -0.6f).Box({1.5f, 0.2f, 0.7f}, Yellow);
    sand.At(2.5f, 0.6f, -3).Blob(0.65f, Pink);
}

void SmallHouse(Pen pen, int variant)
{
    constexpr std::array WallColors{Cream, Sky, Peach, White, Mint, Butter, Rose};
    constexpr std::array RoofColors{Terracotta, Slate, Brick, Teal, Red};
    // Unsigned arithmetic keeps the indices in range for a negative variant too. Variant 4 takes
    // Mint walls and a Red roof, and 4 % 3 = 1 makes it tall with a hip roof. Variant 5 is low,
    // with Butter walls and a pitched Terracotta roof.
    const unsigned number = unsigned(variant);
    const Color walls = WallColors[number % WallColors.size()];
    const Color roof = RoofColors[number % RoofColors.size()];
    const bool tall = number % 3 == 1;

    const Block house = Walls(pen, {7.5f, tall ? 7 : 4.2f, 6.5f}, walls);
    Door(house.Front(-1.7f), roof, {1.5f, 2.6f});
    Window(house.Front(1.5f, 2.1f), {1.8f, 1.5f});
    Windows(house.Side(0, 2.1f), {2, 1}, {3, 0}, {1.3f, 1.5f});
    if (tall) {
        Windows(house.Front(0, 5.2f), {2, 1}, {3.3f, 0}, {1.3f, 1.5f});
        Windows(house.Side(0, 5.2f), {2, 1}, {3, 0}, {1.3f, 1.5f});
        HipRoof(house, 2.8f, roof);
    } else if (number % 3 == 0) {
        GableRoof(house, 3, roof, walls);
    } else {
        PitchedRoof(house, 2.8f, roof, walls);
    }
    house.Top(1.8f, 1.4f).Box({1.1f, 3.4f, 1.1f}, Brick, Ink);
}

void MarketStall(Pen pen, Color color)
{
    const Pen counter = pen.Box({5, 1.2f, 2.4f}, Cream, Wood);
    // The crates are sunk 0.5 into the counter, so only their upper part shows.
    Crate(counter.At(-1.2f, -0.5f, -0.4f), Orange);
    Crate(counter.At(1.2f, -0.5f, -0.4f), Lime);
    for (const float x : {-2.3f, 2.3f})
        counter.At(x, 0, 0.6f).Box({0.25f, 3, 0.25f}, Wood);
    Awning(counter.At(0, 3.2f, 0.6f), 5.6f, color);
    // The half turn sets this awning back to back with the first, which gives the stall a roof on
    // both sides.
    Awning(counter.At(0, 3.2f, 0.6f).Turned(180), 5.6f, color);
}

void Lighthouse(Pen pen)
{
    constexpr int Bands = 4;
    Pen level = pen.Cylinder(3.6f, 1, Stone);
    for (int band = 0; band < Bands; ++band) {
        // A band narrows by 0.25, the same amount as the next one starts narrower: 2.6 to 2.35,
        // then 2.35 to 2.1. The two numbers must agree or the tower gets ledges.
        const float radius = 2.6f - 0.25f * float(band);
        level = level.Lathe({{radius, 0}, {radius - 0.25f, 2.8f}}, {band % 2 == 0 ? Red : White});
    }
    level.Cylinder(2.3f, 0.5f, Slate).Lathe({{1.3f, 0}, {1.3f, 2}}, {Lamplight}).Cone(1.9f, 1.6f, Red, 8);
}

void Sailboat(Pen pen, Color sail)
{
    const Pen deck = pen.Scaled({1, 1, 2.4f}).Lathe({{0.9f, 0}, {1.4f, 1}, {1.15f, 1}}, {White}, 7);
    deck.Disc(1.15f, Wood, 7);
    // The mast starts from the unscaled pen, since the hull's stretch of 2.4 would distort the
    // sails. The turn lays the sails' flat profile along the boat's length.
    const Pen mast = pen.At(0, 1, -0.5f).Turned(-90);
    mast.Box({0.2f, 6.4f, 0.2f}, Bark);
    mast.Prism({{0.2f, 0.8f}, {0.2f, 6.3f}, {3.3f, 0.8f}}, 0.1f, White);
    mast.Prism({{-2.3f, 0.6f}, {-0.2f, 5.4f}, {-0.2f, 0.6f}}, 0.1f, sail);
}

void Windmill(Pen pen)
{
    pen.Cylinder(3.6f, 3, Brick)
        .Lathe({{3.2f, 0}, {2.1f, 6}}, {Cream})
        .Lathe({{2.6f, 0}, {2, 1.7f}, {0, 3}}, {Terracotta});
    Door(pen.At(0, 0, -3.35f), Teal, {1.4f, 2.4f});
    pen.Beam(WindmillHub + Vector3(0, 0, 1.5f), WindmillHub, 0.6f, Bark);
}

// Drawn around its own origin, because the model table places the sails at WindmillHub and spins
// them there.
void WindmillSails(Pen pen)
{
    pen.Blob(0.6f, Red);
    for (const float turn : {20.0f, 110.0f, 200.0f, 290.0f}) {
        const Pen arm = pen.Rolled(turn);
        arm.Box({0.3f, 5.6f, 0.3f}, Bark);
        arm.At(0.8f, 1.4f).Box({1.4f, 4.1f, 0.12f}, White);
    }
}

} // namespace Zavrinto::Content::Scenery
