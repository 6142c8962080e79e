/*
 * Builds the street's shops, homes and public buildings from simple solids, each from one Pen that
 * marks the middle of its plot. Walls yields a Block, whose Front, Side and Top give pens for
 * doors, windows, roofs and signs. Shape calls hand back a further pen, so a chain piles parts on
 * one another, while calls on a stored pen start again from the same place. Fronts look towards
 * negative z, so the main bodies are pushed back along positive z to leave room for tables,
 * benches and hedges.
 */
#include "content/meshes/Buildings.h"

#include "content/kit/Architecture.h"
#include "content/kit/Lettering.h"
#include "content/meshes/Scenery.h"

namespace Zavrinto::Content::Buildings {

using namespace Kit;
using namespace Palette;

namespace {

// Works up from the saucer to the foam. Each point of a Lathe profile is a radius and a height,
// and the pen that comes back sits at the height of the last point.
void CoffeeCup(Pen pen)
{
    const Pen saucer = pen.Lathe({{2, 0}, {3.4f, 0.6f}, {0, 0.5f}}, {White}, 10);
    const Pen rim = saucer.Lathe({{1.3f, 0}, {2.2f, 1.1f}, {2.5f, 3.2f}}, {Red}, 10);
    // The lip rises to 0.3 and comes back down to 0 at radius 2.1, so the disc of the same radius
    // lies 0.3 below the brim.
    const Pen coffee = rim.Lathe({{2.5f, 0}, {2.5f, 0.3f}, {2.1f, 0.3f}, {2.1f, 0}}, {White}, 10).Disc(2.1f, Bark, 10);
    coffee.Disc(0.9f, Peach, 7);
    const Pen handle = saucer.Turned(-45);
    handle.Beam({2.3f, 2.7f, 0}, {4.3f, 2.7f, 0}, 0.45f, Red);
    handle.Beam({4.1f, 2.9f, 0}, {3.9f, 1.1f, 0}, 0.45f, Red);
    handle.Beam({4.1f, 1.3f, 0}, {1.8f, 0.7f, 0}, 0.45f, Red);
    coffee.At(-0.4f, 1.6f, 0).Blob(0.7f, White);
    coffee.At(0.3f, 2.9f, 0.3f).Blob(0.5f, White);
}

void CafeTable(Pen pen, Color parasol)
{
    // The parasol's pole stands at the pen's origin and doubles as the table leg. The seats reach
    // in to x 1.05, just clear of the top's radius of 0.9.
    Scenery::Parasol(pen, parasol);
    pen.At(0, 1).Cylinder(0.9f, 0.15f, White, 6);
    for (const float x : {-1.4f, 1.4f})
        pen.At(x, 0).Box({0.7f, 0.65f, 0.7f}, Wood);
}

// Draws one half along the pen's upward axis and rolls it by -90 and 90 degrees, so both halves
// share the code and meet in the middle. The axis is 2.4 high and the widest plate has radius 2.3,
// which leaves 0.1 below the weights.
void Dumbbell(Pen pen)
{
    for (const float roll : {-90.0f, 90.0f}) {
        const Pen bar = pen.At(0, 2.4f).Rolled(roll);
        bar.Lathe({{0.4f, 0}, {0.4f, 2}}, {White}, 6)
            .Lathe({{0, 0}, {2.3f, 0}, {2.3f, 1}, {1.6f, 1}}, {Ink}, 10)
            .Lathe({{1.6f, 0}, {1.6f, 0.8f}, {0.4f, 0.8f}}, {Red}, 10)
            .Cylinder(0.4f, 0.5f, White, 6);
    }
}

void MedicalCross(Pen wall, float size)
{
    // The bars share one plane, and their equal colour hides the overlap. A size of 3.8 puts the
    // corners about 2.0 from the middle, inside the dial of radius 2.7 on the clinic's front.
    wall.Panel(size, size / 3, Green);
    wall.Panel(size / 3, size, Green);
}

void Bicycle(Pen pen, Color frame)
{
    // Rings lie flat, so the pitch stands them up. The hub height equals the outer radius of 0.65,
    // which puts the tyres on the ground.
    for (const float x : {-0.85f, 0.85f})
        pen.At(x, 0.65f).Pitched(-90).Ring(0.4f, 0.65f, Ink, 7);
    pen.Stroke({-0.85f, 0.65f}, {-0.4f, 1.5f}, 0.2f, frame);
    pen.Stroke({-0.5f, 1.25f}, {0.6f, 1.3f}, 0.2f, frame);
    pen.Stroke({0.85f, 0.65f}, {0.5f, 1.8f}, 0.2f, frame);
}

} // namespace

void Cafe(Pen pen)
{
    const Block house = Walls(pen.At(0, 0, 2.4f), {12.5f, 7.4f, 10}, Cream);
    Band(house, 0, 0.8f, Brick);
    Door(house.Front(3.9f, 0.1f).At(0, 0, -0.2f), Teal);
    Glazing(house.Front(-1.9f, 2.4f), {6.8f, 2.6f}, 3, Bark);
    Glazing(house.Side(0, 2.4f), {7.4f, 2.6f}, 3, Bark);
    Awning(house.Front(0, 5.2f), 12, Red);
    Awning(house.Side(0, 5.2f), 9, Red);
    // The scale comes last, so the offsets of -0.3 and 0.6 stay in roof units and only the cup
    // grows.
    CoffeeCup(FlatRoof(house, Terracotta, Peach).At(-0.3f, 0, 0.6f).Scaled(1.1f));
    Sign(house.Front(0, 6.9f).At(0, 0, -0.3f), "CAFE", 1.55f, Teal);

    CafeTable(pen.At(-5.8f, 0, -6.6f), Teal);
    CafeTable(pen.At(-1, 0, -6.6f), Yellow);
    PottedPlant(pen.At(7.4f, 0, -2.4f));
}

void GeneralStore(Pen pen)
{
    // The store reaches x -1.6 + 5.75 = 4.15, and the shed starts at 6 - 1.85 = 4.15, so the walls
    // meet. Widen or move one and the other has to follow.
    const Block store = Walls(pen.At(-1.6f, 0, 1.6f), {11.5f, 7, 11.5f}, Butter);
    GableRoof(store, 4.4f, Green, Butter);
    Door(store.Front(0), Green, {2.4f, 3.3f});
    Windows(store.Front(0, 2.3f), {2, 1}, {7.2f, 0}, {3, 2.2f});
    Awning(store.Front(0, 5), 11.4f, Green);
    Sign(store.Front(0, 6.8f), "SHOP", 1.6f, Red);
    // The walls end at 7 and the roof adds 4.4, so a height of 9.4 puts the dial inside the gable.
    store.Front(0, 9.4f).Dial(0.85f, White).Dial(0.6f, Glass);
    Chimney(store.Top(2, 4.4f), 5);
    // The turn makes the dormer's own front look sideways, down the roof slope, so its window
    // still goes on Front.
    const Block dormer = Walls(store.Top(2.9f, -1).Turned(-90), {3.4f, 3.2f, 3.6f}, Cream);
    Window(dormer.Front(0, 2.2f), {1.9f, 1.3f});
    dormer.Top(0, 0.4f).Prism({{-2.2f, 0}, {0, 1.3f}, {2.2f, 0}}, 5, Red, Cream);

    const Block shed = Walls(pen.At(6, 0, 2.8f), {3.7f, 4, 7.6f}, Wood);
    // The wedge below drops 0.95 over 3.7, about 14.4 degrees, and the board's roll of -14 follows
    // it. The high edge is next to the store.
    shed.Top().At(0, 0.45f).Rolled(-14).Box({4.6f, 0.35f, 8.4f}, Terracotta);
    shed.Top().Prism({{-1.85f, 0}, {-1.85f, 0.95f}, {1.85f, 0}}, 7.6f, Wood);
    Windows(shed.Side(0, 2.3f), {2, 1}, {3.4f, 0}, {1.8f, 1.4f});
    Door(shed.Front(0), Bark, {1.7f, 2.8f});

    Crate(pen.At(-6.2f, 0, -6.6f).Scaled(1.2f), Red);
    Crate(pen.At(-4.1f, 0, -6.6f).Scaled(1.2f), Lime);
    Crate(pen.At(1.2f, 0, -6.6f).Scaled(1.2f), Orange);
    Crate(pen.At(3.3f, 0, -6.6f).Scaled(1.2f), Purple);
    pen.At(6.8f, 0, -2.6f).Lathe({{0.7f, 0}, {0.9f, 0.9f}, {0.7f, 1.8f}, {0, 1.8f}}, {Bark, Wood});
}

void Hostel(Pen pen)
{
    const Block house = Walls(pen.At(0, 0, 2.2f), {13.5f, 9, 9.4f}, Sky);
    Band(house, 4.4f, 0.4f, White);
    PitchedRoof(house, 4.6f, Terracotta, Sky);
    Chimney(house.Top(4.6f, 1.4f), 5.4f);
    Windows(house.Front(0, 2.4f), {2, 1}, {8.6f, 0}, {2.4f, 2});
    Windows(house.Front(0, 7), {4, 1}, {3.2f, 0}, {1.6f, 1.8f});
    Windows(house.Side(0, 4.7f), {2, 2}, {4.2f, 4.6f}, {1.8f, 1.9f});
    house.Side(0, 10.7f).Dial(0.95f, White).Dial(0.7f, Glass);
    for (const float x : {-3.4f, 3.4f}) {
        const Block dormer = Walls(house.Top(x, -2.4f), {2.8f, 3, 3.4f}, White);
        Window(dormer.Front(0, 1.9f), {1.4f, 1.4f}, Navy);
        dormer.Top().Prism({{-1.9f, 0}, {0, 1.5f}, {1.9f, 0}}, 4, Brick, White);
    }

    Door(house.Front(0), Orange, {2.2f, 3.1f});
    // The slab is 2.4 deep, so stepping out by half of that puts its back edge on the wall. The
    // posts are as tall as the slab's height of 3.7; change both together.
    const Pen porch = house.Front(0).At(0, 0, -1.2f);
    for (const float x : {-2.4f, 2.4f})
        porch.At(x, 0, -0.8f).Box({0.4f, 3.7f, 0.4f}, White);
    porch.At(0, 3.7f).Box({6, 0.3f, 2.4f}, White, Terracotta);
    Sign(porch.At(0, 4.5f, -1.2f), "HOSTEL", 1.15f, Navy);

    Bicycle(pen.At(-5.6f, 0, -6), Red);
    Scenery::Bench(pen.At(-1.8f, 0, -7.4f));
    Scenery::Bush(pen.At(6.6f, 0, -3.8f));
}

void Apartments(Pen pen)
{
    constexpr float Storey = 3.8f;
    const Block tall = Walls(pen.At(-3, 0, 1.8f), {9, 16, 11}, Peach);
    Band(tall, 3.8f, 0.4f, White);
    Door(tall.Front(0), Teal, {2.2f, 2.8f});
    Windows(tall.Front(0, 2), {2, 1}, {5.8f, 0}, {1.3f, 1.6f});
    Windows(tall.Front(0, 10.2f), {2, 3}, {4.3f, Storey}, {2.3f, 2.2f});
    // The wing stands against this side up to 11.4, so the tower has one row of side windows,
    // above it.
    Windows(tall.Side(0, 14), {3, 1}, {3.3f, 0}, {1.6f, 1.8f});
    // The balconies come at 4.5, 8.3 and 12.1, with the same step as the three window rows.
    // Another floor has to be added both here and in the window grid.
    for (int floor = 0; floor < 3; ++floor) {
        for (const float x : {-2.15f, 2.15f})
            Balcony(tall.Front(x, 4.5f + Storey * float(floor)), 3.4f, Teal);
    }
    const Pen roof = FlatRoof(tall, Brick, Pavement);
    roof.At(-1.2f, 0, 2).Box({2.2f, 0.9f, 2.2f}, Slate).Cylinder(1.7f, 2.2f, Wood).Cone(2, 1.1f, Brick, 8);
    AirConditioner(roof.At(1.8f, 0, -2.2f));

    const Block wing = Walls(pen.At(4.5f, 0, 2.6f), {6, 11.4f, 9.4f}, Terracotta);
    Windows(wing.Front(0, 6), {1, 3}, {0, Storey}, {3, 2});
    Windows(wing.Side(0, 6), {3, 3}, {2.9f, Storey}, {1.5f, 2});
    const Pen terrace = FlatRoof(wing, White, Lawn);
    Scenery::Parasol(terrace.At(0.3f, 0, -2).Scaled(0.85f), Yellow);
    Scenery::Bush(terrace.At(1.2f, 0, 3));

    Scenery::Hedge(pen.At(-6.2f, 0, -6), 3.4f);
    Scenery::FlowerBed(pen.At(3.4f, 0, -4));
}

void Gym(Pen pen)
{
    const Block hall = Walls(pen.At(0, 0, 1.8f), {14.5f, 4.6f, 11}, White);
    Glazing(hall.Front(-2.2f, 2.3f), {8.6f, 3.2f}, 4, Slate);
    Glazing(hall.Side(0, 2.3f), {9, 3.2f}, 4, Slate);
    Door(hall.Front(4.8f), Orange, {2.6f, 3.4f});

    // The upper hall is larger than the lower one and shifted by -0.3, so it overhangs by 0.8 at
    // the front, 0.2 at the back and 0.4 on either side.
    const Block upper = Walls(hall.Top(0, -0.3f), {15.3f, 4.2f, 12}, Orange);
    Lettering(upper.Front(-2.4f, 2.1f), "GYM", 2.3f, White);
    for (const float x : {3.0f, 4.5f, 6.0f})
        upper.Front(x, 2.1f).Shape({{-0.9f, -1.3f}, {0.1f, 1.3f}, {0.9f, 1.3f}, {-0.1f, -1.3f}}, Yellow);
    Glazing(upper.Side(0, 2.1f), {9.6f, 1.7f}, 4);
    Dumbbell(FlatRoof(upper, White, Mint).Turned(-25).Scaled(1.2f));

    const Pen track = pen.At(-2.2f, 2 * Pen::Layer, -6.5f).Floor(11, 3, Brick);
    for (const float z : {-0.5f, 0.5f})
        track.At(0, 0, z).Floor(11, 0.15f, White);
    pen.At(7.4f, 0.9f, -4.8f).Ball(0.9f, Teal, 6);
}

void Clinic(Pen pen)
{
    const Block ward = Walls(pen.At(0, 0, 3), {15, 8.4f, 9}, White);
    Band(ward, 0, 0.7f, Teal);
    Band(ward, 4.2f, 0.5f, Teal);
    Windows(ward.Front(4, 4.5f), {2, 2}, {3.2f, 4}, {2, 1.9f}, Mint);
    Windows(ward.Side(0, 4.5f), {3, 2}, {2.8f, 4}, {1.7f, 1.9f}, Mint);
    const Pen pad = FlatRoof(ward, Teal, Pavement).At(3.8f, 0).Disc(3.2f, Slate, 12);
    pad.Ring(2.5f, 2.8f, Yellow);
    // Letters are drawn upright, so the pen is pitched by 90 degrees to lay this one flat on the
    // pad.
    Lettering(pad.Pitched(90), "H", 2.4f, White);

    // The tower cuts into the ward and stands 2.5 in front of it. It covers the ward up to x 0.1,
    // so the ward's front windows and the pad are centred near x 4.
    const Block tower = Walls(pen.At(-3.8f, 0, 0.8f), {7.8f, 14, 9.6f}, Mint);
    MedicalCross(tower.Front(0, 10.8f).Dial(2.7f, White, 12), 3.8f);
    MedicalCross(tower.Side(0, 11.4f).Dial(2, White, 12), 2.8f);
    Glazing(tower.Front(0, 1.75f), {4.4f, 3}, 2);
    const Pen canopy = tower.Front(0, 3.8f).At(0, 0, -1.1f).Box({6.6f, 0.4f, 2.2f}, Teal, White);
    Sign(canopy.At(0, 2, 1.1f), "CLINIC", 1.15f, Teal);
    AirConditioner(FlatRoof(tower, White, Teal).At(-1, 0, 1.5f));

    const Pen ambulance = pen.At(3.6f, 0, -4).Turned(90);
    Scenery::Van(ambulance, Red);
    ambulance.At(0, 2.4f, -1).Box({0.9f, 0.4f, 0.5f}, Blue);
    Scenery::Bush(pen.At(-7.3f, 0, -6.6f));
}

void School(Pen pen)
{
    const Block house = Walls(pen.At(0, 0, 3.2f), {15.4f, 7.6f, 8.4f}, Brick);
    Band(house, 3.7f, 0.35f, Cream);
    HipRoof(house, 3.8f, Slate);
    for (const float x : {-5.4f, 5.4f})
        Windows(house.Front(x, 3.9f), {2, 2}, {2.1f, 3.7f}, {1.3f, 1.9f});
    Windows(house.Side(0, 3.9f), {3, 2}, {2.6f, 3.7f}, {1.4f, 1.9f});

    const Block tower = Walls(pen.At(0, 0, 0), {5.8f, 11.6f, 5}, Cream);
    Arch(Arch(tower.Front(0, 2.5f), {3.4f, 4}, White), {2.6f, 3.5f}, Navy).Panel(0.15f, 3.4f, White);
    Steps(tower.Front(0), 4.6f, 2);
    Sign(tower.Front(0, 5.9f), "SCHOOL", 1.1f, Green);
    ClockFace(tower.Front(0, 9.3f), 1.8f);
    const Pen belfry = tower.Top().Box({6.4f, 0.4f, 5.6f}, White).Taper({6, 5.2f}, {3.4f, 3.4f}, 0.9f, Slate);
    // The first turn points at a corner, the step of 1.9 goes out to it, and the second turn
    // squares the post with the tower again. The posts stand about 1.34 from the middle along x
    // and z, and their height of 3 is where the roof begins.
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        belfry.Turned(turn + 45).At(0, 0, 1.9f).Turned(45).Box({0.4f, 3, 0.4f}, White);
    belfry.At(0, 0.5f).Lathe({{1.2f, 0}, {0.8f, 0.5f}, {0.6f, 1.5f}, {0, 1.9f}}, {Yellow}, 6);
    belfry.At(0, 3).Taper({4.2f, 4.2f}, {0, 0}, 2.6f, Red);

    Flag(pen.At(-7, 0, -6.4f), 7, Blue);
    Scenery::Hedge(pen.At(-5.2f, 0, -2.6f), 4.2f);
    Scenery::Hedge(pen.At(5.4f, 0, -2.6f), 4.2f);
    constexpr std::array Hopscotch{Red, Yellow, Teal};
    // The loop follows the array's size, but the 3 given to Spread is fixed, so a fourth colour
    // needs both changed. Squares of 1.3 at a step of 1.5 leave gaps of 0.2.
    for (int square = 0; square < int(Hopscotch.size()); ++square)
        pen.At(Spread(square, 3, 1.5f) - 2.4f, 2 * Pen::Layer, -6.4f).Floor(1.3f, 1.3f, Hopscotch[square]);
}

void Hotel(Pen pen)
{
    const Block lobby = Walls(pen.At(0, 0, 2.4f), {15, 4.6f, 10.5f}, Cream);
    Band(lobby, 4.3f, 0.5f, White);
    for (const float x : {-5.6f, -3.2f, 3.2f, 5.6f})
        ArchedWindow(lobby.Front(x, 2.2f), {1.4f, 2.7f});
    for (const float x : {-3.2f, 0.0f, 3.2f})
        ArchedWindow(lobby.Side(x, 2.2f), {1.7f, 2.7f});
    Door(lobby.Front(0), Gold, {2.4f, 3});

    const Block rooms = Walls(lobby.Top(), {13.6f, 10.2f, 9.2f}, Rose);
    Windows(rooms.Front(0, 5.2f), {5, 3}, {2.6f, 3.1f}, {1.3f, 1.8f});
    Windows(rooms.Side(0, 5.2f), {3, 3}, {2.8f, 3.1f}, {1.4f, 1.8f});
    const Pen roof = rooms.Top().Box({14.4f, 0.5f, 10}, White).Taper({13.8f, 9.4f}, {11.4f, 7}, 2.8f, Navy);
    roof.Box({11.8f, 0.3f, 7.4f}, White, Slate);
    Sign(rooms.Front(0, 12.1f).At(0, 0, -0.1f), "HOTEL", 1.75f, Wine, Lamplight);
    for (const float x : {-2.5f, 0.0f, 2.5f})
        Star(roof.At(x, x == 0 ? 1.9f : 1.3f, -3.4f), 1.2f, Yellow);
    Flag(roof.At(4.6f, 0, 2.4f), 3.4f, Red);

    const Pen entrance = lobby.Front(0).At(0, 0, -1.8f);
    // The pen is 1.8 in front of the wall. A carpet of 5.4 centred another 0.9 out therefore
    // starts at the wall and runs 1.8 past the canopy, which is 3.6 deep.
    entrance.At(0, 2 * Pen::Layer, -0.9f).Floor(2.6f, 5.4f, Red);
    entrance.At(0, 3.4f).Prism({{-2.2f, 0}, {-1.4f, 1}, {1.4f, 1}, {2.2f, 0}}, 3.6f, Wine);
    for (const float x : {-1.0f, 1.0f}) {
        entrance.At(x * 1.9f, 0, -1.6f).Box({0.25f, 3.4f, 0.25f}, Gold);
        PottedPlant(entrance.At(x * 3.2f, 0, -1.6f));
    }
}

} // namespace Zavrinto::Content::Buildings
