/*
 * Builds the arcade, bowling alley, cinema, theatre and stadium, with helpers for the large
 * objects that mark them out. Each building raises its bodies with Walls, dresses their fronts and
 * sides, and takes the pen from the roof to set its emblem on top. The wall helpers expect a pen
 * on a wall face and lay flat shapes over one another, while the others expect a pen on the
 * surface they stand on. Sizes are tied to one another by plain numbers, so moving a body often
 * means moving its neighbours.
 */
#include "content/meshes/Buildings.h"

#include "content/kit/Architecture.h"
#include "content/kit/Lettering.h"
#include "content/meshes/Scenery.h"

namespace Zavrinto::Content::Buildings {

using namespace Kit;
using namespace Palette;

namespace {

void Joystick(Pen pen)
{
    const Pen console = pen.Taper({8.4f, 5.4f}, {7.8f, 4.8f}, 1.5f, Ink);
    const Pen stick = console.At(-1.8f, 0).Lathe({{1.3f, 0}, {0.4f, 0.6f}}, {Slate}).Rolled(12);
    // The shaft starts 0.2 below the pen, so its foot stays buried in the collar although the
    // stick leans by 12 degrees.
    stick.Lathe({{0.35f, -0.2f}, {0.35f, 2.8f}}, {White}, 6).At(0, 1).Ball(1.6f, Red);
    console.At(1.2f, 0, -0.9f).Cylinder(0.9f, 0.5f, Yellow);
    console.At(2.7f, 0, 0.8f).Cylinder(0.9f, 0.5f, Teal);
}

void BowlingPin(Pen pen)
{
    // Each section starts at the radius where the one below ends, 0.75 and then 0.65, so the
    // outline has no step. The pin is 5 + 0.8 + 2.2 = 8 high before scaling.
    pen.Lathe({{0.9f, 0}, {1.6f, 1.8f}, {1.5f, 3.2f}, {0.75f, 5}}, {White})
        .Lathe({{0.75f, 0}, {0.65f, 0.8f}}, {Red})
        .Lathe({{0.65f, 0}, {1, 1.1f}, {0.7f, 1.9f}, {0, 2.2f}}, {White});
}

void BowlingBall(Pen pen)
{
    constexpr float Radius = 2;
    // Raising the centre by the radius rests the ball on the surface.
    const Pen centre = pen.At(0, Radius);
    centre.Ball(Radius, Purple);
    const Pen grip = centre.Turned(-45).Pitched(22).At(0, 0, -Radius * 0.9f);
    for (const Vector2& hole : {Vector2(-0.36f, 0.3f), Vector2(0.36f, 0.3f), Vector2(0, -0.35f)})
        grip.At(hole.x, hole.y).Dial(0.27f, White, 6);
}

void Popcorn(Pen pen)
{
    const Pen rim = pen.Lathe({{1.7f, 0}, {2.5f, 4.2f}}, {Red, White}, 12);
    rim.At(0, 0.8f).Blob(1.6f, Cream);
    // Five lumps at 72 degrees fill the circle, so the count and the angle change together. As the
    // count is odd, the last and first lumps are neighbours of the same colour.
    for (int kernel = 0; kernel < 5; ++kernel)
        rim.Turned(72 * float(kernel)).At(1.5f, 0.3f).Blob(1.1f, kernel % 2 == 0 ? Butter : Cream);
}

void Poster(Pen wall, Color color)
{
    // The sheet is 0.4 smaller each way than the gold panel behind it, which leaves a frame of
    // 0.2.
    const Pen sheet = wall.Panel(2.3f, 3.2f, Gold).Panel(1.9f, 2.8f, color);
    Star(sheet.At(0, 0.35f), 0.75f, White);
    sheet.At(0, -0.9f).Panel(1.3f, 0.25f, White);
}

void Mask(Pen wall, Color color, bool smiling)
{
    const Pen face =
        wall.Shape({{-1.2f, -0.3f}, {-1.3f, 1.3f}, {1.3f, 1.3f}, {1.2f, -0.3f}, {0.6f, -1.3f}, {-0.6f, -1.3f}}, color);
    for (const float x : {-0.55f, 0.55f})
        face.At(x, 0.5f).Dial(0.3f, Ink, 6);
    // The mouth is wide at the top and narrow at the bottom, which reads as a smile; half a turn
    // makes it a frown.
    face.At(0, -0.55f)
        .Rolled(smiling ? 0 : 180)
        .Shape({{-0.65f, 0.25f}, {0.65f, 0.25f}, {0.3f, -0.3f}, {-0.3f, -0.3f}}, Ink);
}

void Floodlight(Pen pen)
{
    const Block lamps = Walls(pen.Lathe({{0.4f, 0}, {0.25f, 10.5f}}, {White}, 4).Turned(-45), {3, 1.9f, 0.5f}, Slate);
    for (int lamp = 0; lamp < 3; ++lamp) {
        // The two rows lie 0.43 below and above 0.95, the middle of the head's height of 1.9.
        for (const float y : {0.52f, 1.38f})
            lamps.Front(Spread(lamp, 3, 0.9f), y).Panel(0.7f, 0.65f, Lamplight);
    }
}

void FootballPitch(Pen pen)
{
    // The green is 0.4 smaller than the white each way, so a touchline of 0.2 remains. The goals
    // are centred at 3.3 and end at 3.6, the edge of the green.
    const Pen grass = pen.Floor(7.6f, 5.2f, White).Floor(7.2f, 4.8f, Leaf);
    grass.Floor(0.2f, 4.8f, White);
    grass.Ring(0.8f, 1, White, 8);
    for (const float x : {-3.3f, 3.3f})
        grass.At(x, 0).Box({0.6f, 0.8f, 1.9f}, White);
    grass.At(-1.6f, 0, 1).Box({0.45f, 0.9f, 0.45f}, Red, Peach);
    grass.At(-0.8f, 0, -0.6f).Box({0.45f, 0.9f, 0.45f}, Blue, Peach);
}

} // namespace

void Arcade(Pen pen)
{
    const Block hall = Walls(pen.At(0, 0, 1.8f), {13.6f, 8.4f, 11}, Purple);
    Band(hall, 0, 0.6f, Ink);
    Band(hall, 4.5f, 0.35f, Pink);
    Arch(Arch(hall.Front(0, 2).At(0, 0, -0.2f), {4, 4.2f}, Yellow), {3.2f, 3.6f}, Ink);
    Windows(hall.Front(0, 2.5f), {2, 1}, {8.8f, 0}, {2.8f, 2.2f}, Pink);
    Sign(hall.Front(0, 6.7f), "ARCADE", 1.65f, Ink, Yellow);
    Glazing(hall.Side(0, 2.5f), {8.6f, 2.2f}, 3, Pink);
    // Spread below is told 3 outright, so another colour here needs that number changed too.
    constexpr std::array Neon{Yellow, Shallows, Pink};
    for (int star = 0; star < int(Neon.size()); ++star)
        Star(hall.Side(Spread(star, 3, 3.2f), 6.6f), 1.25f, Neon[star]);
    Joystick(FlatRoof(hall, Pink, Lilac).Turned(-15).Scaled(1.1f));

    for (const auto& [x, paint] : {std::pair(-6.2f, Teal), std::pair(-3.8f, Orange)}) {
        const Block cabinet = Walls(pen.At(x, 0, -6), {1.8f, 3.1f, 1.3f}, paint);
        cabinet.Front(0, 2.2f).Panel(1.4f, 1.1f, Ink).Panel(0.5f, 0.4f, Lime);
        // A box 1.2 deep on the front face juts out as the control shelf.
        cabinet.Front(0, 1.1f).Box({1.8f, 0.35f, 1.2f}, paint, Yellow);
    }
}

void BowlingAlley(Pen pen)
{
    const Block lanes = Walls(pen.At(-2, 0, 1.6f), {11.6f, 5, 12.6f}, Cream);
    Band(lanes, 0, 0.8f, Red);
    VaultedRoof(lanes, 4.6f, Teal, White);
    Sign(lanes.Front(0, 6.7f).At(0, 0, -0.35f), "BOWL", 1.6f, Red);
    Door(lanes.Front(0).At(0, 0, -0.2f), Red, {2.6f, 3.2f});
    for (const float x : {-3.7f, 3.7f})
        lanes.Front(x, 2.6f).Dial(1.4f, Teal).Dial(1.05f, Glass);
    const Block canopy = Walls(lanes.Front(0, 4.2f).At(0, 0, -0.8f), {12, 0.7f, 1.6f}, Red);
    Bulbs(canopy.Front(0, 0.35f), 11.6f, 12);

    // The bar starts at 5.9 - 2.1 = 3.8, where the lanes end at -2 + 5.8, so the two walls meet.
    const Block bar = Walls(pen.At(5.9f, 0, 2.6f), {4.2f, 4.4f, 10.4f}, Red);
    Glazing(bar.Side(0, 2.4f), {8.6f, 2}, 4);
    Window(bar.Front(0, 2.4f), {2.4f, 2});
    const Pen roof = bar.Top().Box({4.6f, 0.4f, 10.8f}, White, Butter);
    BowlingPin(roof.At(0, 0, 2.6f).Scaled(1.3f));
    BowlingBall(roof.At(0.2f, 0, -2.6f));
    Scenery::Bush(pen.At(-7.2f, 0, -7));
}

void Cinema(Pen pen)
{
    const Block hall = Walls(pen.At(0, 0, 2.6f), {14, 9.4f, 10}, Navy);
    // The middle value has to be 0.0f: a plain 0 would make a pair of another type, and the list
    // would no longer compile.
    for (const auto& [x, color] : {std::pair(-3.1f, Pink), std::pair(0.0f, Teal), std::pair(3.1f, Orange)})
        Poster(hall.Side(x, 3), color);
    const Pen film = hall.Side(0, 7.2f).Panel(10, 2.4f, Ink);
    for (int frame = 0; frame < 5; ++frame)
        film.At(Spread(frame, 5, 1.9f), 0).Panel(1.5f, 1.5f, Lamplight);
    Poster(hall.Front(-5.6f, 2.6f), Purple);
    Poster(hall.Front(5.6f, 2.6f), Green);
    Popcorn(FlatRoof(hall, Gold, Slate).At(2.6f, 0, 1.6f).Scaled(1.1f));

    // The facade straddles the hall's front wall at z -2.4, half of it sunk in. It covers x -4.2
    // to 4.2, so the hall's front posters at 5.6 stay visible beside it.
    const Block facade = Walls(pen.At(0, 0, -2.4f), {8.4f, 10.6f, 1.6f}, Red);
    facade.Top().Box({8.8f, 0.3f, 2}, Gold).Box({5, 1.2f, 1.6f}, Red).Box({5.4f, 0.3f, 2}, Gold);
    Star(facade.Front(0, 9.2f), 1.9f, Yellow);
    Glazing(facade.Front(0, 1.7f), {6, 3}, 3, Gold);

    const Block marquee = Walls(pen.At(0, 4.3f, -3.8f), {11.4f, 2.9f, 2.6f}, Wine);
    marquee.Top().Box({11.8f, 0.25f, 3}, Gold);
    Lettering(marquee.Front(0, 1.45f).Panel(10.6f, 1.9f, White), "CINEMA", 1.35f, Wine);
    Bulbs(marquee.Front(0, 0.25f), 11, 14);
    Bulbs(marquee.Front(0, 2.65f), 11, 14);
    // The carpet is 5.2 long and centred at -5.8, so it ends at -3.2, exactly at the face of the
    // facade.
    pen.At(0, 2 * Pen::Layer, -5.8f).Floor(4, 5.2f, Red);
    for (const float x : {-2.5f, 2.5f}) {
        pen.Beam({x, 1, -7.8f}, {x, 1, -5.4f}, 0.18f, Wine);
        for (const float z : {-7.8f, -5.4f})
            pen.At(x, 0, z).Box({0.3f, 1.3f, 0.3f}, Gold);
    }
}

void Theater(Pen pen)
{
    const Block house = Walls(pen.At(0, 0, 2.2f), {14.6f, 8.6f, 11.4f}, Cream);
    Band(house, 0, 0.8f, Wine);
    for (const float x : {-3.5f, 0.0f, 3.5f})
        ArchedWindow(house.Side(x, 4.4f), {1.9f, 4.8f}, Gold);
    for (const float x : {-6.1f, 6.1f})
        house.Front(x, 5).Shape({{-0.7f, -1.8f}, {-0.7f, 2.6f}, {0.7f, 2.6f}, {0.7f, -1.8f}, {0, -2.6f}}, Purple);
    const Pen drum = FlatRoof(house, White, Wine).At(0, 0, 1).Lathe({{4.2f, 0}, {4.2f, 1.9f}}, {White, Butter}, 12);
    drum.Cylinder(4.5f, 0.35f, Gold, 12)
        .Lathe({{4.1f, 0}, {3.6f, 1.9f}, {2.2f, 3.4f}, {0.6f, 4}}, {Teal, Teal.Shaded(1.1f)}, 12)
        .Lathe({{0.6f, 0}, {0.8f, 0.6f}, {0, 2}}, {Gold}, 6);

    const Block portal = Walls(pen.At(0, 0, -4), {9.6f, 9, 2}, Wine);
    const Pen stage = Arch(Arch(portal.Front(0, 3.1f), {5.6f, 5.4f}, Gold), {4.8f, 4.8f}, Ink);
    // The curtains mirror each other and meet at the top of the arch. The second lists its points
    // the other way round, because mirroring alone would reverse the winding and so the side the
    // shape faces.
    stage.Shape({{-2.4f, -2.4f}, {-2.4f, 0}, {-1.7f, 1.7f}, {0, 2.4f}, {-1.5f, -0.6f}, {-1.6f, -2.4f}}, Red);
    stage.Shape({{2.4f, -2.4f}, {1.6f, -2.4f}, {1.5f, -0.6f}, {0, 2.4f}, {1.7f, 1.7f}, {2.4f, 0}}, Red);
    Sign(portal.Front(0, 7.5f), "THEATER", 1.3f, Cream, Wine);
    for (const float x : {-3.9f, 3.9f})
        Column(pen.At(x, 0, -5.5f), 6.2f);
    Steps(portal.Front(0), 6, 2, Red);
    // The scale leaves depth at 1, so the masks grow without their spacing in z changing. The
    // second mask sits 0.3 further forward because the two overlap near the middle.
    const Pen crest = portal.Top().Box({10.2f, 0.4f, 2.6f}, Gold).At(0, 1.7f, -0.8f).Scaled({1.35f, 1.35f, 1});
    Mask(crest.At(1.2f, 0).Rolled(-14), Sky, false);
    Mask(crest.At(-1.1f, 0.1f, -0.3f).Rolled(14), Yellow, true);
}

void Stadium(Pen pen)
{
    constexpr int Sides = 16;
    const Pen bowl = pen.At(0, 0, 0.4f).Scaled({1, 1, 0.9f});
    // These rings measure their heights from the bowl's base instead of stacking. Each starts at
    // the radius and height where the one before ends, such as 7.8 and 2.4, so a changed point has
    // to be changed in both. Sharing Sides keeps the facets in line.
    bowl.Lathe({{7.6f, 0}, {7.8f, 2.4f}}, {Navy, Pavement}, Sides);
    bowl.Lathe({{7.8f, 2.4f}, {8.4f, 2.6f}, {8.7f, 4.8f}}, {White}, Sides);
    bowl.Lathe({{8.7f, 4.8f}, {8.8f, 5.6f}}, {Red}, Sides);
    bowl.Lathe({{8.8f, 5.6f}, {8, 5.6f}}, {White}, Sides);
    bowl.Lathe({{8, 5.6f}, {7.9f, 5}, {7, 4.9f}}, {Blue, Blue, Yellow, Yellow}, Sides);
    bowl.Lathe({{7, 4.9f}, {6.9f, 4.3f}, {6, 4.2f}}, {Red, White, White, Red}, Sides);
    bowl.Lathe({{6, 4.2f}, {5.9f, 3.6f}, {5.2f, 3.6f}}, {Terracotta}, Sides).Disc(5.2f, Lawn, Sides);
    // The turf is at 3.6, so the pitch lies 0.1 above it.
    FootballPitch(bowl.At(0, 3.7f));

    const Block gate = Walls(pen.At(0, 0, -7.2f), {6.4f, 4, 2.2f}, Navy);
    Arch(gate.Front(0, 1.3f), {2.6f, 2.6f}, Ink);
    Sign(gate.Front(0, 3.9f), "ARENA", 1.25f, Yellow, Navy);
    Floodlight(pen.At(-7.2f, 0, -6.4f));
    Floodlight(pen.At(7.2f, 0, 7.2f));

    const Block scoreboard =
        Walls(pen.At(-5.4f, 5.6f, 5.8f).Turned(-45).Box({2, 1.2f, 0.5f}, Slate), {5.6f, 2.8f, 0.6f}, Navy);
    Lettering(scoreboard.Front(0, 1.4f).Panel(5.1f, 2.3f, Ink), "GOAL", 1.2f, Yellow);
    // A height of 5.6 is the top of the rim, the same level the scoreboard and the other flag
    // stand on.
    Flag(pen.At(0.6f, 5.6f, 7.8f), 3.2f, Yellow);
    Flag(pen.At(-8.3f, 5.6f, -0.4f), 3.2f, Red);
}

} // namespace Zavrinto::Content::Buildings
