/*
 * Draws what a player can build, as chains of simple shapes. Many pieces begin with a base or a
 * block of walls, and the pens taken from it carry the details, so moving the base moves what
 * stands on it. Flat colours are kept at least one Pen::Layer apart, since surfaces at the same
 * height would flicker. The big wheel comes in two drawings, a stand on the ground and a wheel
 * around its own hub, which FerrisWheelHub brings together.
 */
#include "content/meshes/Structures.h"

#include "content/kit/Architecture.h"
#include "content/meshes/Scenery.h"

namespace Zavrinto::Content::Structures {

using namespace Kit;
using namespace Palette;

namespace {

void SwimRing(Pen pen, Color color)
{
    // The profile runs up the outside, over the top and down the inside, and stays open
    // underneath, where the ring lies on something.
    pen.Lathe({{1.2f, 0}, {1.1f, 0.4f}, {0.7f, 0.4f}, {0.55f, 0}}, {color, White});
}

void Wake(Pen pen, float length)
{
    // A disc squeezed across x: a length of 15 gives foam 15 long and 6.3 wide. It lies two layers
    // up, clear of the water.
    pen.At(0, 2 * Pen::Layer).Scaled({0.42f, 1, 1}).Disc(length / 2, Foam);
}

} // namespace

void Villa(Pen pen)
{
    const Block wing = Walls(pen.At(3.4f, 0, 3), {8.6f, 5, 8.4f}, Cream);
    PitchedRoof(wing, 3.4f, Terracotta, Cream);
    Glazing(wing.Front(0.4f, 2.3f), {5.4f, 3}, 3);
    Windows(wing.Side(0, 2.7f), {2, 1}, {3.6f, 0});
    Awning(wing.Front(0.4f, 4.5f).At(0, 0, -0.6f), 6.4f, Teal);

    // The house reaches to x = 0.4 and the wing begins at -0.9, so the blocks overlap and leave no
    // gap between them.
    const Block house = Walls(pen.At(-3.6f, 0, 1.6f), {8, 9, 11.4f}, White);
    GableRoof(house, 3.8f, Terracotta, White);
    Chimney(house.Top(2, 3), 4.2f);
    Door(house.Front(1.6f, 0.35f), Teal);
    Steps(house.Front(1.6f), 3, 1);
    Window(house.Front(-1.8f, 2.4f), {2, 2}, Teal);
    Glazing(house.Front(0, 6.8f), {4.2f, 2.6f}, 2, Teal);
    Balcony(house.Front(0, 4.8f), 5.6f, Wood);
    // At 10.3 the dial is above the walls, which end at 9, and so sits on the gable. A steeper or
    // lower roof would need it moved.
    house.Front(0, 10.3f).Dial(0.85f, Teal).Dial(0.6f, Glass);

    Scenery::DeckChair(pen.At(4.2f, 0, -3.8f).Box({7, 0.3f, 5}, Wood).At(1.5f, 0, -0.6f), Yellow);
    Scenery::FlowerBed(pen.At(-5.8f, 0, -5.8f));
    // Measured from the ground, so 0.3 repeats the height of the wooden deck on which the pot
    // stands.
    PottedPlant(pen.At(1.6f, 0.3f, -5.3f));
}

void FencedGarden(Pen pen)
{
    constexpr float Half = 7;
    pen.At(0, Pen::Layer).Floor(2 * Half + 1, 2 * Half + 1, Lawn);
    PicketFence(pen.At(0, 0, Half), 2 * Half);
    for (const float side : {-1.0f, 1.0f}) {
        PicketFence(pen.At(side * Half, 0).Turned(-90), 2 * Half);
        // The front fence is two runs of 5.2 centred at 4.4 to each side. They end 1.8 from the
        // middle, behind the gate posts at 1.6, and leave the way in open.
        PicketFence(pen.At(side * 4.4f, 0, -Half), 5.2f);
        pen.At(side * 1.6f, 0, -Half).Box({0.45f, 4, 0.45f}, White);
        pen.At(side * 1.4f, 4.2f, -Half).Blob(0.8f, Pink);
        Scenery::FlowerBed(pen.At(side * 3.9f, 0, -3.4f), side < 0 ? Red : Yellow);
    }
    pen.At(0, 4, -Half).Box({4.4f, 0.35f, 1}, White).At(0, 0.3f).Blob(0.8f, Leaf);
    // The stones lie two layers up because the lawn already takes the first.
    for (const float z : {-6.0f, -4.0f, -2.0f, 0.0f})
        pen.At(0, 2 * Pen::Layer, z).Disc(0.85f, Paving, 6);
    Scenery::FlowerBed(pen.At(3.9f, 0, 0.2f), Lilac);
    Scenery::BlossomTree(pen.At(-3.8f, 0, 3.6f));
    Scenery::Bench(pen.At(1.4f, 0, 4.2f));
}

void Garage(Pen pen)
{
    // The drive runs back to z = -1.8 and the garage begins at -2.3, so the slab goes under the
    // wall and no strip of ground shows.
    pen.At(0, 0, -4.8f).Box({9.4f, 0.15f, 6}, Pavement);
    const Block garage = Walls(pen.At(0, 0, 2.4f), {10.4f, 5.4f, 9.4f}, Cream);
    GableRoof(garage, 3.4f, Terracotta, White);
    const Pen door = garage.Front(0, 2.2f).Panel(8, 4.5f, White).Panel(7.3f, 4, Teal);
    // The windows take the top of the door at 1.2, and the three grooves below keep to 0.4 and
    // lower.
    Windows(door.At(0, 1.2f), {4, 1}, {1.7f, 0}, {1, 0.6f}, Teal);
    for (const float y : {-1.2f, -0.4f, 0.4f})
        door.At(0, y).Panel(7.3f, 0.12f, Mint);
    garage.Front(0, 6.7f).Panel(2.2f, 1.5f, Red).Panel(1.8f, 1.1f, White);
    // The ring stands 0.8 out from the wall, in front of the board.
    garage.Front(0, 6.1f).At(0, 0, -0.8f).Ring(0.42f, 0.65f, Orange, 8);
    Windows(garage.Side(0, 3), {2, 1}, {4, 0}, {1.8f, 1.6f});
    pen.At(6.6f, 0, -1).Cylinder(0.8f, 1.7f, Green).Cone(0.95f, 0.4f, Pine, 8);
    pen.At(3, 0.7f, -5.6f).Ball(0.55f, Orange, 6);
}

void ParkedConvertible(Pen pen)
{
    const Pen drive = pen.Box({8.6f, 0.15f, 13.5f}, Pavement).At(0, Pen::Layer).Floor(7.4f, 12.3f, Paving);
    // The car is enlarged to suit the plot: 5 long becomes 9.5, which still fits the paving of
    // 12.3.
    Scenery::Convertible(drive.Scaled(1.9f));
}

void SwimmingPool(Pen pen)
{
    const Pen deck = pen.Box({15.5f, 0.5f, 14}, Wood, Paving).At(0, Pen::Layer);
    // The pool is painted on the deck as flat layers, not sunk into it. The last floor is 0.6
    // smaller each way and shifted by 0.3, so it is flush with the water at +x and -z and leaves a
    // darker strip along the other two sides. Whatever is placed from this pen shares that shift.
    const Pen water = deck.At(0, 0, -2)
                          .Floor(13.4f, 8.4f, White)
                          .Floor(12.2f, 7.2f, Water)
                          .At(0.3f, 0, -0.3f)
                          .Floor(11.6f, 6.6f, Shallows);
    SwimRing(water.At(2.6f, 0, -0.8f), Red);
    water.At(-0.6f, 0.3f, 1.2f).Ball(0.6f, Yellow, 6);
    // The board is centred 1.3 past its base and reaches x = -3.3, well over the water, whose rim
    // begins at -6.7.
    deck.At(-6.6f, 0, -2).Box({1.2f, 0.8f, 1.2f}, Steel).At(1.3f, 0).Box({4, 0.2f, 1.4f}, White, Blue);
    Scenery::DeckChair(deck.At(0.4f, 0, 4.6f), Pink);
    Scenery::DeckChair(deck.At(5.2f, 0, 4.6f), Teal);
    Scenery::Parasol(deck.At(2.8f, 0, 5.2f).Scaled(1.25f), Orange);
    Scenery::PalmTree(deck.At(-5.6f, 0, 4.6f).Scaled(0.85f));
}

void BeachLounge(Pen pen)
{
    const Pen deck = pen.At(0, 0, 2.6f).Box({14, 0.5f, 9}, Bark, Wood);
    const Pen bar = deck.At(-2.8f, 0, 0.4f);
    // Counter, top and pole add up to 1.6 + 0.25 + 3.4 = 5.25, so the pole ends inside the roof,
    // which is set at 5.
    bar.Lathe({{2.6f, 0}, {2.6f, 1.6f}}, {Teal, White}, 12)
        .Cylinder(3, 0.25f, Cream, 12)
        .Lathe({{0.4f, 0}, {0.4f, 3.4f}}, {Bark}, 4);
    bar.At(0, 5).Lathe({{4.3f, -0.4f}, {4.2f, 0}, {2, 1.5f}, {2.2f, 1.5f}, {0, 3.4f}}, {Butter, Gold}, 12);
    // Turning first keeps the stools on a circle around the bar. At 3.8 with a radius of 0.55 they
    // stand 0.25 clear of the counter's top.
    for (const float turn : {10.0f, -40.0f, -90.0f})
        bar.Turned(turn).At(0, 0, -3.8f).Cylinder(0.55f, 1.1f, Red, 6);
    Scenery::PalmTree(deck.At(3.6f, 0, 1.4f).Scaled(1.15f));
    Scenery::DeckChair(pen.At(-3.6f, 0, -5.4f).Scaled(1.2f), Orange);
    Scenery::DeckChair(pen.At(0.4f, 0, -5.4f).Scaled(1.2f), Blue);
    Scenery::Parasol(pen.At(4.6f, 0, -3.6f).Scaled(1.25f), Pink);
}

void VolleyballCourt(Pen pen)
{
    const Pen court = pen.Box({15.5f, 0.15f, 11}, Sand).At(0, Pen::Layer).Floor(13.6f, 8.6f, Blue).Floor(13, 8, Butter);
    for (const float z : {-4.6f, 4.6f})
        court.At(0, 0, z).Box({0.4f, 4.8f, 0.4f}, Red);
    // Turned so that the net's width runs along z, between the two posts.
    const Pen net = court.At(0, 3.5f).Turned(-90);
    // The outer bands are thicker, as the hem of the net. The exact comparison works because 1 has
    // an exact float value.
    for (const float y : {-1.0f, -0.35f, 0.35f, 1.0f})
        net.At(0, y).Panel(9, std::abs(y) == 1 ? 0.3f : 0.12f, White);
    for (int cord = 0; cord < 11; ++cord)
        net.At(Spread(cord, 11, 0.8f), 0).Panel(0.12f, 2, White);
    Scenery::Person(court.At(-4, 0, -1.4f).Scaled(1.2f), Teal);
    Scenery::Person(court.At(3.8f, 0, 1.6f).Scaled(1.2f), Pink, Yellow);
    court.At(-2, 6, 0).Ball(0.75f, Orange, 6);
}

void Pier(Pen pen)
{
    constexpr int Planks = 12;
    constexpr float Height = 1.3f;
    for (int plank = 0; plank < Planks; ++plank) {
        // The first three planks, at the sea end, are wider and form the head of the pier.
        const float width = plank < 3 ? 11 : 5;
        pen.At(0, Height, Spread(plank, Planks, 1.4f))
            .Box({width, 0.35f, 1.3f}, Wood.Shaded(plank % 2 == 0 ? 1 : 0.92f));
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The piles stand just outside the walkway's edge at 2.5 and rise to 2.6, above the
        // planks, so they show as posts.
        for (const float z : {-1.0f, 3.4f, 7.8f})
            pen.At(side * 2.6f, 0, z).Cylinder(0.42f, 2.6f, Bark, 5);
        for (const float z : {-8.1f, -4.6f})
            pen.At(side * 5.4f, 0, z).Cylinder(0.42f, 2.6f, Bark, 5);
    }
    // The top of the planks, so that the things on the head need no height of their own.
    const Pen head = pen.At(0, Height + 0.35f, -6.4f);
    Scenery::StreetLamp(head.At(-4.4f, 0, 1));
    SwimRing(head.At(3.4f, 0, 0), Red);
    Crate(head.At(-2, 0, 1), Sky);
    Scenery::Sailboat(pen.At(5.6f, 0, 2.6f), Blue);
}

void BananaBoat(Pen pen)
{
    Wake(pen, 15);
    // Builds one float along z and returns a pen at the tip of its raised nose. The lathe is laid
    // down with its closed, pointed end at the stern. A slightly larger ball covers its open end
    // and the bend to the nose. With a radius of 1.25 the nose is 3.5 long and narrows to 0.375,
    // which the dark cap of 0.4 just covers.
    const auto tube = [](Pen centre, float radius, float length, Color color) {
        const float half = length / 2;
        centre.Pitched(-90).Lathe({{0, -half - radius}, {radius, -half}, {radius, half}}, {color}, 6);
        centre.At(0, 0, -half).Ball(radius * 1.03f, color, 6);
        return centre.At(0, 0, -half)
            .Pitched(-55)
            .Lathe({{radius, 0}, {radius * 0.8f, radius * 1.6f}, {radius * 0.3f, radius * 2.8f}}, {color}, 6);
    };
    tube(pen.At(0, 1.1f, 0.6f), 1.25f, 8.4f, Lemon).Cylinder(0.4f, 0.6f, Bark, 6);
    for (const float x : {-1.8f, 1.8f})
        tube(pen.At(x, 0.5f, 0.8f), 0.6f, 6.4f, Blue);
    // The riders start at 1.8 while the tube's top is at 2.35, so they sink into it by 0.55 and
    // seem to sit.
    Scenery::Person(pen.At(0, 1.8f, -1.8f), Red);
    Scenery::Person(pen.At(0, 1.8f, 0.8f), Teal, Ink);
    Scenery::Person(pen.At(0, 1.8f, 3.4f), Pink, Yellow);
}

void WaterScooter(Pen pen)
{
    Wake(pen.At(0, 0, 0.8f), 13);
    // Lets the hull be drawn as a side view: x runs from bow to stern, with the bow at -x, and the
    // prisms' depth becomes the width.
    const Pen side = pen.Scaled(1.5f).Turned(-90);
    side.Prism({{-2, 0}, {-3.2f, 1}, {2.6f, 0.7f}, {2.6f, 0}}, 2.2f, White);
    side.Prism({{-3, 0.95f}, {-1, 2}, {-0.2f, 1.9f}, {0.4f, 0.8f}}, 1.7f, Red);
    side.At(1.1f, 0.7f).Box({2.4f, 0.5f, 1.3f}, Red).Box({2.3f, 0.3f, 1.1f}, Ink);
    side.At(0.3f, 0.4f, -1.1f).Panel(3.8f, 0.22f, Blue);
    side.At(-0.5f, 1.8f).Box({0.3f, 0.5f, 0.3f}, Slate).Box({0.25f, 0.25f, 1.8f}, Ink);
    Scenery::Person(side.At(0.8f, 1.2f).Rolled(12).Scaled(0.9f), Orange);
    // The spray uses the unscaled pen. The hull ends at 2.6 * 1.5 = 3.9, so 5 and 6.4 are behind
    // it.
    pen.At(0, 0.6f, 5).Blob(1, White);
    pen.At(0.4f, 0.5f, 6.4f).Blob(0.7f, Foam);
}

void FerrisWheelStand(Pen pen)
{
    const Block base = Walls(pen, {13, 0.7f, 7}, Cream);
    Steps(base.Front(0), 4, 2, Red);
    // The legs spread from 1.6 at the hub to 2.56 at the foot and leave the space between for the
    // wheel.
    for (const float z : {-1.6f, 1.6f}) {
        for (const float x : {-4.6f, 4.6f})
            pen.Beam({x, 0.5f, z * 1.6f}, FerrisWheelHub + Vector3(0, 0, z), 0.6f, Teal);
    }
    // The axle runs from z = 2 to -2.1, through both pairs of legs. Pitching back afterwards makes
    // the star upright on its front end.
    Star(pen.At(FerrisWheelHub).At(0, 0, 2).Pitched(-90).Cylinder(1.2f, 4.1f, Red).Pitched(90), 1, Yellow);

    const Block booth = Walls(pen.At(-5.6f, 0, -5.8f), {2.8f, 3, 2.6f}, Red);
    Window(booth.Front(0, 1.9f), {1.6f, 1});
    booth.Top().Lathe({{2.4f, 0}, {0, 1.7f}}, {White, Yellow});
}

void FerrisWheel(Pen pen)
{
    constexpr float Radius = 7;
    // The number of colours sets the number of cabins and the angle between them, 45 degrees for
    // eight.
    constexpr std::array Cabins{Red, Orange, Yellow, Green, Teal, Blue, Purple, Pink};
    for (std::size_t cabin = 0; cabin < Cabins.size(); ++cabin) {
        const Pen arm = pen.Rolled(360 * float(cabin) / float(Cabins.size()));
        const Vector3 end(0, Radius, 0);
        // The next spoke's end as seen from this one, so that the rim pieces close into a ring
        // whatever the number of cabins.
        const Vector3 next = Engine::Euler(0, 0, 360 / float(Cabins.size())) * end;
        arm.Beam({0, 0, 0}, end, 0.3f, White);
        arm.Beam(end, next, 0.4f, White);
        arm.Beam(end * 0.55f, next * 0.55f, 0.3f, Rose);
        // Round cabins look upright all the way round.
        arm.At(end)
            .Pitched(-90)
            .Lathe({{0, -1}, {1, -1}, {1.4f, -0.4f}, {1.4f, 0.4f}, {0.95f, 1}}, {Cabins[cabin]})
            .Disc(0.95f, Glint, 8);
    }
}

} // namespace Zavrinto::Content::Structures
